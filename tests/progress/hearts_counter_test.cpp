// The hearts: the first-start gift, losing and adding, the 30-minute refill
// with its countdown, clocks that jump, a broken stored time, and the heart
// images at odd stored values.
#include <cmath>
#include <limits>
#include <optional>

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "progress/HeartRefill.h"
#include "progress/WalletFixture.h"

namespace tarvolo {
namespace {

using testkit::WalletFixture;

// Two hearts are lost before the restart, because at 3 hearts a second gift could not be told from
// hearts that were simply kept.
TEST_F(WalletFixture, FirstStartGivesThreeHeartsOnlyOnce) {
  openHud();
  EXPECT_EQ(storedHearts(), 3);
  EXPECT_EQ(prefs().getInt(keys::FirstTimePlay), 1);
  hearts().subPlayersHearts();
  hearts().subPlayersHearts();
  ASSERT_EQ(storedHearts(), 1);

  engine->destroy(hud);
  openHud();
  EXPECT_EQ(storedHearts(), 1) << "a later start must not hand out the first-start hearts again";
  EXPECT_EQ(hearts().playersHearts, 1);
}

// While the set is full the period has no meaning, so the first loss must start a new one. If the
// old start were kept, its five hours would refill the heart at the next check.
TEST_F(WalletFixture, LosingFromAFullSetStartsAPeriodShownAt2959) {
  returningPlayer(3);
  openHud();
  clock().advance(Duration::hours(5));  // the full set's own period is long over
  hearts().subPlayersHearts();
  EXPECT_EQ(storedHearts(), 2);
  ASSERT_TRUE(hearts().lastSavedTime);
  EXPECT_EQ(*hearts().lastSavedTime, clock().now());
  // With no time elapsed the countdown already reads one second below the full 30 minutes.
  EXPECT_EQ(hearts().getTimeDifference(), "29:59");
  nextCheck();
  EXPECT_EQ(storedHearts(), 2) << "the new period has just begun";
  EXPECT_EQ(label("Hearts/CountDown"), "29:59");
}

TEST_F(WalletFixture, RefillGivesOneHeartPerWholePeriodUpToThree) {
  struct Case { int hearts; double minutesAway; int heartsAfter; };
  // The gain is the number of whole periods, cut off at three hearts: 45 minutes give 1 and drop
  // 15, 125 minutes hold 4 periods but end at 3, and 29.5 minutes give nothing.
  const Case cases[] = {
      {0, 30, 1}, {1, 45, 2}, {0, 90, 3}, {0, 95, 3}, {0, 125, 3}, {2, 600, 3}, {3, 31, 3}, {1, 29.5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.hearts << " hearts, " << c.minutesAway << " minutes away");
    // A new engine for each case brings an empty store. Its clock has to be stopped again too, or
    // the exact comparison with 0.0 below would depend on how long the case takes.
    engine = testkit::makeHeadlessEngine();
    clock().setRunning(false);
    returningPlayer(c.hearts);
    periodBegan(c.minutesAway);
    openHud();
    EXPECT_EQ(storedHearts(), c.heartsAfter);
    if (c.minutesAway >= 30) {
      // The rest beyond the last whole period is dropped: a fresh period.
      EXPECT_EQ(hearts().checkTimeDifference(), 0.0);
    } else {
      // Only the 29.5 minute case gets here: 30 seconds are left, shown as 29 because the
      // countdown runs one second low.
      EXPECT_EQ(label("Hearts/CountDown"), "00:29");
    }
  }
}

// Opening the bar in the middle of a period must not restart it, or a player who comes back often
// would never get a heart.
TEST_F(WalletFixture, PartOfAPeriodKeepsCountingTowardsTheNextHeart) {
  returningPlayer(1);
  periodBegan(20);
  const std::string started = prefs().getString(keys::SavedHeartTime);
  openHud();
  EXPECT_EQ(storedHearts(), 1);
  EXPECT_EQ(prefs().getString(keys::SavedHeartTime), started) << "a running period is not restarted";
  EXPECT_EQ(label("Hearts/CountDown"), "09:59");

  // 20 and 10 minutes make exactly one period, which gives the heart and starts the next period at
  // 29:59.
  clock().advance(Duration::minutes(10));
  nextCheck();
  EXPECT_EQ(storedHearts(), 2);
  EXPECT_EQ(label("Hearts/CountDown"), "29:59");
}

TEST_F(WalletFixture, PausedGameTimeHoldsTheCheckButWallClockTimeStillCounts) {
  returningPlayer(1);
  periodBegan(0);
  openHud();
  // Game time stands still while the wall clock moves on by 31 minutes. The check is only put off;
  // the elapsed time comes from the clock, so the heart arrives once game time runs again.
  engine->time().setTimeScale(0);
  clock().advance(Duration::minutes(31));
  nextCheck();
  EXPECT_EQ(storedHearts(), 1) << "the routine waits in game time";
  engine->time().setTimeScale(1);
  nextCheck();
  EXPECT_EQ(storedHearts(), 2);
}

TEST_F(WalletFixture, ClockSetBackOrFarAheadKeepsHeartsBetweenZeroAndThree) {
  returningPlayer(1);
  periodBegan(0);
  openHud();

  // The period's start is now three hours ahead of the clock, so the elapsed time is negative and
  // must neither take hearts away nor push the countdown past its range.
  clock().advance(-Duration::hours(3));
  nextCheck();
  EXPECT_EQ(storedHearts(), 1) << "a clock set back delays the refill";
  EXPECT_EQ(label("Hearts/CountDown"), "29:59") << "the countdown stays in range";
  // One heart is there and four are taken, so the count has to stop at 0.
  for (int i = 0; i < 4; ++i) hearts().subPlayersHearts();
  EXPECT_EQ(storedHearts(), 0);
  nextCheck();
  EXPECT_EQ(storedHearts(), 0);

  // About 3.5 million periods pass at once, and the cap still leaves three hearts.
  clock().advance(Duration::days(365.0 * 200));
  nextCheck();
  EXPECT_EQ(storedHearts(), 3);
  // Ends long before the time at which the test began. A full set loses nothing by that and shows
  // no countdown.
  clock().advance(-Duration::days(365.0 * 400));
  nextCheck();
  EXPECT_EQ(storedHearts(), 3);
  EXPECT_EQ(label("Hearts/CountDown"), "");
}

// A start stored far in the future (an edited store, a clock set back by
// years) must not hold the refill for ever: it becomes now, once and logged.
// A start a little ahead is a clock set back by minutes and is kept.
TEST_F(WalletFixture, PeriodStartFarInTheFutureStartsThePeriodNow) {
  // No value for minutesAhead stands for the year 9999. The limit is one period: 31 minutes ahead
  // is replaced, 20 minutes ahead is kept.
  struct Case { const char* name; std::optional<double> minutesAhead; bool replaced; };
  const Case cases[] = {
      {"year 9999", std::nullopt, true},
      {"31 minutes ahead", 31, true},
      {"20 minutes ahead", 20, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine = testkit::makeHeadlessEngine();
    clock().setRunning(false);
    returningPlayer(1);
    // The clock is stopped, so a start replaced by "now" is exactly this time and can be compared
    // as text.
    const DateTime start = clock().now();
    const DateTime stored =
        c.minutesAhead ? start.addMinutes(*c.minutesAhead) : *DateTime::fromFields(9999, 12, 31, 0, 0, 0, 0);
    prefs().setString(keys::SavedHeartTime, stored.toPackedText());
    // Opened before the bar, because the first look at the stored start happens while the bar
    // starts.
    log::LogCapture log;
    openHud();
    EXPECT_EQ(log.count("ahead of the clock"), c.replaced ? 1u : 0u);
    EXPECT_EQ(storedHearts(), 1);
    const DateTime expected = c.replaced ? start : stored;
    EXPECT_EQ(prefs().getString(keys::SavedHeartTime), expected.toPackedText());

    // A replaced start is now 30 minutes old and gives a heart. The one kept 20 minutes ahead is
    // only 10 minutes old and does not.
    clock().advance(Duration::minutes(30));
    nextCheck();
    EXPECT_EQ(storedHearts(), c.replaced ? 2 : 1) << "a replaced start refills one period later";
    EXPECT_EQ(log.count("ahead of the clock"), c.replaced ? 1u : 0u) << "reported once";
  }
}

// The extreme inputs matter because converting a NaN or a double too large for an int is undefined
// in C++. 1e12 minutes are over 33 billion periods, so the limit has to be applied before the
// conversion.
TEST(HeartRefill, StepsAreWholePeriodsCappedAtTheHeartCap) {
  EXPECT_EQ(hearts::refillSteps(29.99), 0);
  EXPECT_EQ(hearts::refillSteps(30), 1);
  EXPECT_EQ(hearts::refillSteps(89.9), 2);
  EXPECT_EQ(hearts::refillSteps(1e12), 3);
  EXPECT_EQ(hearts::refillSteps(-1e12), 0);
  EXPECT_EQ(hearts::refillSteps(std::numeric_limits<double>::quiet_NaN()), 0);
}

TEST(HeartRefill, CountdownShowsTheTimeLeftInThePeriod) {
  struct Case { Duration elapsed; const char* text; };
  // The text is 29:59 less the whole seconds elapsed: 10:30 leaves 19:29, and half a second
  // changes nothing yet. Longer than a period stays at 00:00, and a negative time stays at 29:59.
  const Case cases[] = {
      {Duration(), "29:59"},
      {Duration::seconds(1), "29:58"},
      {Duration::seconds(0.5), "29:59"},
      {Duration::minutes(10) + Duration::seconds(30), "19:29"},
      {Duration::minutes(29) + Duration::seconds(59), "00:00"},
      {Duration::minutes(31), "00:00"},
      {-Duration::minutes(65), "29:59"},
  };
  for (const Case& c : cases) EXPECT_EQ(hearts::refillCountdown(c.elapsed), c.text) << c.elapsed.totalSeconds() << " s";
}

TEST_F(WalletFixture, UnreadableSavedTimeIsTreatedAsNotSet) {
  // The whole text has to be a number that fits: trailing letters, a leading space and too many
  // digits are each refused rather than read in part.
  for (const char* bad : {"yesterday", "12abc", "99999999999999999999999", " 5"}) {
    SCOPED_TRACE(bad);
    engine = testkit::makeHeadlessEngine();
    clock().setRunning(false);
    returningPlayer(1);
    prefs().setString(keys::SavedHeartTime, bad);
    log::LogCapture log;
    openHud();
    EXPECT_TRUE(log.contains("\"SavedHeartTime\" cannot be read")) << "the broken value is reported";
    EXPECT_EQ(storedHearts(), 2) << "no stored period counts as a whole one";
    EXPECT_EQ(hearts().checkTimeDifference(), 0.0) << "a fresh, readable period replaced it";
  }
}

TEST_F(WalletFixture, UnreadableSavedTimeHasNoCountdown) {
  returningPlayer(2);
  periodBegan(0);
  openHud();
  // Broken while the bar is already running, so the two calls below meet the bad value themselves
  // instead of one repaired at the start.
  prefs().setString(keys::SavedHeartTime, "not a time");
  log::LogCapture log;
  EXPECT_EQ(hearts().getTimeDifference(), "no saved time yet");
  // Exactly one period, which is why an unreadable start is worth one heart and not a full set.
  EXPECT_EQ(hearts().checkTimeDifference(), 30.0);
  EXPECT_GE(log.count("cannot be read"), 2u);
  prefs().setString(keys::SavedHeartTime, "");
  EXPECT_EQ(hearts().getTimeDifference(), "no saved time yet");
}

TEST_F(WalletFixture, HeartsNeverGoBelowZero) {
  returningPlayer(1);
  periodBegan(0);
  openHud();
  hearts().subPlayersHearts();
  // The last heart is already gone here, so the log holds only what the two losses at zero report.
  log::LogCapture log;
  hearts().subPlayersHearts();
  hearts().DEBUGsubPlayersHearts();
  EXPECT_EQ(storedHearts(), 0);
  EXPECT_TRUE(log.contains("no heart left to lose"));
  EXPECT_EQ(fadedHearts(), 3);
}

TEST_F(WalletFixture, AddingHeartsCapsAtThreeAndHonoursTheStore) {
  returningPlayer(2);
  periodBegan(0);
  openHud();
  hearts().addPlayersHearts(3);
  EXPECT_EQ(storedHearts(), 3) << "not 5";
  // Adding starts from the stored count, not from the one the bar remembers: 0 + 1 gives 1, where
  // the remembered 3 would have stayed at 3.
  prefs().setInt(keys::PlayerLives, 0);  // another counter spent them
  hearts().addPlayersHearts(1);
  EXPECT_EQ(storedHearts(), 1);
  // A negative amount is held at 0 in the same way as a loss.
  hearts().addPlayersHearts(-5);
  EXPECT_EQ(storedHearts(), 0);
  hearts().DEBUGaddPlayersHearts();
  hearts().DEBUGaddPlayersHearts();
  hearts().DEBUGaddPlayersHearts();
  hearts().DEBUGaddPlayersHearts();
  EXPECT_EQ(storedHearts(), 3);
}

TEST_F(WalletFixture, DevControlsLoseWithoutRestartingAndAddMinutes) {
  returningPlayer(3);
  periodBegan(12);
  const std::string started = prefs().getString(keys::SavedHeartTime);
  openHud();
  // Unlike subPlayersHearts(), the debug loss from a full set leaves the period's start alone, so
  // the 12 minutes already elapsed still count.
  hearts().DEBUGsubPlayersHearts();
  EXPECT_EQ(storedHearts(), 2);
  EXPECT_EQ(prefs().getString(keys::SavedHeartTime), started);
  hearts().increaseTenMins();
  hearts().increaseTenMins();
  nextCheck();
  EXPECT_EQ(storedHearts(), 3) << "12 minutes and 20 debug minutes make a period";
  // The debug minutes are used up by the refill; if they stayed, they would count towards the next
  // period as well.
  EXPECT_EQ(hearts().debugMins, 0);
}

TEST_F(WalletFixture, HeartImagesFadeTheMissingOnesAndClampOddValues) {
  struct Case { int stored; int faded; int storedAfter; };
  // The stored -2 and 7 are also written back as 0 and 3, not just drawn that way.
  const Case cases[] = {{3, 0, 3}, {2, 1, 2}, {0, 3, 0}, {-2, 3, 0}, {7, 0, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    engine = testkit::makeHeadlessEngine();
    clock().setRunning(false);
    // A period that has just begun gives no refill at the start, so the stored count is the only
    // thing that decides the images.
    periodBegan(0);
    returningPlayer(c.stored);
    openHud();
    EXPECT_EQ(fadedHearts(), c.faded);
    EXPECT_EQ(storedHearts(), c.storedAfter);
    EXPECT_GE(hearts().playersHearts, 0);
    EXPECT_LE(hearts().playersHearts, 3);
  }
}

TEST_F(WalletFixture, MissingHeartsFadeFromTheFirstImage) {
  returningPlayer(1);
  periodBegan(0);
  openHud();
  const std::vector<Ref<Image>>& images = hearts().hearts;
  ASSERT_EQ(images.size(), 3u);
  // Two hearts are missing, so the first two images are faded and the last one keeps its full
  // colour.
  EXPECT_FLOAT_EQ(images[0]->color.a, 50.0f / 255.0f);
  EXPECT_FLOAT_EQ(images[1]->color.a, 50.0f / 255.0f);
  EXPECT_EQ(images[2]->color, Color::white());

  // More slots asked for than images given: the images there are are drawn.
  log::LogCapture log;
  // With 5 slots and 1 heart, 4 count as missing. That is more than the 3 images there are, so all
  // of them fade and no image past the end may be touched.
  hearts().maxPlayerHearts = 5;
  hearts().updateHeartsUI();
  EXPECT_TRUE(log.contains("5 heart slots wanted but 3 heart images given"));
  EXPECT_EQ(fadedHearts(), 3);
}

TEST_F(WalletFixture, LevelSelectBarOffersHeartsOnlyWhileSomeAreMissing) {
  returningPlayer(3);
  periodBegan(0);
  openHud();
  Button* more = hearts().getMoreLivesButton.get();
  ASSERT_NE(more, nullptr);
  GameObject& badge = *hearts().plusMoreLivesOption;
  // With a full set there is nothing to get: the button is off, and the badge stands still and is
  // drawn faint.
  EXPECT_FALSE(more->enabled());
  EXPECT_FALSE(badge.getComponent<Animator>()->enabled());
  EXPECT_FLOAT_EQ(badge.getComponent<Image>()->color.a, 100.0f / 255.0f);
  EXPECT_EQ(label("Hearts/CountDown"), "");

  hearts().subPlayersHearts();
  // The check after the loss brings the button, the badge and the countdown up to date.
  nextCheck();
  EXPECT_TRUE(more->enabled());
  EXPECT_TRUE(badge.getComponent<Animator>()->enabled());
  EXPECT_FLOAT_EQ(badge.getComponent<Image>()->color.a, 1.0f);
  EXPECT_EQ(label("Hearts/CountDown"), "29:59");
}

TEST_F(WalletFixture, InLevelBarShowsTheCountdownOnlyInTheNoHeartsPage) {
  returningPlayer(0);
  periodBegan(5);
  GameObject* page = engine->createObject("NoLivesCountdown");
  Text* noLives = page->addComponent<Text>();
  GameObject* proto = engine->findTemplate("ui/TopHud");
  ASSERT_NE(proto, nullptr);
  // Built by hand instead of through openHud(), because both fields below must be set before the
  // first frame starts the counter.
  hud = engine->instantiate(*proto);
  hearts().isDuringLevel = true;
  hearts().countDownNoLivesMenu = noLives;
  engine->runFrames(1);
  // 5 of the 30 minutes are gone, and the page puts its own wording around the time.
  EXPECT_EQ(noLives->getText(), "in 24:59");
  EXPECT_EQ(label("Hearts/CountDown"), "") << "the level's bar has no countdown of its own";
}

TEST_F(WalletFixture, BarShownAgainKeepsRefilling) {
  returningPlayer(1);
  periodBegan(0);
  openHud();
  hud->setActive(false);
  // Frames pass while the bar is inactive. Once it is shown again its periodic check has to be
  // running, or the 30 minutes below would bring no heart.
  engine->runFrames(2);
  hud->setActive(true);
  clock().advance(Duration::minutes(30));
  nextCheck();
  EXPECT_EQ(storedHearts(), 2);
}

}  // namespace
}  // namespace tarvolo
