// The rewarded adverts as the player meets them: the heart on the level
// select's no-hearts window, the continue and the skip on the level's defeat
// pages, the chest's and the daily calendar's adverts asked for through
// AdvertOffers, and the level select's gem offer with its count per run. An
// advert that is closed early, fails or is not ready grants nothing.
#include <gtest/gtest.h>

#include "frontend/AdManager.h"
#include "frontend/AdPopUp.h"
#include "frontend/HouseAdvertOverlay.h"
#include "frontend/PlatformOverlays.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/text/Text.h"
#include "progress/AchievementCounter.h"
#include "progress/AdvertOffers.h"
#include "level/ScreensFixture.h"
#include "worldmap/LevelSelectFixture.h"
#include "testkit/LabelFit.h"

namespace tarvolo {
namespace {

using testkit::LevelSelectFixture;
using testkit::ScreensFixture;

// The keys this test file reads straight from the store. The first one comes out as
// "AdsAchievementCount", the text the test of counts below zero expects in the log.
const std::string kAdsCount = keys::achievementCount("Ads");
const std::string kAdsReady = keys::achievementReady("Ads");

// Stand-ins for the achievement controller and the daily calendar's logic,
// which implement the interfaces the advert manager looks for.
class AdvertAchievementsProbe : public Component, public AchievementCounter {
 public:
  // Counts the one call the tests care about. The other two overrides are empty, so a call to them
  // leaves no trace here.
  int readyChecks = 0;
  void addValuesAndCheckAchievements(AchievementType, int) override {}
  void checkAdAchievement() override {}
  void checkAchievementsReady() override { ++readyChecks; }
};
TARVOLO_COMPONENT(AdvertAchievementsProbe);

class DoubledDailyProbe : public Component, public DoubledDailyClaim {
 public:
  int claims = 0;
  void ClaimPrizeAfterWatchAd() override { ++claims; }
};
TARVOLO_COMPONENT(DoubledDailyProbe);

// Runs the level select on scripted services: a test queues how the next advert ends, asks for it,
// then reads hearts, gems, counts and statistics. With nothing queued the advert finishes, so the
// tests mostly queue a result for the other endings.
struct AdvertsOnTheLevelSelect : LevelSelectFixture {
  ScriptedAdverts& ads() { return engine->services().scripted()->adverts(); }
  ScriptedStats& stats() { return engine->services().scripted()->stats(); }
  // The level select opened again (as after a level), with this level last played.
  void reopen(int level) {
    // Stored before the load, because the level select that opens next is the one that has to see
    // this level.
    engine->prefs().setInt(keys::CurrentLvl, level);
    ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
    seconds(0.5f);  // the offer has grown in
    // The load replaced the old level select, so the fixture's pointer is looked up again before a
    // test uses it.
    screen = engine->findObjectOfType<LevelSelectUI>();
    ASSERT_NE(screen, nullptr);
  }
  GameObject& offer() {
    GameObject* popUp = engine->find("AdPopUp");
    EXPECT_NE(popUp, nullptr);
    Transform* t = popUp ? popUp->transform().find("Offer") : nullptr;
    EXPECT_NE(t, nullptr);
    return t ? t->gameObject() : *popUp;
  }
  // Finds a part by its path below the offer. When the part is missing the failure is recorded and
  // the offer itself is returned, so the caller still holds a valid reference.
  GameObject& inOffer(const std::string& path) {
    Transform* t = offer().transform().find(path);
    EXPECT_NE(t, nullptr) << path;
    return t ? t->gameObject() : offer();
  }
  // Opens the no-hearts window each time, so a test can call it twice in a row. The first frame
  // lets the window show before its button is tapped.
  void askForAHeart() {
    screen->openNoLivesRestriction();
    engine->runFrames(1);
    tap(part("NoHearts/Panel/AdHeart"));
    engine->runFrames(2);  // the advert closes in a later frame
  }
};

TEST_F(AdvertsOnTheLevelSelect, FinishedHeartAdvertAddsAHeartAndReadiesTheAdvertAchievement) {
  // Starts with no hearts, so the heart totals below equal the number of adverts paid out.
  open(0);
  // The probe stands in for the level select's own achievement manager.
  if (GameObject* real = engine->find("AchievementManager")) engine->destroyImmediate(real);
  AdvertAchievementsProbe* achievements =
      engine->createObject("AchievementManager")->addComponent<AdvertAchievementsProbe>();
  EXPECT_EQ(ads().initialisations(), std::vector<std::string>{"tarvolo"}) << "started once, test mode off";
  // Starting at 1 puts the two adverts on either side of the limit: the first makes 2 and readies
  // nothing, the second makes 3, sets the ready key and asks for one check.
  engine->prefs().setInt(kAdsCount, 1);
  askForAHeart();
  EXPECT_EQ(hearts(), 1);
  EXPECT_EQ(engine->prefs().getInt(kAdsCount), 2);
  EXPECT_EQ(engine->prefs().getInt(kAdsReady), 0) << "two adverts are not yet the achievement";
  EXPECT_EQ(achievements->readyChecks, 0);

  askForAHeart();  // the count goes from 2 to 3
  EXPECT_EQ(hearts(), 2);
  EXPECT_EQ(engine->prefs().getInt(kAdsCount), 3);
  EXPECT_EQ(engine->prefs().getInt(kAdsReady), 1);
  EXPECT_EQ(achievements->readyChecks, 1);
  EXPECT_EQ(stats().count("GetHeartAdMainMenu_"), 2u);
  EXPECT_EQ(ads().shown(), (std::vector<std::string>{"rewardedVideo", "rewardedVideo"}));
}

// In the last case a finished result is queued but the advert is not ready. Nothing is shown, so
// the queued result must not pay a heart either.
TEST_F(AdvertsOnTheLevelSelect, HeartAdvertNotWatchedToTheEndGrantsNothing) {
  struct Case { const char* name; bool ready; AdvertResult result; size_t shown; };
  for (Case c : {Case{"skipped", true, AdvertResult::Skipped, 1}, Case{"failed", true, AdvertResult::Failed, 1},
                 Case{"not ready", false, AdvertResult::Finished, 0}}) {
    SCOPED_TRACE(c.name);
    // Opened anew for each case, since the expected hearts, count and adverts shown all start from
    // zero.
    open(0);
    ads().setReady(c.ready);
    ads().queueResult(c.result);
    askForAHeart();
    EXPECT_EQ(hearts(), 0);
    EXPECT_EQ(engine->prefs().getInt(kAdsCount), 0);
    EXPECT_EQ(ads().shown().size(), c.shown);
    EXPECT_TRUE(part("NoHearts").activeSelf()) << "the player keeps the page they are on";
  }
}

TEST_F(AdvertsOnTheLevelSelect, ChestAdvertPaysFourGemsOnlyWhenFinished) {
  open(3, 10);
  // A bare object under the chest banner's name is enough here: the test only watches whether the
  // finished advert switches it off.
  GameObject* chest = engine->createObject("Chest Reward");
  AdvertOffers* offers = findAdvertOffers(*engine);
  ASSERT_NE(offers, nullptr);

  // The queued result is used up by the first request. The second request finds nothing queued and
  // finishes, which takes the gems from 10 to 14.
  ads().queueResult(AdvertResult::Skipped);
  offers->showDblChestAd();
  engine->runFrames(2);
  EXPECT_EQ(gems(), 10);
  EXPECT_TRUE(chest->activeSelf());

  offers->showDblChestAd();
  engine->runFrames(2);
  EXPECT_EQ(gems(), 14);
  EXPECT_FALSE(chest->activeSelf());
  // Two adverts were asked for but one was finished. The achievement count rises for the finished
  // one alone, while the statistic below counts both requests.
  EXPECT_EQ(engine->prefs().getInt(kAdsCount), 1);
  Transform* amount = engine->find("GetAnyGems")->transform().find("Panel/Amount");
  ASSERT_NE(amount, nullptr);
  EXPECT_EQ(amount->gameObject().getComponent<Text>()->text, "+ 4");
  EXPECT_EQ(stats().count("DblChestRwrd"), 2u);
}

TEST_F(AdvertsOnTheLevelSelect, DailyAdvertClaimsTheDoubledRewardOnlyWhenFinished) {
  open();
  // The probe stands in for the level select's own calendar.
  if (GameObject* real = engine->find("Daily Rewards Landscape")) engine->destroyImmediate(real);
  DoubledDailyProbe* daily = engine->createObject("Daily Rewards Landscape")->addComponent<DoubledDailyProbe>();
  AdvertOffers* offers = findAdvertOffers(*engine);
  ASSERT_NE(offers, nullptr);
  // The first request fails and must leave the claims at 0; the second has no queued result,
  // finishes and claims once.
  ads().queueResult(AdvertResult::Failed);
  offers->showAdForDblDailyRwrd();
  engine->runFrames(2);
  EXPECT_EQ(daily->claims, 0);
  offers->showAdForDblDailyRwrd();
  engine->runFrames(2);
  EXPECT_EQ(daily->claims, 1);
  EXPECT_EQ(engine->prefs().getInt(kAdsCount), 1);
  EXPECT_EQ(stats().count("DblDailyRwrd"), 2u);
}

TEST_F(AdvertsOnTheLevelSelect, GemOfferShowsFromLevelSixteenWhileFewerThanThreeWereClosed) {
  struct Case { int level, viewed; bool shown; };
  // The pairs sit on both limits: level 15 is too early and 16 is enough, 2 closed offers still
  // allow another and 3 do not. Level 30 with 3 closed shows that a high level does not lift the
  // limit.
  for (Case c : {Case{15, 0, false}, Case{1, 0, false}, Case{16, 0, true}, Case{16, 2, true}, Case{30, 3, false}}) {
    SCOPED_TRACE(testing::Message() << "level " << c.level << ", viewed " << c.viewed);
    open();
    // Written between the two openings, so the reopened level select starts with this count.
    engine->prefs().setInt(keys::AdPopUpViewedToday, c.viewed);
    reopen(c.level);
    EXPECT_EQ(offer().activeInHierarchy(), c.shown);
  }
}

TEST_F(AdvertsOnTheLevelSelect, ThreeClosedOffersEndTheOfferForTheRun) {
  open(3, 0);
  // A skipped advert pays nothing and leaves the offer up; the cross and a
  // finished advert close it and count one.
  reopen(20);
  // The skipped advert must leave three things as they were: the gems, the offer on the screen and
  // the count of closed offers.
  ads().queueResult(AdvertResult::Skipped);
  tap(inOffer("Watch"));
  engine->runFrames(2);
  EXPECT_EQ(gems(), 0);
  EXPECT_TRUE(offer().activeInHierarchy());
  EXPECT_EQ(engine->prefs().getInt(keys::AdPopUpViewedToday), 0);

  tap(inOffer("Close"));
  engine->runFrames(1);
  EXPECT_FALSE(offer().activeInHierarchy());
  EXPECT_EQ(engine->prefs().getInt(keys::AdPopUpViewedToday), 1);
  EXPECT_EQ(gems(), 0);

  // Starts at 2 because the cross has already counted one. Each finished advert then adds one, so
  // the stored count equals `run` after each pass.
  for (int run = 2; run <= 3; ++run) {
    SCOPED_TRACE(run);
    reopen(20);
    ASSERT_TRUE(offer().activeInHierarchy());
    tap(inOffer("Watch"));
    engine->runFrames(2);
    EXPECT_FALSE(offer().activeInHierarchy());
    EXPECT_EQ(engine->prefs().getInt(keys::AdPopUpViewedToday), run);
  }
  // Two finished adverts at 2 gems each. The statistic is 3 because it also counts the skipped
  // one, and the cross adds to neither the gems nor the advert count.
  EXPECT_EQ(gems(), 4);
  EXPECT_EQ(engine->prefs().getInt(kAdsCount), 2);
  EXPECT_EQ(stats().count("PopUpAdView"), 3u);
  reopen(20);
  EXPECT_FALSE(offer().activeInHierarchy()) << "three offers closed in this run";
}

TEST_F(AdvertsOnTheLevelSelect, CountsStoredBelowZeroAreLoggedAndReadAsZero) {
  open(0);
  engine->prefs().setInt(kAdsCount, -7);
  engine->prefs().setInt(keys::AdPopUpViewedToday, -4);
  // Has to exist before the level select is reopened, since the line about the offer's count is
  // logged during that opening.
  log::LogCapture captured;
  reopen(20);
  EXPECT_TRUE(offer().activeInHierarchy());
  EXPECT_TRUE(captured.contains("\"AdPopUpViewedToday\" holds -4")) << "a clear line names the key";
  // The bad value is replaced in the store and not just treated as zero while reading.
  EXPECT_EQ(engine->prefs().getInt(keys::AdPopUpViewedToday), 0);
  askForAHeart();
  EXPECT_EQ(hearts(), 1) << "the heart is not lost to the bad count";
  // The count of -7 is taken as 0 and then raised by one for the finished advert; adding to the
  // stored value would have given -6.
  EXPECT_EQ(engine->prefs().getInt(kAdsCount), 1);
  EXPECT_TRUE(captured.contains("\"AdsAchievementCount\" holds -7"));
}

// The desktop's own house advert behind the no-hearts window's button: closed
// before its countdown ends it pays nothing, watched to the end one heart.
TEST(HouseAdvertForAHeart, ClosedEarlyGrantsNothingWatchedToTheEndAHeart) {
  testkit::TempDir dir;
  DesktopServicesConfig desktop;
  desktop.language = "en";
  desktop.statsPath = dir.file("stats.jsonl");
  // Short enough to watch to the end in a test: 2 seconds are 120 frames at 60 frames a second.
  desktop.houseAdvertSeconds = 2.0;
  EngineConfig config;
  config.services = makeDesktopServices(desktop);
  auto engine = std::make_unique<Engine>(std::move(config));
  PlatformOverlays* overlays = engine->createObject("PlatformOverlays")->addComponent<PlatformOverlays>();
  ASSERT_NE(overlays->advertOverlay(), nullptr);
  engine->prefs().setInt(keys::FirstTimePlay, 1);
  engine->prefs().setInt(keys::PlayerLives, 0);
  ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
  engine->runFrames(4);
  auto* screen = engine->findObjectOfType<LevelSelectUI>();
  ASSERT_NE(screen, nullptr);
  screen->levelHeartsCounter->setNewSavedTime();
  // Set to zero again after the scene has loaded and the counter's time was renewed, so the hearts
  // expected below count from a known start.
  engine->prefs().setInt(keys::PlayerLives, 0);
  // A little over one second of frames, after which the advert must be ready to show.
  engine->runFrames(62);
  ASSERT_TRUE(engine->services().adverts().isReady(AdManager::kPlacement)) << "started by the advert manager";
  screen->openNoLivesRestriction();
  engine->runFrames(2);
  testkit::ScreenPointer pointer(*engine);
  // An ASSERT inside the lambda leaves only the lambda, so each call is wrapped in
  // ASSERT_NO_FATAL_FAILURE to stop the test as well.
  const auto tapAt = [&](GameObject& o) {
    auto at = testkit::screenCenterOf(*engine, o);
    ASSERT_TRUE(at.has_value()) << o.name() << " is not on screen";
    pointer.tap(*at);
  };
  GameObject& watch = screen->gameObject().transform().find("NoHearts/Panel/AdHeart")->gameObject();
  GameObject& close = overlays->advertOverlay()->transform().find("Panel/Card/Close")->gameObject();

  ASSERT_NO_FATAL_FAILURE(tapAt(watch));
  ASSERT_TRUE(overlays->advertOverlay()->showing());
  // Half a second, well inside the 2 second countdown, so this close comes too early to earn the
  // heart.
  engine->runFrames(30);
  ASSERT_NO_FATAL_FAILURE(tapAt(close));
  engine->runFrames(2);
  EXPECT_FALSE(overlays->advertOverlay()->showing());
  EXPECT_EQ(engine->prefs().getInt(keys::PlayerLives), 0);
  EXPECT_EQ(engine->prefs().getInt(kAdsCount), 0);

  ASSERT_NO_FATAL_FAILURE(tapAt(watch));
  // The whole countdown of 120 frames and two more, enough for the advert to close by itself and
  // its result to arrive.
  engine->runFrames(2 * 60 + 2);
  EXPECT_FALSE(overlays->advertOverlay()->showing());
  EXPECT_EQ(engine->prefs().getInt(keys::PlayerLives), 1);
  EXPECT_EQ(engine->prefs().getInt(kAdsCount), 1);
}

// The no-hearts window with its advert and the gem offer, in every language
// of the translation tables, on a 1280x720 and on a phone-shaped screen.
TEST(AdvertOffersInEveryLanguage, LabelsStayInsideTheirBoxes) {
  for (const char* language : {"en", "fr", "de", "es"}) {
    for (auto [width, height] : {std::pair{1280, 720}, std::pair{1170, 540}}) {
      SCOPED_TRACE(testing::Message() << language << " " << width << "x" << height);
      auto engine = testkit::makeHeadlessEngineIn(language);
      engine->setLogicalSize(width, height);
      engine->prefs().setInt(keys::FirstTimePlay, 1);
      // Level 20 is past the offer's first level, 16, and the hearts are at 0, so the offer and
      // the no-hearts window can both be measured in one pass.
      engine->prefs().setInt(keys::CurrentLvl, 20);
      engine->prefs().setInt(keys::PlayerLives, 0);
      ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
      engine->runFrames(40);
      auto* screen = engine->findObjectOfType<LevelSelectUI>();
      ASSERT_NE(screen, nullptr);
      screen->openNoLivesRestriction();
      engine->runFrames(2);
      GameObject* noHearts = screen->noLivesRestriction.get();
      GameObject* popUp = engine->find("AdPopUp");
      ASSERT_TRUE(noHearts && popUp);
      // Climbs from the label through its parents, and counts an object as being under itself. It
      // keeps labels from the rest of the screen out of the measurement.
      const auto under = [](const GameObject& o, const GameObject& top) {
        for (const Transform* t = &o.transform(); t; t = t->parent()) {
          if (&t->gameObject() == &top) return true;
        }
        return false;
      };
      // Filled by the helper. Without the lower bound checked at the end, a filter that matched no
      // label would let the test pass with nothing measured.
      int checked = 0;
      ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, [&](const GameObject& label) {
        return under(label, *noHearts) || under(label, *popUp);
      }));
      EXPECT_GE(checked, 7) << "the window's and the offer's labels were measured";
    }
  }
}

// The in-level requests, on the defeat pages of "Main".
struct AdvertsInTheLevel : ScreensFixture {
  ScriptedAdverts& ads() { return engine->services().scripted()->adverts(); }
  // Puts the level into defeat by hand, without playing it: the game over state, the defeat page
  // and the skip offer on it.
  void lose() {
    gc->setGameOver(true);
    ui->gameOverMenu->setActive(true);
    ui->skipLvAdOption->setActive(true);
  }
  // The level's advert event "Lv6" carrying 1 under `key`.
  bool reported(const std::string& name, const std::string& key) {
    // Goes on past an event with the right name but without the key, since one level may report
    // several events under the same name.
    for (const StatEvent& e : engine->services().scripted()->stats().events()) {
      auto it = e.data.find(key);
      if (e.name == name && it != e.data.end() && it->second == StatValue{std::int64_t{1}}) return true;
    }
    return false;
  }
};

TEST_F(AdvertsInTheLevel, FinishedSkipAdvertStoresOneStarAndReturnsToTheMap) {
  open(6, 1);
  lose();
  tap(ui->skipLvAdOption);
  engine->runFrames(2);
  EXPECT_EQ(engine->prefs().getInt(keys::levelStars(6, keys::StarFamily::Regular)), 1);
  EXPECT_EQ(hearts(), 1) << "a skip inside a level is no level select heart";
  EXPECT_TRUE(reported("Lv6", "SkipLvAd_"));
  seconds(2.0f);
  expectOnTheLevelSelect();
}

TEST_F(AdvertsInTheLevel, ContinueAfterASkipAdvertClosedEarlyStillContinues) {
  open(6, 1);
  lose();
  // Applies to the skip advert alone. The continue advert asked for afterwards has nothing queued
  // and finishes.
  ads().queueResult(AdvertResult::Skipped);
  tap(ui->skipLvAdOption);
  engine->runFrames(2);
  ASSERT_TRUE(gc->GameOver());
  tap(child(ui->gameOverMenu, "Videos/AdLifeOption"));
  engine->runFrames(2);
  EXPECT_FALSE(gc->GameOver()) << "the level goes on";
  EXPECT_EQ(hearts(), 2);
  // The abandoned skip request must not stick: if it did, the finished continue advert would be
  // taken for a skip and store a star.
  EXPECT_EQ(engine->prefs().getInt(keys::levelStars(6, keys::StarFamily::Regular)), 0) << "not skipped";
  EXPECT_TRUE(reported("Lv6", "GetHeartLvAd_"));
}

TEST_F(AdvertsInTheLevel, NoHeartsPageOffersTheContinueForAnAdvert) {
  // Starts with 0 hearts, so the 1 expected below is the heart the advert paid.
  open(6, 0);
  gc->setGameOver(true);
  ui->restrictPlay->setActive(true);
  tap(child(ui->restrictPlay, "Offers/AdLifeOption"));
  engine->runFrames(2);
  EXPECT_FALSE(gc->GameOver());
  EXPECT_EQ(hearts(), 1);
  EXPECT_FALSE(ui->restrictPlay->activeSelf());
}

TEST_F(AdvertsInTheLevel, AdvertClosingAfterItsSceneHasGoneGrantsNothing) {
  open(6, 1);
  lose();
  AdManager* manager = engine->find("AdManager")->getComponent<AdManager>();
  ASSERT_NE(manager, nullptr);
  manager->showAdForHeartInLevel();  // what the button does; the advert closes in the next frame
  // Makes sure the result is still waiting when the scene is replaced; had it already arrived, the
  // test would prove nothing.
  ASSERT_EQ(ads().undelivered(), 1u);
  ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
  engine->runFrames(2);
  // Still the one heart the level was opened with; a late payment would make it 2.
  EXPECT_EQ(hearts(), 1);
  EXPECT_EQ(engine->prefs().getInt(kAdsCount), 0);
}

}  // namespace
}  // namespace tarvolo
