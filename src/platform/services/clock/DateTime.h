#pragma once
// Points in time and spans of time at the clock's resolution of 100 ns
// ("ticks"), with the text forms the game stores:
//   - ISO 8601 with seven fraction digits and the UTC offset,
//     "2026-12-23T07:00:40.1234567+01:00" (written and read back exactly);
//   - a packed 64-bit value (see DateTime::toPacked).
// Nothing here throws: text that does not parse gives a failure with a reason.
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarvolo {

class Duration {
 public:
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kTicksPerMinute = 60 * kTicksPerSecond;
  static constexpr std::int64_t kTicksPerHour = 60 * kTicksPerMinute;
  static constexpr std::int64_t kTicksPerDay = 24 * kTicksPerHour;

  constexpr Duration() = default;
  static constexpr Duration fromTicks(std::int64_t ticks) { Duration d; d.ticks_ = ticks; return d; }
  // Rounded to the nearest tick; clamped to the representable range.
  static Duration seconds(double s);
  static Duration minutes(double m) { return seconds(m * 60.0); }
  static Duration hours(double h) { return seconds(h * 3600.0); }
  static Duration days(double d) { return seconds(d * 86400.0); }

  constexpr std::int64_t ticks() const { return ticks_; }
  double totalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  double totalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  double totalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  double totalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }

  // The parts a countdown shows (whole days, then 0-23 hours, 0-59 minutes,
  // 0-59 seconds); each carries the sign of the span.
  std::int64_t daysPart() const { return ticks_ / kTicksPerDay; }
  int hoursPart() const { return static_cast<int>((ticks_ / kTicksPerHour) % 24); }
  int minutesPart() const { return static_cast<int>((ticks_ / kTicksPerMinute) % 60); }
  int secondsPart() const { return static_cast<int>((ticks_ / kTicksPerSecond) % 60); }

  constexpr Duration operator-() const { return fromTicks(-ticks_); }
  constexpr Duration operator+(Duration o) const { return fromTicks(ticks_ + o.ticks_); }
  constexpr Duration operator-(Duration o) const { return fromTicks(ticks_ - o.ticks_); }
  constexpr auto operator<=>(const Duration&) const = default;

 private:
  std::int64_t ticks_ = 0;
};

struct DateTimeParse;

// A moment as a clock in some time zone shows it: the wall-clock reading
// (ticks since 0001-01-01T00:00 of the proleptic Gregorian calendar) and
// that clock's offset from UTC. Comparisons and differences are by instant,
// so readings taken in different zones (travel, daylight saving) compare
// correctly; `identical` also compares the offset.
class DateTime {
 public:
  // 9999-12-31T23:59:59.9999999, the last representable wall-clock reading.
  static constexpr std::int64_t kMaxTicks = 3'155'378'975'999'999'999;
  // 1970-01-01T00:00:00 in ticks.
  static constexpr std::int64_t kUnixEpochTicks = 621'355'968'000'000'000;
  static constexpr int kMaxOffsetMinutes = 14 * 60;

  // 0001-01-01T00:00:00+00:00, the earliest value.
  constexpr DateTime() = default;
  static constexpr DateTime minValue() { return DateTime(); }

  // From calendar fields; nothing when a field is out of range (month 13,
  // 30 February, offset beyond +-14:00, ...).
  static std::optional<DateTime> fromFields(int year, int month, int day, int hour, int minute, int second,
                                            int offsetMinutes, std::int64_t fractionTicks = 0);
  // The instant `utcTicks` as shown by a clock `offsetMinutes` ahead of UTC
  // (clamped into the representable range).
  static DateTime fromUtcTicks(std::int64_t utcTicks, int offsetMinutes);

  std::int64_t localTicks() const { return localTicks_; }
  std::int64_t utcTicks() const { return localTicks_ - offsetMinutes_ * Duration::kTicksPerMinute; }
  int offsetMinutes() const { return offsetMinutes_; }

  int year() const;
  int month() const;
  int day() const;
  int hour() const { return static_cast<int>((localTicks_ / Duration::kTicksPerHour) % 24); }
  int minute() const { return static_cast<int>((localTicks_ / Duration::kTicksPerMinute) % 60); }
  int second() const { return static_cast<int>((localTicks_ / Duration::kTicksPerSecond) % 60); }
  // Ticks within the second (0 to 9 999 999).
  std::int64_t fractionTicks() const { return localTicks_ % Duration::kTicksPerSecond; }

  // The same instant on a clock with another offset.
  DateTime withOffset(int offsetMinutes) const { return fromUtcTicks(utcTicks(), offsetMinutes); }

  // Arithmetic keeps the offset. Results beyond the representable range are
  // clamped to it (logged).
  DateTime operator+(Duration d) const;
  DateTime operator-(Duration d) const { return *this + (-d); }
  DateTime addSeconds(double s) const { return *this + Duration::seconds(s); }
  DateTime addMinutes(double m) const { return *this + Duration::minutes(m); }
  DateTime addHours(double h) const { return *this + Duration::hours(h); }
  DateTime addDays(double d) const { return *this + Duration::days(d); }
  Duration operator-(const DateTime& earlier) const { return Duration::fromTicks(utcTicks() - earlier.utcTicks()); }

  bool operator==(const DateTime& o) const { return utcTicks() == o.utcTicks(); }
  std::strong_ordering operator<=>(const DateTime& o) const { return utcTicks() <=> o.utcTicks(); }
  bool identical(const DateTime& o) const { return localTicks_ == o.localTicks_ && offsetMinutes_ == o.offsetMinutes_; }

  // "2026-12-23T07:00:40.1234567+01:00": always seven fraction digits and a
  // signed offset (UTC itself is written "+00:00").
  std::string toIso8601() const;
  // Reads that form back exactly. Also accepts "Z" for UTC, offsets written
  // +hh, +hhmm or +hh:mm, and 0 to 7 fraction digits (more are cut at 7).
  // A text without an offset is refused: its instant would be unknown.
  static DateTimeParse parseIso8601(std::string_view text);

  // The packed 64-bit form, laid out like .NET's DateTime.ToBinary of a local
  // time: bit 63 set (kind "local"), bits 0-61 the UTC ticks. It stores the
  // instant, so a time-zone or daylight-saving change between writing and
  // reading moves nothing; reading it back needs the reader's time zone
  // (Clock::parsePacked). The text form is the signed decimal number.
  std::int64_t toPacked() const;
  std::string toPackedText() const { return std::to_string(toPacked()); }

 private:
  constexpr DateTime(std::int64_t localTicks, int offsetMinutes) : localTicks_(localTicks), offsetMinutes_(offsetMinutes) {}
  std::int64_t localTicks_ = 0;
  int offsetMinutes_ = 0;
};

// Result of reading a date-time from text: a value, or the reason it failed.
struct DateTimeParse {
  std::optional<DateTime> value;
  std::string error;
  explicit operator bool() const { return value.has_value(); }
};

// What a packed value holds before a time zone is applied.
struct PackedDateTime {
  enum class Kind { Unspecified, Utc, Local };
  Kind kind = Kind::Local;
  // UTC ticks for Utc and Local; wall-clock ticks of an unknown zone for
  // Unspecified.
  std::int64_t ticks = 0;
};
// Splits a packed value; failure (with a reason) when its ticks are out of range.
bool unpackDateTime(std::int64_t packed, PackedDateTime& out, std::string& error);

}  // namespace tarvolo
