/*
 * Keeps time as a base instant plus the seconds of engine frames run since; setting or advancing
 * the clock makes a new base and restarts that sum.
 */
#include "platform/services/clock/ScriptedClock.h"

#include <cmath>

namespace tarvolo {

ScriptedClock::ScriptedClock() { set(*DateTime::fromFields(2026, 3, 2, 9, 0, 0, 60)); }

void ScriptedClock::set(const DateTime& t) {
  baseUtcTicks_ = t.utcTicks();
  offsetMinutes_ = t.offsetMinutes();
  runSeconds_ = 0;
}

void ScriptedClock::advance(Duration d) {
  // currentUtcTicks still includes runSeconds_, so it must be read before the reset.
  baseUtcTicks_ = currentUtcTicks() + d.ticks();
  runSeconds_ = 0;
}

void ScriptedClock::frame(double realDeltaSeconds) {
  if (running_ && realDeltaSeconds > 0) runSeconds_ += realDeltaSeconds;
}

std::int64_t ScriptedClock::currentUtcTicks() const {
  // Summing seconds and rounding once keeps many 1/60 s frames exact.
  return baseUtcTicks_ + static_cast<std::int64_t>(std::llround(runSeconds_ * Duration::kTicksPerSecond));
}

}  // namespace tarvolo
