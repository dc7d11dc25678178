// Date-times: the ISO 8601 text written and read back exactly, the forms
// accepted and refused, calendar arithmetic, and the packed 64-bit form.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/services/clock/DateTime.h"
#include "platform/services/clock/ScriptedClock.h"

namespace tarvolo {
namespace {

// Turns ISO text into date-times and checks them by field, by tick count and by the text written
// back. A value joins a wall-clock reading to its offset from UTC: == and < compare the instant,
// while identical() also wants the same offset. The packed form keeps the instant but no offset,
// so a ScriptedClock has to supply one when reading it. at() serves the tests as their parser; on
// bad text it records a failure and returns a default DateTime, so the test runs on without
// touching an empty optional.
DateTime at(std::string_view iso) {
  DateTimeParse p = DateTime::parseIso8601(iso);
  EXPECT_TRUE(p) << p.error;
  return p.value.value_or(DateTime());
}

// The fraction is in ticks of 100 nanoseconds, seven digits to the second, and the offset is in
// signed minutes: -05:30 is -(5 * 60 + 30) = -330.
struct IsoCase {
  const char* text;
  int year, month, day, hour, minute, second;
  std::int64_t fraction;
  int offsetMinutes;
};

TEST(DateTimeIso, RoundTripsExactly) {
  const IsoCase cases[] = {
      {"2026-12-23T07:00:40.1234567+01:00", 2026, 12, 23, 7, 0, 40, 1234567, 60},
      {"1999-12-31T23:59:59.9999999-05:30", 1999, 12, 31, 23, 59, 59, 9999999, -330},
      {"2024-02-29T12:00:00.0000001-12:00", 2024, 2, 29, 12, 0, 0, 1, -720},
      {"2026-06-01T00:00:00.0000000+00:00", 2026, 6, 1, 0, 0, 0, 0, 0},
      {"0001-01-01T00:00:00.0000000+00:00", 1, 1, 1, 0, 0, 0, 0, 0},
      {"9999-12-31T23:59:59.9999999+14:00", 9999, 12, 31, 23, 59, 59, 9999999, 840},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    DateTime t = at(c.text);
    EXPECT_EQ(t.year(), c.year);
    EXPECT_EQ(t.month(), c.month);
    EXPECT_EQ(t.day(), c.day);
    EXPECT_EQ(t.hour(), c.hour);
    EXPECT_EQ(t.minute(), c.minute);
    EXPECT_EQ(t.second(), c.second);
    EXPECT_EQ(t.fractionTicks(), c.fraction);
    EXPECT_EQ(t.offsetMinutes(), c.offsetMinutes);
    EXPECT_EQ(t.toIso8601(), c.text);
    // identical() rather than ==, which would still pass if the offset were lost but the instant
    // kept.
    EXPECT_TRUE(at(t.toIso8601()).identical(t));
  }
}

TEST(DateTimeIso, TicksCountFromYearOne) {
  // From the start of year 1 to 2000 there are 730,119 days, each of 864,000,000,000 ticks.
  EXPECT_EQ(at("2000-01-01T00:00:00.0000000+00:00").localTicks(), 630'822'816'000'000'000);
  EXPECT_EQ(at("1970-01-01T00:00:00Z").utcTicks(), DateTime::kUnixEpochTicks);
  // The offset says how far the wall clock is ahead of UTC.
  EXPECT_EQ(at("2026-12-23T07:00:40+01:00").utcTicks(), at("2026-12-23T06:00:40Z").utcTicks());
  // UTC is the wall clock less the offset, so a negative offset adds: 01:30:40 + 4:30 = 06:00:40.
  EXPECT_EQ(at("2026-12-23T01:30:40-04:30").utcTicks(), at("2026-12-23T06:00:40Z").utcTicks());
}

TEST(DateTimeIso, AcceptsOtherCommonForms) {
  // Each pair is the text read and the full form written back. Missing seconds become 00 and short
  // fractions are padded to seven digits. Longer ones are cut, not rounded: .123456789 gives
  // .1234567, where rounding would give .1234568.
  const std::pair<const char*, const char*> cases[] = {
      {"2026-12-23T07:00:40Z", "2026-12-23T07:00:40.0000000+00:00"},
      {"2026-12-23T07:00:40.5+0130", "2026-12-23T07:00:40.5000000+01:30"},
      {"2026-12-23T07:00:40.123456789-03", "2026-12-23T07:00:40.1234567-03:00"},
      {"2026-12-23T07:00-02:00", "2026-12-23T07:00:00.0000000-02:00"},
      {"2026-12-23T07:00:40,25z", "2026-12-23T07:00:40.2500000+00:00"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(at(in).toIso8601(), out) << in;
}

TEST(DateTimeIso, RefusesMalformedTextWithAReason) {
  // Some of these sit just past a limit or an accepted form: +14:00 is read in the round trip
  // above but +15:00 is refused, a fraction may follow seconds but not minutes, and one trailing
  // space spoils a text that is otherwise good.
  const char* cases[] = {
      "",
      "yesterday",
      "2026-12-23",
      "2026-12-23T07:00:40",          // no offset: the instant is unknown
      "2026-12-23 07:00:40Z",
      "2026-13-01T00:00:00Z",
      "2026-02-29T00:00:00Z",         // not a leap year
      "2026-12-23T24:00:00Z",
      "2026-12-23T07:60:00Z",
      "2026-12-23T07:00:61Z",
      "2026-12-23T07:00:40.Z",
      "2026-12-23T07:00.5Z",
      "2026-12-23T07:00:40+15:00",
      "2026-12-23T07:00:40+01:75",
      "2026-12-23T07:00:40+01:00 ",
      "0000-01-01T00:00:00Z",
      "+2026-12-23T07:00:40Z",
  };
  for (const char* text : cases) {
    DateTimeParse p = DateTime::parseIso8601(text);
    EXPECT_FALSE(p) << text;
    EXPECT_NE(p.error.find("not an ISO 8601"), std::string::npos) << p.error;
  }
}

TEST(DateTimeArithmetic, FollowsTheCalendar) {
  DateTime t = at("2024-02-28T22:00:00+01:00");
  EXPECT_EQ(t.addDays(1).toIso8601(), "2024-02-29T22:00:00.0000000+01:00");
  // 22:00 plus 3 hours passes midnight into 29 February, which exists because 2024 is a leap year;
  // the offset stays +01:00.
  EXPECT_EQ(t.addHours(3).toIso8601(), "2024-02-29T01:00:00.0000000+01:00");
  EXPECT_EQ(t.addDays(2).toIso8601(), "2024-03-01T22:00:00.0000000+01:00");
  EXPECT_EQ(at("2026-01-01T05:00:00-08:00").addHours(-10).toIso8601(), "2025-12-31T19:00:00.0000000-08:00");
  // The seconds arrive as a double, and must still come out as exactly 1,234,567 ticks.
  EXPECT_EQ(at("2026-01-01T00:00:00Z").addSeconds(0.1234567).toIso8601(), "2026-01-01T00:00:00.1234567+00:00");
  EXPECT_EQ(at("2026-01-01T00:00:00Z").addMinutes(90).toIso8601(), "2026-01-01T01:30:00.0000000+00:00");
}

TEST(DateTimeArithmetic, DifferencesAreBetweenInstants) {
  // One minute short of a full day, so the days part is 0 and the rest is 23 hours 59 minutes.
  Duration d = at("2026-03-03T08:59:00+01:00") - at("2026-03-02T09:00:00+01:00");
  EXPECT_EQ(d.daysPart(), 0);
  EXPECT_EQ(d.hoursPart(), 23);
  EXPECT_EQ(d.minutesPart(), 59);
  EXPECT_EQ(d.secondsPart(), 0);
  EXPECT_DOUBLE_EQ(d.totalMinutes(), 23 * 60 + 59);

  Duration back = -d;
  // Every part takes the sign of the whole, so minus 23:59 reads as -23 and -59, not as -1 day and
  // +1 minute.
  EXPECT_EQ(back.hoursPart(), -23);
  EXPECT_EQ(back.minutesPart(), -59);

  // The same instant on two clocks: no difference, equal, but not identical.
  DateTime paris = at("2026-06-01T12:00:00+02:00"), london = at("2026-06-01T11:00:00+01:00");
  EXPECT_EQ((paris - london).ticks(), 0);
  EXPECT_EQ(paris, london);
  EXPECT_FALSE(paris.identical(london));
  // In UTC these are 10:00 and 10:30, so the first is earlier although its wall clock shows the
  // later time.
  EXPECT_TRUE(at("2026-06-01T12:00:00+02:00") < at("2026-06-01T11:30:00+01:00"));
}

TEST(DateTimeArithmetic, ClampsAtTheEndsOfTheCalendar) {
  log::LogCapture capture;
  EXPECT_TRUE((DateTime::minValue() - Duration::seconds(1)).identical(DateTime::minValue()));
  DateTime last = at("9999-12-31T23:59:59.9999999+00:00");
  EXPECT_TRUE((last + Duration::days(2)).identical(last));
  // One message for each of the two steps that were held at an end.
  EXPECT_EQ(capture.count("outside the calendar"), 2u);
}

TEST(DateTimePacked, StoresTheInstantLikeALocalToBinary) {
  DateTime t = at("2026-12-23T07:00:40.1234567+01:00");
  const std::int64_t packed = t.toPacked();
  EXPECT_LT(packed, 0);  // bit 63: kind "local"
  // The mask drops the top two bits, which hold the kind, and leaves the 62 bits of ticks.
  EXPECT_EQ(packed & 0x3FFF'FFFF'FFFF'FFFFLL, t.utcTicks());

  ScriptedClock sameZone;
  // The same 60 minutes that t was written with; without them the instant would match but
  // identical() would not.
  sameZone.setUtcOffsetMinutes(60);
  DateTimeParse back = sameZone.parsePackedText(t.toPackedText());
  ASSERT_TRUE(back) << back.error;
  EXPECT_TRUE(back.value->identical(t));

  // Read in another zone it is the same instant on that zone's clock.
  ScriptedClock newYork;
  newYork.setUtcOffsetMinutes(-300);
  back = newYork.parsePackedText(t.toPackedText());
  ASSERT_TRUE(back) << back.error;
  // Only == can hold here, since the offset is now -300: 06:00:40 UTC is 01:00:40 on this clock.
  EXPECT_EQ(*back.value, t);
  EXPECT_EQ(back.value->toIso8601(), "2026-12-23T01:00:40.1234567-05:00");

  // Close to the start of the calendar the UTC ticks go below zero and wrap.
  DateTime early = *DateTime::fromFields(1, 1, 1, 0, 30, 0, 60);
  // 00:30 at +01:00 is 30 minutes before the calendar begins in UTC, or -18,000,000,000 ticks.
  // Reading must undo the wrap to reach the same wall clock again.
  back = sameZone.parsePackedText(early.toPackedText());
  ASSERT_TRUE(back) << back.error;
  EXPECT_TRUE(back.value->identical(early));
}

TEST(DateTimePacked, ReadsTheOtherKinds) {
  ScriptedClock clock;
  clock.setUtcOffsetMinutes(60);
  // Used for both kinds below, so that only the kind bit differs: as UTC, midnight shows as 01:00
  // on a +01:00 clock, and as wall-clock time it stays 00:00.
  const std::int64_t y2000 = 630'822'816'000'000'000;
  // Kind "UTC": bit 62.
  DateTimeParse utc = clock.parsePackedText(std::to_string((std::int64_t{1} << 62) | y2000));
  ASSERT_TRUE(utc) << utc.error;
  EXPECT_EQ(utc.value->toIso8601(), "2000-01-01T01:00:00.0000000+01:00");
  // Kind "unspecified": wall-clock ticks, taken as local.
  DateTimeParse wall = clock.parsePackedText(std::to_string(y2000));
  ASSERT_TRUE(wall) << wall.error;
  EXPECT_EQ(wall.value->toIso8601(), "2000-01-01T00:00:00.0000000+01:00");
}

TEST(DateTimePacked, RefusesTextThatIsNotAPackedValue) {
  ScriptedClock clock;
  // The whole text must be a number, with no space before it or letters after it. The twenty nines
  // do not fit in 64 bits. The last value is 2^62 - 1, which fits and has no kind bit set, but its
  // ticks lie far beyond the year 9999.
  for (const char* text : {"", "abc", "12x", " 12", "99999999999999999999", "4611686018427387903"}) {
    DateTimeParse p = clock.parsePackedText(text);
    EXPECT_FALSE(p) << text;
    EXPECT_FALSE(p.error.empty());
  }
}

}  // namespace
}  // namespace tarvolo
