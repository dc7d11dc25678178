// The daily reward calendar on the level select scene as the game opens it:
// the stored claim is set up first, then the scene; the player taps the
// calendar's buttons, the clock moves on while the game is in the
// background, and the tests read the store, the wallet and the window.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progress/DailyRewardUI.h"
#include "progress/DailyRewards.h"
#include "progress/DailyRewardsInterface.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"
#include "testkit/UiTaps.h"
#include "worldmap/LevelSelectUI.h"

namespace tarvolo::testkit {
namespace {

using ::testing::MatchesRegex;

// The day 14 claim case and the loop over the cells both rely on this matching the list in the
// scene.
constexpr int kCalendarDays = 14;  // the scene's reward list

// What the store holds before the scene opens. The defaults describe a player who has won level 1
// and stands at level 2, for whom a due reward opens the calendar by itself.
struct Stored {
  int lastReward = 0;
  // How long ago the last claim was; unset: never claimed.
  std::optional<Duration> claimedAgo;
  // Goes to the same key as claimedAgo; if both are set, open() writes claimedAgo last and it
  // wins.
  std::string rawTime;  // written as it is when set (a damaged store)
  int levelOneStars = 1;
  int currentLevel = 2;
};

// Stars and level stay at their defaults, so a claim that is due also opens the window. The age is
// counted back from the engine's clock inside open(), not from this call.
Stored claimed(int day, Duration ago) {
  Stored s;
  s.lastReward = day;
  s.claimedAgo = ago;
  return s;
}

// open() has to run before the other helpers: it builds the engine and looks up the three
// pointers. Each further open() makes a new engine and looks them up again, so never keep a cell
// or window pointer from one open() to the next.
struct DailyRewardsTest : UiTaps {
  DailyRewards* logic = nullptr;
  DailyRewardsInterface* window = nullptr;
  LevelSelectUI* screen = nullptr;

  ScriptedServices& scripted() { return *engine->services().scripted(); }

  // The order matters: the clock stops first so that a claim "exactly 7 days ago" is exact, and
  // the store is filled before the scene loads because the tests are about what the calendar makes
  // of it on opening. It returns void because the ASSERT macros need that.
  void open(const Stored& s = {}) {
    engine = makeHeadlessEngine();
    ASSERT_NE(engine, nullptr);
    scripted().clock().setRunning(false);  // time moves only when a test says so
    PreferenceStore& p = engine->prefs();
    p.setInt(keys::PlayerLives, 3);
    p.setInt(keys::FirstTimePlay, 1);
    p.setInt(keys::levelStars(1, keys::StarFamily::Regular), s.levelOneStars);
    p.setInt(keys::CurrentLvl, s.currentLevel);
    // Zero means never claimed and leaves the key out altogether; a negative day is still written,
    // which the test of days outside the calendar needs.
    if (s.lastReward != 0) p.setInt(keys::LastReward, s.lastReward);
    if (!s.rawTime.empty()) p.setString(keys::LastRewardTime, s.rawTime);
    if (s.claimedAgo) p.setString(keys::LastRewardTime, (now() - *s.claimedAgo).toIso8601());
    ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
    engine->runFrames(4);
    logic = DailyRewards::Instance(*engine);
    ASSERT_NE(logic, nullptr);
    // The window component sits on the same object as the logic, so it is reached from there and
    // not by a search through the scene.
    window = logic->gameObject().getComponent<DailyRewardsInterface>();
    ASSERT_NE(window, nullptr);
    screen = engine->findObjectOfType<LevelSelectUI>();
    ASSERT_NE(screen, nullptr);
  }

  // The services' clock, the one that advance() moves. The calendar's own reading is logic->now,
  // which the claim test uses separately.
  DateTime now() { return engine->services().clock().now(); }
  // The game goes to the background, the clock moves on, the game comes back.
  void away(Duration d) {
    // The clock has to jump between pause and resume, so that the calendar meets the new time on
    // coming back. A negative duration turns the clock back.
    engine->setApplicationPaused(true);
    engine->runFrames(1);
    scripted().clock().advance(d);
    engine->setApplicationPaused(false);
    engine->runFrames(2);
  }
  // A null reference counts as not shown, so EXPECT_FALSE(shown(...)) also holds for an object
  // that does not exist.
  bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
  bool windowShown() { return shown(window->canvas); }
  // The placeholder matches none of the expected texts, so a missing label fails the comparison
  // and names itself in the message.
  std::string text(const Ref<Text>& t) { return t ? t->text : "<no label>"; }
  int coins() { return static_cast<int>(engine->prefs().getInt(keys::PlayerTotalCoins)); }
  // The path starts below the canvas's "Panel" child: "RewardPanel/Close" looks for
  // "Panel/RewardPanel/Close". A miss records a failure and returns the canvas, so the caller
  // still holds a valid reference and the test runs on to its end.
  GameObject& panelPart(const std::string& path) {
    Transform* t = window->canvas->transform().find("Panel/" + path);
    if (!t) ADD_FAILURE() << "no '" << path << "' in the calendar";
    return t ? t->gameObject() : *window->canvas.get();
  }
  // Days count from 1 and cells from 0, so day 14 reads index 13. CLAIMED for a missing cell is
  // only a value to return; the EXPECT has already failed the test by then.
  DailyRewardState stateOf(int day) {
    DailyRewardUI* cell = window->dailyRewardsUI.at(static_cast<size_t>(day - 1)).get();
    EXPECT_NE(cell, nullptr);
    return cell ? cell->state : DailyRewardState::CLAIMED;
  }
};

// Each case opens a fresh engine, so no claim leaks into the next one. An available reward of 0
// means that nothing is due.
TEST_F(DailyRewardsTest, TheDayOnOfferFollowsTheStoredClaimAndTheClock) {
  struct Case {
    const char* name;
    Stored stored;
    int available;
    int last;
  };
  // The limits are 24 hours, from which the next day is due, and 7 days, from which the run is
  // lost. After day 3, 6 days 23 hours still offers day 4, while 7 days offers day 1 and sets the
  // last day to 0.
  const Case cases[] = {
      {"never claimed", {}, 1, 0},
      {"23:59 after day 3", claimed(3, Duration::hours(24) - Duration::minutes(1)), 0, 3},
      {"24 hours after day 3", claimed(3, Duration::hours(24)), 4, 3},
      {"3 days after day 3: the missed days wait", claimed(3, Duration::days(3)), 4, 3},
      {"6 days 23 hours after day 3", claimed(3, Duration::days(7) - Duration::hours(1)), 4, 3},
      {"exactly 7 days after day 3: back to day 1", claimed(3, Duration::days(7)), 1, 0},
      {"a day after the last day: the calendar starts again", claimed(kCalendarDays, Duration::days(1)), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(c.stored);
    EXPECT_EQ(logic->availableReward, c.available);
    EXPECT_EQ(logic->lastReward, c.last);
    EXPECT_EQ(engine->prefs().getInt(keys::LastReward), c.stored.lastReward) << "the store keeps the old day until a claim";
  }
}

TEST_F(DailyRewardsTest, AClaimPaysTheDayStoresTheMomentAndStartsTheCountdown) {
  open();
  ASSERT_TRUE(windowShown()) << "a reward is due after a played level: the calendar opens by itself";
  EXPECT_TRUE(screen->windowOpen);
  EXPECT_EQ(stateOf(1), DailyRewardState::UNCLAIMED_AVAILABLE);
  EXPECT_EQ(stateOf(2), DailyRewardState::UNCLAIMED_UNAVAILABLE);
  EXPECT_EQ(text(window->textTimeDue), "Claim Reward!");
  EXPECT_TRUE(shown(window->rewardUINotification));
  // Taken before the tap as the lower bound for the stored claim moment; logic->now after the
  // claim is the upper bound.
  const DateTime before = logic->now;

  tap(panelPart("Claim"));
  EXPECT_EQ(coins(), 50) << "day 1 pays 50 coins";
  EXPECT_TRUE(shown(window->panelReward));
  EXPECT_EQ(text(window->textReward), "You got 50 Coins!");
  EXPECT_FALSE(shown(window->buttonCloseWindow)) << "the reward panel is closed first";
  EXPECT_FALSE(shown(window->rewardUINotification));
  EXPECT_EQ(engine->prefs().getInt(keys::LastReward), 1);
  const std::string stored = engine->prefs().getString(keys::LastRewardTime);
  const DateTimeParse read = DateTime::parseIso8601(stored);
  ASSERT_TRUE(read) << stored;
  EXPECT_EQ(read.value->toIso8601(), stored) << "seven fraction digits and the offset, read back exactly";
  EXPECT_EQ(read.value->offsetMinutes(), 60) << "the player's local time";
  EXPECT_TRUE(before <= *read.value && *read.value <= logic->now) << stored << " is the claim moment";
  // The default of -1 tells a missing key from a stored 0: the claim itself must have written this
  // key.
  EXPECT_EQ(engine->prefs().getInt(keys::DebugTime, -1), 0);

  tap(panelPart("RewardPanel/Close"));
  EXPECT_FALSE(shown(window->panelReward));
  EXPECT_TRUE(windowShown()) << "the scene keeps the calendar open after the reward";
  EXPECT_FALSE(shown(window->buttonClaim));
  EXPECT_FALSE(shown(window->buttonClaimDblAd));
  EXPECT_EQ(stateOf(1), DailyRewardState::CLAIMED);
  // The countdown starts from 24 hours, so just over a second brings it below 24:00:00. The
  // patterns accept 23:59:50 to 23:59:59 and so leave room for the frames spent on the taps.
  seconds(1.1f);
  EXPECT_THAT(text(window->textTimeDue), MatchesRegex("Next Reward In 23:59:5[0-9]"));
  EXPECT_THAT(text(window->timeDifferenceText), MatchesRegex("23:59:5[0-9]"));

  tap(panelPart("Close"));
  EXPECT_FALSE(windowShown());
  EXPECT_FALSE(screen->windowOpen) << "the map takes taps again";
}

TEST_F(DailyRewardsTest, TheNextDayComesTwentyFourHoursAfterTheClaim) {
  // Claimed at the very moment of opening, so the two absences below, 23:59 and one minute, add up
  // to exactly 24 hours.
  open(claimed(1, Duration::seconds(0)));
  EXPECT_FALSE(windowShown()) << "nothing is due";
  away(Duration::hours(24) - Duration::minutes(1));
  EXPECT_EQ(logic->availableReward, 0);
  EXPECT_FALSE(shown(window->buttonClaim));
  const Duration left = logic->GetTimeDifference();
  EXPECT_GT(left.ticks(), 0);
  EXPECT_LE(left, Duration::minutes(1));
  // Both 00:01:00 and anything below it are accepted, since the frames run in away() may already
  // have used some of the last minute.
  EXPECT_THAT(text(window->textTimeDue), MatchesRegex("Next Reward In 00:0[01]:[0-9][0-9]"));

  away(Duration::minutes(1));
  EXPECT_EQ(logic->availableReward, 2);
  EXPECT_TRUE(windowShown()) << "the calendar opens by itself when the day comes";
  EXPECT_TRUE(shown(window->buttonClaim));
  EXPECT_EQ(stateOf(1), DailyRewardState::CLAIMED);
  EXPECT_EQ(stateOf(2), DailyRewardState::UNCLAIMED_AVAILABLE);
  EXPECT_EQ(text(window->textTimeDue), "Claim Reward!");
}

TEST_F(DailyRewardsTest, SevenDaysAwayShowEveryDayUnclaimedAgain) {
  open(claimed(5, Duration::days(7)));
  EXPECT_EQ(logic->availableReward, 1);
  EXPECT_EQ(stateOf(1), DailyRewardState::UNCLAIMED_AVAILABLE);
  // Days 2 to 5 had been claimed before the absence; they must show as unclaimed like the rest.
  // Day 1 is left out because it is the one on offer.
  for (int day = 2; day <= kCalendarDays; ++day) EXPECT_EQ(stateOf(day), DailyRewardState::UNCLAIMED_UNAVAILABLE) << day;
  // Every seventh day is drawn larger; the cells show the amounts.
  for (int day : {1, 7, 14}) {
    DailyRewardUI* cell = window->dailyRewardsUI.at(static_cast<size_t>(day - 1)).get();
    ASSERT_NE(cell, nullptr);
    // Compares two truth values: the larger sprite must be there on days 7 and 14 and must not be
    // there on day 1.
    EXPECT_EQ(cell->imageRewardBackground->sprite == cell->imageGreater, day % 7 == 0) << day;
    EXPECT_EQ(text(cell->textReward), day == 1 ? "50" : day == 7 ? "5" : "10");
  }
  tap(panelPart("Claim"));
  EXPECT_EQ(engine->prefs().getInt(keys::LastReward), 1) << "the claim overwrites the old day";
}

// The doubling button asks the scene's one advert manager ("AdManager") for
// its rewarded advert: the same placement as every advert, one usage event,
// and the finished advert counted once for the advert achievement.
TEST_F(DailyRewardsTest, TheAdvertManagerDoublesTheRewardOnlyWhenWatchedToTheEnd) {
  open(claimed(6, Duration::days(1)));  // day 7: 5 gems
  ASSERT_EQ(logic->availableReward, 7);
  const std::string adsCount = keys::achievementCount("Ads");
  // Both early endings run in the same engine. The second pass can tap the button again only
  // because the first left the reward unclaimed.
  for (AdvertResult early : {AdvertResult::Skipped, AdvertResult::Failed}) {
    SCOPED_TRACE(advertResultName(early));
    scripted().adverts().queueResult(early);
    tap(panelPart("ClaimDouble"));
    engine->runFrames(2);
    EXPECT_EQ(scripted().adverts().shown().back(), "rewardedVideo");
    EXPECT_EQ(gems(), 0) << "an advert closed early grants nothing";
    EXPECT_EQ(engine->prefs().getInt(keys::LastReward), 6);
    EXPECT_EQ(engine->prefs().getInt(adsCount), 0);
    EXPECT_EQ(logic->availableReward, 7) << "the reward stays to claim";
    EXPECT_TRUE(shown(window->buttonClaimDblAd));
    EXPECT_FALSE(shown(window->panelReward));
  }

  scripted().adverts().setReady(false);
  // Two adverts have been shown by now, so the check compares with this count and not with zero.
  const size_t asked = scripted().adverts().shown().size();
  tap(panelPart("ClaimDouble"));
  engine->runFrames(2);
  EXPECT_EQ(scripted().adverts().shown().size(), asked) << "no advert ready: nothing is shown";
  EXPECT_EQ(logic->availableReward, 7);

  scripted().adverts().setReady(true);
  scripted().adverts().queueResult(AdvertResult::Finished);
  tap(panelPart("ClaimDouble"));
  engine->runFrames(2);
  EXPECT_EQ(gems(), 10);
  EXPECT_EQ(text(window->textReward), "You got 10 Gems!");
  EXPECT_EQ(engine->prefs().getInt(keys::LastReward), 7);
  EXPECT_EQ(engine->prefs().getInt(adsCount), 1) << "the finished advert is counted once";
  // The four are the skipped, the failed, the not ready and the finished one. The event counts the
  // request, so the tap that showed no advert is included.
  EXPECT_EQ(engine->services().scripted()->stats().count("DblDailyRwrd"), 4u) << "one event per advert asked for";
  EXPECT_EQ(logic->availableReward, 0);
  EXPECT_FALSE(window->readyToClaim);
  EXPECT_FALSE(shown(window->buttonClaim));
}

// Without an advert manager in the scene the button offers nothing and loses nothing.
TEST_F(DailyRewardsTest, WithoutAnAdvertManagerTheDoublingButtonLogsAndKeepsTheReward) {
  open(claimed(6, Duration::days(1)));
  // An inactive object counts as missing when the button looks for the manager, which gives the
  // same result as a scene without one.
  engine->find("AdManager")->setActive(false);
  log::LogCapture logs;
  tap(panelPart("ClaimDouble"));
  engine->runFrames(2);
  EXPECT_TRUE(logs.contains("no advert manager on \"AdManager\"; the advert is not offered"));
  EXPECT_TRUE(scripted().adverts().shown().empty());
  EXPECT_EQ(logic->availableReward, 7);
  EXPECT_EQ(gems(), 0);
}

TEST_F(DailyRewardsTest, DoubledCoinsAndARewardWithoutAnAmount) {
  open(claimed(2, Duration::days(2)));  // day 3: 100 coins
  scripted().adverts().queueResult(AdvertResult::Finished);
  tap(panelPart("ClaimDouble"));
  engine->runFrames(2);
  EXPECT_EQ(coins(), 200);

  // The second open() brings a new engine with an empty wallet, so the 200 coins from above do not
  // reach the checks below.
  open(claimed(3, Duration::days(1)));
  // Index 3 is day 4, the day on offer after day 3. The entry is swapped after the scene has
  // opened, so the claim has to read the list when it pays. With an amount of 0 the text leaves
  // out the number and the wallet stays as it was, yet the day still counts as claimed.
  logic->rewards[3] = Reward{"Shuriken", 0, "art/ui/star.svg"};
  tap(panelPart("Claim"));
  EXPECT_EQ(text(window->textReward), "You got Shuriken!");
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(coins(), 0);
  EXPECT_EQ(engine->prefs().getInt(keys::LastReward), 4);
}

TEST_F(DailyRewardsTest, ClaimingTwiceIsRefusedAndStoresNothing) {
  open(claimed(1, Duration::hours(2)));
  const std::string before = engine->prefs().getString(keys::LastRewardTime);
  log::LogCapture log;
  // Called directly because the claim button is hidden while nothing is due; the logic has to
  // refuse by itself.
  logic->ClaimPrize();
  EXPECT_TRUE(log.contains("Error! The player is trying to claim the same reward twice."));
  EXPECT_EQ(engine->prefs().getString(keys::LastRewardTime), before);
  EXPECT_EQ(engine->prefs().getInt(keys::LastReward), 1);
  EXPECT_FALSE(shown(window->panelReward));
}

TEST_F(DailyRewardsTest, ItOpensByItselfOnlyAfterAPlayedLevelAndNotOverAChapterEnd) {
  struct Case {
    const char* name;
    int stars;
    int level;
    bool opens;
  };
  // The first case meets both conditions, and each of the others breaks one: no star on level 1,
  // or a current level of 10, where a chapter ends.
  const Case cases[] = {{"back from level 11", 3, 11, true},
                        {"level 1 not won yet", 0, 2, false},
                        {"back from level 10", 3, 10, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Stored s;
    s.levelOneStars = c.stars;
    s.currentLevel = c.level;
    open(s);
    EXPECT_EQ(windowShown(), c.opens);
    EXPECT_TRUE(shown(window->rewardUINotification)) << "the badge shows a waiting reward either way";
  }
  // Opened from the bottom bar, it offers the day as well.
  tap(screen->gameObject().transform().find("BottomBar/Calendar")->gameObject());
  EXPECT_TRUE(windowShown());
  EXPECT_EQ(screen->openWindowName(), "calendar");
  EXPECT_TRUE(shown(window->buttonClaim));
}

TEST_F(DailyRewardsTest, ADamagedOrFutureClaimTimeIsLoggedAndNeverHoldsThePlayerBack) {
  struct Case {
    const char* name;
    std::string raw;
    const char* logged;
  };
  // The last two are fixed times, so they lie in the future only while the scripted clock starts
  // before the earlier of them; a different start time means changing these strings. The second
  // case is a well-formed time refused just for its missing offset.
  const Case cases[] = {
      {"not a time", "yesterday", "does not read"},
      {"no offset", "2026-03-01T09:00:00.0000000", "does not read"},
      {"a year ahead", "2027-03-02T09:00:00.0000000+01:00", "lies in the future"},
      {"an hour ahead", "2026-03-02T10:00:00.0000000+01:00", "lies in the future"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Capturing starts before open() because the stored time is read, and the complaint logged,
    // while the scene opens.
    log::LogCapture log;
    Stored s;
    s.lastReward = 4;
    s.rawTime = c.raw;
    open(s);
    EXPECT_TRUE(log.contains("LastRewardTime")) << "the log names the key";
    EXPECT_TRUE(log.contains(c.logged));
    EXPECT_EQ(logic->availableReward, 5) << "the next day is offered";
    tap(panelPart("Claim"));
    EXPECT_EQ(gems(), 0);
    EXPECT_EQ(coins(), 150);
    EXPECT_TRUE(DateTime::parseIso8601(engine->prefs().getString(keys::LastRewardTime)))
        << "the claim writes a sound time in its place";
    EXPECT_EQ(logic->availableReward, 0);
  }
}

TEST_F(DailyRewardsTest, AStoredDayOutsideTheCalendarIsLoggedAndCountedSafely) {
  struct Case {
    int stored;
    int offered;
  };
  // One day above the 14 of the calendar and one below 1; both fall back to day 1.
  for (const Case& c : {Case{99, 1}, Case{-3, 1}}) {
    SCOPED_TRACE(c.stored);
    log::LogCapture log;
    open(claimed(c.stored, Duration::days(1)));
    EXPECT_TRUE(log.contains("outside the calendar"));
    EXPECT_EQ(logic->availableReward, c.offered);
  }
  log::LogCapture log;
  // The value still fits an int, so it is the calendar's own range check that turns it down and
  // leaves the debug time at zero. It is set after open(), hence the direct call to load it.
  engine->prefs().setInt(keys::DebugTime, 2'000'000'000);
  logic->LoadDebugTime();
  EXPECT_TRUE(log.contains("out of range"));
  EXPECT_EQ(logic->debugTime, Duration());
}

TEST_F(DailyRewardsTest, AClockTurnedBackOffersNothingUntilItReadsRight) {
  open(claimed(1, Duration::days(5)));
  ASSERT_EQ(logic->availableReward, 2);
  log::LogCapture log;
  // The claim is now 4 days old instead of 5, still between the 24 hours and the 7 days. Only a
  // comparison with the time seen before the absence can tell that the clock went back.
  away(-Duration::days(1));  // still days after the claim: the day count alone would offer day 2
  EXPECT_EQ(logic->availableReward, 0);
  EXPECT_FALSE(shown(window->buttonClaim));
  seconds(1);
  EXPECT_LE(log.count("the device clock was set back"), 3u) << "logged on each check, not on every frame";
  logic->ClaimPrize();
  EXPECT_EQ(engine->prefs().getInt(keys::LastReward), 1);
  // The extra minute takes the clock past the reading it had before it was turned back.
  away(Duration::days(1) + Duration::minutes(1));
  EXPECT_EQ(logic->availableReward, 2) << "once the clock reads right again the day waits as before";
  EXPECT_TRUE(shown(window->buttonClaim));
}

// Runs without the fixture: the component is added to bare objects, so the logic has to work with
// no scene and no calendar window.
TEST(DailyRewardsInstance, ASecondCalendarRemovesItselfAndTheFirstOutlivesASceneLoad) {
  auto engine = makeHeadlessEngine();
  GameObject* a = engine->createObject("First calendar");
  DailyRewards* first = a->addComponent<DailyRewards>();
  // Added before any frame has run; the calendar that was added first must be the one that stays.
  engine->createObject("Second calendar")->addComponent<DailyRewards>();
  engine->runFrames(2);
  EXPECT_EQ(DailyRewards::Instance(*engine), first);
  EXPECT_EQ(engine->find("Second calendar"), nullptr);
  EXPECT_EQ(first->availableReward, 1) << "an empty store: day 1";
  ASSERT_TRUE(engine->scenes().loadSceneNow("Title"));
  engine->runFrames(2);
  EXPECT_NE(engine->find("First calendar"), nullptr);
  EXPECT_EQ(DailyRewards::Instance(*engine), first);
}

// Needs no open(), as the formatting is a static function of the duration alone. Each part is
// padded to two digits, and hours are written even when they are zero.
TEST_F(DailyRewardsTest, TheCountdownShowsHoursMinutesAndSeconds) {
  EXPECT_EQ(DailyRewardsCore::GetFormattedTime(Duration::hours(5) + Duration::minutes(3) + Duration::seconds(7)),
            "05:03:07");
  EXPECT_EQ(DailyRewardsCore::GetFormattedTime(Duration::seconds(59)), "00:00:59");
}

}  // namespace
}  // namespace tarvolo::testkit
