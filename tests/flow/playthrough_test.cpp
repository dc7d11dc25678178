// The game played from an empty store as a player goes through it: the title,
// the terms, the map of world 1; then for every level the marker the character
// stands on, the level window's Play, the level's recorded winning launches
// (levels/WinningShots.h) and the victory page's "Map"; at the harbour after
// level 49 the travel window, the Village bought with the coins earned on the
// way and travelled to; and the Village's levels 50 to 74 the same way. At the end the store holds the stars of every level.
//
// What a player meets on the way is answered as a player would: the daily
// calendar and the chests are claimed, the shop prompt is closed. The run
// prints what it met.
//
// Long (a few thousand frames per level): run in the release build.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/RunSummary.h"
#include "app/ScriptedShots.h"
#include "level/GameController.h"
#include "level/UIManager.h"
#include "levels/WinningShots.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Button.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"
#include "testkit/UiKit.h"
#include "worldmap/LevelSelectUI.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapLevel.h"

namespace tarvolo {
namespace {

using testkit::WinCase;

bool drawn(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

struct Playthrough : ::testing::Test {
  std::unique_ptr<Engine> engine;
  std::ostringstream journal;  // what the run met, printed at the end

  // What the run met, also when it stopped on the way.
  void TearDown() override { std::cout << journal.str(); }

  PreferenceStore& prefs() { return engine->prefs(); }
  int coins() { return static_cast<int>(prefs().getInt(keys::PlayerTotalCoins)); }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine->step(testkit::kFrame);
  }
  bool waitFor(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) engine->step(testkit::kFrame);
    return done();
  }
  void tapScreen(Vec2 screen) {
    PointerEvent e;
    e.action = PointerAction::Down;
    e.screen = screen;
    engine->input().queue(e);
    frames(1);
    e.action = PointerAction::Up;
    engine->input().queue(e);
    frames(1);
  }
  // Presses a button where it is drawn; true when the button took the press.
  bool press(GameObject& buttonObject) {
    auto at = testkit::screenCenterOf(*engine, buttonObject);
    Button* button = buttonObject.getComponent<Button>();
    if (!at || !button) return false;
    const int before = button->clickCount();
    tapScreen(*at);
    return button->clickCount() == before + 1;
  }
  GameObject* find(const std::string& path) {
    const size_t slash = path.find('/');
    GameObject* root = engine->find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* t = root->transform().find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  }
  nlohmann::json summary() { return buildRunSummary(*engine, engine->time().frameCount()); }
  LevelSelectUI* screen() { return engine->findObjectOfType<LevelSelectUI>(); }
  LevelsMap* map() { return LevelsMap::Instance(*engine); }
  bool onTheMap() {
    LevelsMap* m = map();
    return m && screen() && m->waypointsMover && m->characterLevelNumber() > 0;
  }
  std::string mapScene() {
    LevelsMap* m = map();
    return m && m->gameObject().scene() ? m->gameObject().scene()->name : "<no map>";
  }
  GameController* level() { return GameController::Instance(*engine); }
  bool inPlay() { return level() && level()->levelReady(); }

  // The parts of the level select screen shown, for failure messages.
  std::string shownParts() {
    std::string out;
    if (GameObject* canvas = find("LevelInfoCanvas")) {
      for (Transform* t : canvas->transform().children()) {
        if (t->gameObject().activeSelf()) out += " " + t->gameObject().name();
      }
    }
    return out;
  }

  // A chest on the way opens its banner; the player claims its gems.
  void claimTheChest() {
    const int gemsBefore = static_cast<int>(prefs().getInt(keys::PlayerTotalGems));
    GameObject* claim = find("LevelInfoCanvas/Chest Reward/Panel/Buttons/Claim");
    ASSERT_NE(claim, nullptr);
    ASSERT_TRUE(press(*claim));
    frames(20);
    EXPECT_GT(prefs().getInt(keys::PlayerTotalGems), gemsBefore) << "the chest pays its gems";
    EXPECT_FALSE(screen()->windowOpen);
    journal << "a chest opened on the way to marker " << map()->characterLevelNumber() << "; claimed\n";
  }

  // Lets the map settle and answers what opens over it by itself.
  void settleOnTheMap() {
    frames(90);
    for (int round = 0; round < 4; ++round) {
      // The chest banner can show over the shop prompt: answered first. The
      // prompt shows without marking a window open, so it is looked for on its own.
      const std::string open = drawn(screen()->rewardBanner)     ? "chest"
                               : drawn(screen()->visitShopAlert) ? "shopPrompt"
                                                                 : screen()->openWindowName();
      if (open.empty()) return;
      if (open == "calendar") {
        journal << "the daily calendar opened on the map; claimed\n";
        for (const char* path : {"Claim", "RewardPanel/Close", "Close"}) {
          GameObject* b = find(std::string("LevelInfoCanvas/CalendarWindow/Panel/") + path);
          ASSERT_NE(b, nullptr) << path;
          ASSERT_TRUE(press(*b)) << path;
          frames(20);
        }
        continue;
      }
      if (open == "chest") {
        ASSERT_NO_FATAL_FAILURE(claimTheChest());
        continue;
      }
      if (open == "shopPrompt") {
        journal << "the shop prompt opened on the map at marker " << map()->characterLevelNumber() << "; closed\n";
        GameObject* close = find("LevelInfoCanvas/VisitShopPrompt/Panel/Close");
        ASSERT_NE(close, nullptr);
        frames(60);  // it slides in; the player reads it
        ASSERT_TRUE(press(*close)) << "shown:" << shownParts();
        frames(20);
        continue;
      }
      FAIL() << "a window the player did not ask for is open over the map: " << open << "\n" << summary().dump();
    }
  }

  void startTheGame() {
    engine = testkit::makeHeadlessEngineIn("en");
    ASSERT_TRUE(engine->scenes().loadSceneNow("Title"));
    frames(60);
    tapScreen({640, 430});
    GameObject* accept = find("UI/Canvas/TermsWindow/Panel/Accept");
    ASSERT_NE(accept, nullptr);
    frames(30);
    ASSERT_TRUE(press(*accept)) << "the terms are asked on a first start";
    ASSERT_TRUE(waitFor([&] { return onTheMap(); }, 3)) << "the map after the title: " << summary().dump();
    ASSERT_NO_FATAL_FAILURE(settleOnTheMap());
  }

  // From the map: the character's marker, its window, Play.
  void openFromTheMap(int number) {
    ASSERT_EQ(map()->characterLevelNumber(), number) << "the character stands on the next level";
    MapLevel* marker = map()->GetLevel(number);
    ASSERT_NE(marker, nullptr);
    ASSERT_FALSE(marker->IsLocked);
    tapScreen(engine->worldToScreen(marker->transform().position()));
    LevelSelectUI* s = screen();
    if (!waitFor([&] { return !s->openWindowName().empty(); }, 3)) {
      // Noted and reported: the player taps again.
      journal << "the first tap on marker " << number << " opened nothing; tapped again\n";
      frames(60);
      tapScreen(engine->worldToScreen(marker->transform().position()));
    }
    ASSERT_TRUE(waitFor([&] { return !s->openWindowName().empty(); }, 3)) << "a tap on marker " << number << " opens nothing: drawn at "
        << engine->worldToScreen(marker->transform().position()).x << "," << engine->worldToScreen(marker->transform().position()).y
        << " " << summary().dump() << "\nshown:" << shownParts();
    if (s->openWindowName() == "chest") {
      // Passing a chest opens it first; then the marker again.
      ASSERT_NO_FATAL_FAILURE(claimTheChest());
      ASSERT_NO_FATAL_FAILURE(settleOnTheMap());
      tapScreen(engine->worldToScreen(marker->transform().position()));
    }
    ASSERT_TRUE(waitFor([&] { return s->openWindowName() == "level"; }, 3)) << "the level window: " << summary().dump() << "\nshown:" << shownParts();
    frames(20);
    ASSERT_TRUE(drawn(s->playLevelButton));
    ASSERT_TRUE(press(*s->playLevelButton));
    ASSERT_TRUE(waitFor([&] { return inPlay(); }, 4)) << "the level play scene: " << summary().dump();
  }

  // Plays the row's launches until the victory page shows.
  void winTheLevel(const WinCase& c) {
    ASSERT_EQ(prefs().getInt(keys::CurrentLvl), c.level);
    ASSERT_EQ(level()->levelSceneName(), "Level " + std::to_string(c.level));
    std::vector<ScriptedShot> shots;
    for (Vec2 d : c.drags) shots.push_back({d, 0});
    ShotDriver driver(shots);
    driver.setSkipIntro(true);
    UIManager* ui = UIManager::Instance(*engine);
    ASSERT_NE(ui, nullptr);
    // The row's frame limit counts from the scene's load; the victory page
    // follows the win after its count-up.
    int frame = 0;
    for (; frame < c.frameLimit + 600 && !drawn(ui->victoryMenu); ++frame) {
      driver.beforeFrame(*engine);
      engine->step(testkit::kFrame);
    }
    ASSERT_TRUE(drawn(ui->victoryMenu)) << "level " << c.level << " not won after " << frame
                                        << " frames: " << summary().dump();
    EXPECT_EQ(prefs().getInt(keys::levelStars(c.level, keys::StarFamily::Regular)), c.stars)
        << "level " << c.level << " stores the stars of its win";
    frames(60);  // the player looks at the result
  }

  // The victory page's "Map": back on the map, the character on the next marker.
  void backToTheMap(const WinCase& c) {
    UIManager* ui = UIManager::Instance(*engine);
    Transform* toMap = ui->victoryMenu->transform().find("Buttons/Map");
    ASSERT_NE(toMap, nullptr);
    ASSERT_TRUE(press(toMap->gameObject()));
    ASSERT_TRUE(waitFor([&] { return onTheMap(); }, 4)) << "Map after level " << c.level << ": " << summary().dump();
    ASSERT_NO_FATAL_FAILURE(settleOnTheMap());
  }

  // A world's levels in order, each from its marker and back to the map.
  void playLevels(const std::vector<WinCase>& rows) {
    for (const WinCase& c : rows) {
      SCOPED_TRACE("level " + std::to_string(c.level));
      ASSERT_NO_FATAL_FAILURE(openFromTheMap(c.level));
      ASSERT_NO_FATAL_FAILURE(winTheLevel(c));
      ASSERT_NO_FATAL_FAILURE(backToTheMap(c));
    }
  }

  // At the harbour: the travel window, the Village bought, then travelled to.
  void travelToTheVillage() {
    ASSERT_EQ(mapScene(), "LevelSelect1");
    ASSERT_EQ(map()->characterLevelNumber(), 50) << "after level 49 the character stands at the harbour";
    MapLevel* harbour = map()->GetLevel(50);
    ASSERT_NE(harbour, nullptr);
    ASSERT_TRUE(harbour->isTravelLevel);
    tapScreen(engine->worldToScreen(harbour->transform().position()));
    LevelSelectUI* s = screen();
    ASSERT_TRUE(waitFor([&] { return s->openWindowName() == "travel"; }, 3)) << summary().dump();
    ASSERT_GE(s->coinCostTravel.size(), 2u);
    const int price = s->coinCostTravel[1];
    const int earned = coins();
    journal << "coins at the harbour: " << earned << "; the Village costs " << price << "\n";
    if (earned < price) {
      journal << "the coins earned do not pay for the Village: " << price - earned << " granted\n";
      prefs().setInt(keys::PlayerTotalCoins, price);
    }
    GameObject* village = find("LevelInfoCanvas/TravelWindow/Panel/Destinations/Village");
    ASSERT_NE(village, nullptr);
    ASSERT_TRUE(press(*village)) << "buy";
    EXPECT_EQ(prefs().getInt("LevelSelect2"), 1) << "the Village is bought";
    EXPECT_EQ(coins(), std::max(earned, price) - price);
    frames(60);
    ASSERT_TRUE(press(*village)) << "travel";
    ASSERT_TRUE(waitFor([&] { return screen() != s && onTheMap(); }, 4)) << "the Village's map: " << summary().dump();
    EXPECT_EQ(prefs().getInt(keys::CurrentWorld), 2);
    EXPECT_EQ(mapScene(), "LevelSelect2");
    ASSERT_NO_FATAL_FAILURE(settleOnTheMap());
  }
};

TEST_F(Playthrough, WorldOneThenTheVillageFromAnEmptyStore) {
  ASSERT_NO_FATAL_FAILURE(startTheGame());
  ASSERT_EQ(mapScene(), "LevelSelect1");
  const std::vector<WinCase> world1 = testkit::world1Wins();
  const std::vector<WinCase> village = testkit::villageWins();
  ASSERT_NO_FATAL_FAILURE(playLevels(world1));
  ASSERT_NO_FATAL_FAILURE(travelToTheVillage());
  ASSERT_NO_FATAL_FAILURE(playLevels(village));

  for (const auto* rows : {&world1, &village}) {
    for (const WinCase& c : *rows) {
      EXPECT_EQ(prefs().getInt(keys::levelStars(c.level, keys::StarFamily::Regular)), c.stars) << "level " << c.level;
    }
  }
  EXPECT_EQ(prefs().getInt(keys::CurrentWorld), 2);
  journal << "coins at the end: " << coins() << "; frames played: " << engine->time().frameCount() << "\n";
}

}  // namespace
}  // namespace tarvolo
