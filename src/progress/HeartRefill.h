#pragma once
// The arithmetic of the heart refill: one heart per whole 30 minutes since the
// running refill period began, and the countdown to the next one.
#include <string>

#include "platform/services/clock/DateTime.h"

namespace tarvolo::hearts {

inline constexpr double kRefillPeriodMinutes = 30;

// Whole refill periods in `minutes`, at most the heart cap (more could add
// nothing, and a clock set decades ahead must not loop millions of times);
// 0 for a negative span (clock set back) or one that is not a number.
int refillSteps(double minutes);

// "MM:SS" left in the running period: "29:59" when it has just begun, "00:00"
// in its last second. A span outside the period (a clock set back before its
// start, or a period already due) is clamped into it, so the label never
// shows negative or out-of-range figures.
std::string refillCountdown(Duration sincePeriodStart);

}  // namespace tarvolo::hearts
