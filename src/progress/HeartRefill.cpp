/*
 * Converts elapsed time into hearts due and into the countdown text.
 */
#include "progress/HeartRefill.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "progress/WalletStore.h"

namespace tarvolo::hearts {

int refillSteps(double minutes) {
  if (!(minutes >= kRefillPeriodMinutes)) return 0;  // also false for NaN
  const double periods = std::floor(minutes / kRefillPeriodMinutes);
  // The cap is applied while the value is still a double, so the cast to int cannot overflow.
  return static_cast<int>(std::min<double>(periods, wallet::kHeartCap));
}

std::string refillCountdown(Duration sincePeriodStart) {
  const Duration period = Duration::minutes(kRefillPeriodMinutes);
  const Duration d = std::clamp(sincePeriodStart, Duration(), period - Duration::fromTicks(1));
  // At 12 minutes 5 seconds this gives "17:54"; the 29 assumes the 30-minute period.
  return fmt::format("{:02}:{:02}", 29 - d.minutesPart(), 59 - d.secondsPart());
}

}  // namespace tarvolo::hearts
