/*
 * Reads the operating system's clock and zone rules, and shifts between the Unix epoch and the
 * calendar's tick count from year 1.
 */
#include "platform/services/clock/SystemClock.h"

#include <chrono>
#include <ctime>

namespace tarvolo {

std::int64_t SystemClock::currentUtcTicks() const {
  using namespace std::chrono;
  const auto sinceEpoch = duration_cast<nanoseconds>(system_clock::now().time_since_epoch()).count();
  return DateTime::kUnixEpochTicks + sinceEpoch / 100;
}

int SystemClock::utcOffsetMinutesAt(std::int64_t utcTicks) const {
  const std::time_t seconds = static_cast<std::time_t>((utcTicks - DateTime::kUnixEpochTicks) / Duration::kTicksPerSecond);
  std::tm local{};
  // An instant the C library cannot convert is treated as UTC.
  if (!localtime_r(&seconds, &local)) return 0;
  return static_cast<int>(local.tm_gmtoff / 60);  // glibc: seconds east of UTC
}

}  // namespace tarvolo
