/*
 * Turns UTC ticks, read from a concrete clock or a packed number, into local DateTime values by
 * asking for the zone's offset at that instant.
 */
#include "platform/services/clock/Clock.h"

#include <charconv>
#include <fmt/format.h>

namespace tarvolo {

DateTime Clock::now() const {
  // The test offset goes in before the zone lookup, so a jump from winter into summer also gets
  // the summer offset.
  const std::int64_t utc = currentUtcTicks() + testOffset_.ticks();
  return DateTime::fromUtcTicks(utc, utcOffsetMinutesAt(utc));
}

DateTime Clock::toLocal(const DateTime& t) const {
  return t.withOffset(utcOffsetMinutesAt(t.utcTicks()));
}

DateTimeParse Clock::parsePackedText(std::string_view text) const {
  DateTimeParse r;
  std::int64_t packed = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), packed);
  // from_chars stops at the first character it cannot use, so the end check refuses "12x".
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) {
    r.error = fmt::format("'{}' is not a packed date-time (a signed 64-bit decimal number)", text);
    return r;
  }
  PackedDateTime parts;
  if (!unpackDateTime(packed, parts, r.error)) return r;
  std::int64_t utc = parts.ticks;
  if (parts.kind == PackedDateTime::Kind::Unspecified) {
    // Wall-clock ticks: the zone's offset near that wall time gives the instant.
    utc -= utcOffsetMinutesAt(parts.ticks) * Duration::kTicksPerMinute;
  }
  r.value = DateTime::fromUtcTicks(utc, utcOffsetMinutesAt(utc));
  return r;
}

}  // namespace tarvolo
