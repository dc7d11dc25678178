/*
 * Does the calendar arithmetic behind DateTime and Duration and converts them to and from ISO text
 * and the packed number. A DateTime holds wall-clock ticks plus an offset, and the code that
 * builds one here keeps those ticks between 0 and kMaxTicks, either by refusing (fromFields) or by
 * clamping (fromUtcTicks, operator+). parseIso8601 splits the text and leaves most range checks to
 * fromFields. unpackDateTime stops at ticks and a kind, because turning them into a local reading
 * needs a zone, which it does not have.
 */
#include "platform/services/clock/DateTime.h"

#include <chrono>
#include <cmath>
#include <fmt/format.h>
#include <limits>

#include "platform/Log.h"

namespace tarvolo {

namespace {

namespace chr = std::chrono;

constexpr chr::sys_days kFirstDay = chr::sys_days{chr::year{1} / chr::January / 1};
// Keeps bits 0-61, the tick count, and drops the two kind bits above them.
constexpr std::int64_t kTicksMask = 0x3FFF'FFFF'FFFF'FFFFLL;
constexpr std::int64_t kTicksCeiling = 0x4000'0000'0000'0000LL;
constexpr std::uint64_t kKindUtc = 0x4000'0000'0000'0000ULL;
constexpr std::uint64_t kKindLocal = 0x8000'0000'0000'0000ULL;
// A wall reading inside the calendar can have UTC ticks up to 14 hours outside it, which local
// packed values must allow for.
constexpr std::int64_t kMaxOffsetTicks = DateTime::kMaxOffsetMinutes * Duration::kTicksPerMinute;

// Ticks here are not negative, so the truncating division gives the day number: 0 to
// 863'999'999'999 is 0001-01-01.
chr::year_month_day civilOf(std::int64_t localTicks) {
  return chr::year_month_day{kFirstDay + chr::days{localTicks / Duration::kTicksPerDay}};
}

std::int64_t clampTicks(std::int64_t t) { return t < 0 ? 0 : (t > DateTime::kMaxTicks ? DateTime::kMaxTicks : t); }

// Reads exactly `count` decimal digits at `pos`.
bool readDigits(std::string_view s, size_t& pos, size_t count, int& out) {
  // A failed read leaves both pos and out as they were.
  if (pos + count > s.size()) return false;
  int v = 0;
  for (size_t i = 0; i < count; ++i) {
    char c = s[pos + i];
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  pos += count;
  out = v;
  return true;
}

bool expect(std::string_view s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

DateTimeParse fail(std::string_view text, const char* why) {
  DateTimeParse r;
  r.error = fmt::format("'{}' is not an ISO 8601 date-time: {}", text, why);
  return r;
}

}  // namespace

Duration Duration::seconds(double s) {
  double t = std::round(s * static_cast<double>(kTicksPerSecond));
  // NaN would pass both limit tests below, and casting it to an integer is undefined.
  if (std::isnan(t)) return Duration();
  constexpr double kLimit = 9.2e18;  // just inside the 64-bit range
  if (t > kLimit) t = kLimit;
  if (t < -kLimit) t = -kLimit;
  return fromTicks(static_cast<std::int64_t>(t));
}

std::optional<DateTime> DateTime::fromFields(int year, int month, int day, int hour, int minute, int second,
                                             int offsetMinutes, std::int64_t fractionTicks) {
  if (year < 1 || year > 9999) return std::nullopt;
  chr::year_month_day ymd{chr::year{year}, chr::month{static_cast<unsigned>(month)}, chr::day{static_cast<unsigned>(day)}};
  // ok() knows month lengths and leap years: 29 February passes in 2024 and fails in 2026.
  if (month < 1 || month > 12 || day < 1 || !ymd.ok()) return std::nullopt;
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59) return std::nullopt;
  if (fractionTicks < 0 || fractionTicks >= Duration::kTicksPerSecond) return std::nullopt;
  if (offsetMinutes < -kMaxOffsetMinutes || offsetMinutes > kMaxOffsetMinutes) return std::nullopt;
  std::int64_t days = (chr::sys_days{ymd} - kFirstDay).count();
  std::int64_t ticks = days * Duration::kTicksPerDay + hour * Duration::kTicksPerHour +
                       minute * Duration::kTicksPerMinute + second * Duration::kTicksPerSecond + fractionTicks;
  return DateTime(ticks, offsetMinutes);
}

DateTime DateTime::fromUtcTicks(std::int64_t utcTicks, int offsetMinutes) {
  if (offsetMinutes < -kMaxOffsetMinutes) offsetMinutes = -kMaxOffsetMinutes;
  if (offsetMinutes > kMaxOffsetMinutes) offsetMinutes = kMaxOffsetMinutes;
  // Near the calendar's edge the clamp moves the instant: utcTicks 0 at offset -60 becomes reading
  // 0, which is 01:00 UTC.
  return DateTime(clampTicks(utcTicks + offsetMinutes * Duration::kTicksPerMinute), offsetMinutes);
}

int DateTime::year() const { return static_cast<int>(civilOf(localTicks_).year()); }
int DateTime::month() const { return static_cast<int>(static_cast<unsigned>(civilOf(localTicks_).month())); }
int DateTime::day() const { return static_cast<int>(static_cast<unsigned>(civilOf(localTicks_).day())); }

DateTime DateTime::operator+(Duration d) const {
  const std::int64_t add = d.ticks();
  // Tested before adding, because the sum itself could overflow 64 bits.
  const bool over = add > 0 ? localTicks_ > kMaxTicks - add : localTicks_ < -add;
  if (over) {
    log::warn("date-time {} plus {} s is outside the calendar; clamped", toIso8601(), d.totalSeconds());
    return DateTime(add > 0 ? kMaxTicks : 0, offsetMinutes_);
  }
  return DateTime(localTicks_ + add, offsetMinutes_);
}

std::string DateTime::toIso8601() const {
  // The sign is written apart from the digits: -90 minutes gives "-01:30", while dividing -90
  // directly would give -1 and -30.
  const int off = offsetMinutes_ < 0 ? -offsetMinutes_ : offsetMinutes_;
  return fmt::format("{:04d}-{:02d}-{:02d}T{:02d}:{:02d}:{:02d}.{:07d}{}{:02d}:{:02d}", year(), month(), day(), hour(),
                     minute(), second(), fractionTicks(), offsetMinutes_ < 0 ? '-' : '+', off / 60, off % 60);
}

DateTimeParse DateTime::parseIso8601(std::string_view text) {
  size_t p = 0;
  int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
  if (!readDigits(text, p, 4, y) || !expect(text, p, '-') || !readDigits(text, p, 2, mo) || !expect(text, p, '-') ||
      !readDigits(text, p, 2, d)) {
    return fail(text, "expected a date YYYY-MM-DD");
  }
  if (!expect(text, p, 'T') || !readDigits(text, p, 2, h) || !expect(text, p, ':') || !readDigits(text, p, 2, mi)) {
    return fail(text, "expected a time Thh:mm after the date");
  }
  bool hasSeconds = false;
  if (p < text.size() && text[p] == ':') {
    ++p;
    if (!readDigits(text, p, 2, s)) return fail(text, "expected seconds ss");
    hasSeconds = true;
  }
  std::int64_t fraction = 0;
  if (hasSeconds && p < text.size() && (text[p] == '.' || text[p] == ',')) {
    ++p;
    size_t digits = 0;
    // Each digit is worth a tenth of the one before: ".25" gives 2 * 1'000'000 + 5 * 100'000 =
    // 2'500'000 ticks.
    std::int64_t scale = Duration::kTicksPerSecond;
    while (p < text.size() && text[p] >= '0' && text[p] <= '9') {
      if (digits < 7) {
        scale /= 10;
        fraction += (text[p] - '0') * scale;
      }
      // Digits past the seventh are counted and skipped but not rounded, so .99999999 cannot carry
      // into the next second.
      ++digits;
      ++p;
    }
    if (digits == 0) return fail(text, "expected fraction digits after the decimal mark");
  }
  int offset = 0;
  if (p >= text.size()) return fail(text, "no UTC offset (Z or +hh:mm)");
  if (text[p] == 'Z' || text[p] == 'z') {
    ++p;
  } else if (text[p] == '+' || text[p] == '-') {
    const int sign = text[p] == '-' ? -1 : 1;
    ++p;
    int oh, om = 0;
    if (!readDigits(text, p, 2, oh)) return fail(text, "expected offset hours");
    if (p < text.size()) {
      if (text[p] == ':') ++p;
      if (!readDigits(text, p, 2, om)) return fail(text, "expected offset minutes");
    }
    // Checked before the sum hides it: +01:75 would come out as 135 minutes, a valid +02:15.
    if (om > 59) return fail(text, "offset minutes above 59");
    offset = sign * (oh * 60 + om);
  } else {
    return fail(text, "expected Z or a UTC offset");
  }
  if (p != text.size()) return fail(text, "unexpected text after the offset");
  auto value = fromFields(y, mo, d, h, mi, s, offset, fraction);
  if (!value) return fail(text, "a field is out of range");
  DateTimeParse r;
  r.value = value;
  return r;
}

std::int64_t DateTime::toPacked() const {
  std::int64_t utc = utcTicks();
  // Happens for early readings ahead of UTC: 0001-01-01T00:00+01:00 has -36'000'000'000 UTC ticks.
  if (utc < 0) utc += kTicksCeiling;  // wraps like .NET so the kind bits stay intact
  return static_cast<std::int64_t>(static_cast<std::uint64_t>(utc) | kKindLocal);
}

bool unpackDateTime(std::int64_t packed, PackedDateTime& out, std::string& error) {
  const auto bits = static_cast<std::uint64_t>(packed);
  std::int64_t ticks = packed & kTicksMask;
  if (bits & kKindLocal) {
    // A wrapped value lies at most 14 hours under the ceiling, so one day's margin catches it;
    // kMaxTicks (about 3.16e18) is far below the ceiling (about 4.61e18), so no real date is
    // mistaken for one.
    if (ticks > kTicksCeiling - Duration::kTicksPerDay) ticks -= kTicksCeiling;  // undo the wrap of early dates
    if (ticks < -kMaxOffsetTicks || ticks > DateTime::kMaxTicks + kMaxOffsetTicks) {
      error = fmt::format("packed date-time {} is outside the calendar", packed);
      return false;
    }
    out = {PackedDateTime::Kind::Local, ticks};
    return true;
  }
  // No 14-hour slack here: Utc and Unspecified ticks are checked against the calendar itself, and
  // the mask already rules out negatives.
  if (ticks > DateTime::kMaxTicks) {
    error = fmt::format("packed date-time {} is outside the calendar", packed);
    return false;
  }
  out = {(bits & kKindUtc) ? PackedDateTime::Kind::Utc : PackedDateTime::Kind::Unspecified, ticks};
  return true;
}

}  // namespace tarvolo
