// The scripted clock moves like a wall clock; the test offset moves every
// reading; the tamper check catches a clock turned back and nothing else.
#include <gtest/gtest.h>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/clock/ClockTamperCheck.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

TEST(ScriptedClockTest, MovesOnWithEngineFramesUnlessStopped) {
  auto engine = testkit::makeHeadlessEngine();
  ScriptedClock& clock = engine->services().scripted()->clock();
  const DateTime start = clock.now();
  engine->time().setTimeScale(0);  // a wall clock ignores the game's time scale
  engine->runFrames(120);
  EXPECT_NEAR((clock.now() - start).totalSeconds(), 2.0, 1e-3);

  clock.setRunning(false);
  const DateTime stopped = clock.now();
  engine->runFrames(60);
  EXPECT_EQ((clock.now() - stopped).ticks(), 0);

  clock.advance(Duration::hours(95.0 / 60.0));
  EXPECT_DOUBLE_EQ((clock.now() - stopped).totalMinutes(), 95.0);
}

TEST(ScriptedClockTest, TestOffsetMovesEveryReading) {
  ScriptedClock clock;
  clock.setRunning(false);
  const DateTime before = clock.now();
  clock.setTestOffsetHours(25);
  EXPECT_DOUBLE_EQ((clock.now() - before).totalHours(), 25.0);
  EXPECT_EQ(clock.now().offsetMinutes(), 60);
  EXPECT_EQ(clock.now().toIso8601(), "2026-03-03T10:00:00.0000000+01:00");
}

class ClockTamperTest : public ::testing::Test {
 protected:
  ClockTamperTest() { clock.setRunning(false); }
  bool check() { return ClockTamperCheck(clock, *prefs).check(); }
  std::unique_ptr<PreferenceStore> prefs = makeMemoryPreferenceStore();
  ScriptedClock clock;
};

TEST_F(ClockTamperTest, ClockTurnedBackReadsTamperedUntilTimeCatchesUp) {
  EXPECT_FALSE(check());  // first run: nothing to compare with
  EXPECT_EQ(prefs->getString(ClockTamperCheck::kLastSeenKey), clock.now().toIso8601());

  clock.advance(Duration::days(2));  // set forward (say, for a daily reward)
  EXPECT_FALSE(check());
  const std::string latest = prefs->getString(ClockTamperCheck::kLastSeenKey);

  log::LogCapture capture;
  clock.advance(-Duration::days(2));  // and back again
  EXPECT_TRUE(check());
  EXPECT_TRUE(capture.contains("it was set back"));
  EXPECT_EQ(prefs->getString(ClockTamperCheck::kLastSeenKey), latest);  // the record never moves back

  clock.advance(Duration::days(1));
  EXPECT_TRUE(check());
  clock.advance(Duration::days(1) + Duration::seconds(1));
  EXPECT_FALSE(check());
}

TEST_F(ClockTamperTest, SmallCorrectionsAndTimeZonesAreNotTampering) {
  EXPECT_FALSE(check());
  clock.advance(-Duration::minutes(4));  // the clock synchronising itself
  EXPECT_FALSE(check());
  clock.advance(-Duration::minutes(2));  // 6 minutes behind the record
  EXPECT_TRUE(check());

  clock.advance(Duration::minutes(6));
  // Flying west: the wall clock reads six hours earlier, the instant is later.
  clock.set(clock.now().addMinutes(1).withOffset(-300));
  EXPECT_FALSE(check());
}

TEST_F(ClockTamperTest, UnreadableRecordStartsAfresh) {
  prefs->setString(ClockTamperCheck::kLastSeenKey, "not a time");
  log::LogCapture capture;
  EXPECT_FALSE(check());
  EXPECT_TRUE(capture.contains("unreadable"));
  EXPECT_EQ(prefs->getString(ClockTamperCheck::kLastSeenKey), clock.now().toIso8601());
}

TEST(ServicesClockCheck, UsesTheEngineStore) {
  auto engine = testkit::makeHeadlessEngine();
  ScriptedClock& clock = engine->services().scripted()->clock();
  EXPECT_FALSE(engine->services().clockWasSetBack());
  clock.advance(-Duration::hours(1));
  EXPECT_TRUE(engine->services().clockWasSetBack());
  EXPECT_FALSE(engine->prefs().getString(ClockTamperCheck::kLastSeenKey).empty());
}

}  // namespace
}  // namespace tarvolo
