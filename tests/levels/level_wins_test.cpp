// Every shipped level of the regular worlds and the Alien world can be won: a fixed list of launches, played as the
// game binary plays --shot (press on the ninja, drag, release, as soon as the
// ninja can be aimed), through the level play scene "Main", wins it.
//
// The launches of world 1 and the Village are in levels/WinningShots.h (the
// playthrough plays them too); the Mountain's are below. When a level's layout
// changes, search again with tools/content/find_winning_shots.py and update
// its row.
#include <gtest/gtest.h>

#include <vector>

#include "app/ScriptedShots.h"
#include "collectibles/MasterCoinHolder.h"
#include "level/GameController.h"
#include "level/Map.h"
#include "level/UIManager.h"
#include "levels/WinningShots.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

using testkit::WinCase;

class LevelWin : public ::testing::TestWithParam<WinCase> {};

TEST_P(LevelWin, TheLaunchesWinTheLevel) {
  const WinCase& c = GetParam();
  auto engine = testkit::makeHeadlessEngine();
  // Level 1 already completed, so the opening can be skipped as a returning
  // player does (a first play shows it whole).
  engine->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
  engine->prefs().setInt(keys::CurrentLvl, c.level);
  engine->prefs().setInt(keys::CurrentWorld, c.world);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));

  std::vector<ScriptedShot> shots;
  for (Vec2 d : c.drags) shots.push_back({d, 0});
  ShotDriver driver(shots);
  driver.setSkipIntro(true);

  auto won = [](GameController* gc) { return gc && gc->GameOver() && gc->EnemyAmount() <= 0; };
  int frame = 0;
  for (; frame < c.frameLimit && !won(GameController::Instance(*engine)); ++frame) {
    driver.beforeFrame(*engine);
    engine->step(testkit::kFrame);
  }
  GameController* gc = GameController::Instance(*engine);
  ASSERT_NE(gc, nullptr);
  const Map* map = gc->getMapScript();
  ASSERT_NE(map, nullptr);
  EXPECT_TRUE(won(gc)) << "not won after " << frame << " frames: score " << gc->scoreTotalThisLevel << " of "
                       << map->scoreToReach << ", " << gc->lifeTotal << " ninjas left";
  EXPECT_TRUE(driver.finished()) << "won before all launches were played: the list is longer than needed";
  EXPECT_GE(gc->scoreTotalThisLevel, map->scoreToReach);
  EXPECT_GT(gc->lifeTotal, 0);
  EXPECT_EQ(UIManager::getStars(gc->ninjasUsed), c.stars);
  if (c.coins > 0) {
    // The winning flight flies on after the win: a coin beyond the scroll or
    // the last ring is taken a moment later, as the game's run summary counts.
    for (int i = 0; i < 60; ++i) engine->step(testkit::kFrame);
    GameObject* holder = engine->find("CoinsHolder");
    ASSERT_NE(holder, nullptr) << "the level has no coin holder";
    auto* coins = holder->getComponent<MasterCoinHolder>();
    ASSERT_NE(coins, nullptr);
    EXPECT_EQ(coins->coinsCollectedThisInstance(), c.coins);
  }
}

INSTANTIATE_TEST_SUITE_P(LevelsOfWorld1, LevelWin, ::testing::ValuesIn(testkit::world1Wins()),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                           return "Level_" + std::to_string(info.param.level);
                         });

// The Mountain (world 3): found in a release build from the grid of coarse
// launches of tools/content/difficulty_table.py and checked to win still
// with the angle 2 degrees off and 3% more or less power, or searched with
// tools/content/find_winning_shots.py --world 3.
std::vector<WinCase> mountainWins() {
  std::vector<WinCase> rows = {
      WinCase{100, {{-1.5f, 0.0f}}, 780, 3, 0},
      WinCase{101, {{-1.5f, 0.0f}, {-1.5f, 0.0f}}, 1260, 2, 0},
      WinCase{102, {{-1.5f, 0.0f}}, 780, 3, 0},
      WinCase{103, {{-1.439f, -1.439f}, {-1.439f, -1.439f}}, 1260, 3, 4},
      WinCase{104, {{-1.439f, -1.439f}}, 780, 3, 5},
      WinCase{105, {{-1.763f, -1.018f}}, 780, 3, 1},
      WinCase{106, {{-1.018f, -1.763f}, {-1.018f, -1.763f}}, 1260, 3, 5},
      WinCase{107, {{-1.018f, -1.763f}, {-1.018f, -1.763f}}, 1260, 3, 2},
      WinCase{108, {{-1.018f, -1.763f}, {-1.018f, -1.763f}}, 1260, 3, 5},
      WinCase{109, {{-1.439f, -1.439f}}, 780, 3, 5},
      WinCase{110, {{-0.536f, -1.515f}, {-1.295f, -1.571f}, {-1.092f, -1.589f}}, 1740, 1, 5},
      WinCase{111, {{-1.439f, -1.439f}}, 780, 3, 4},
      WinCase{112, {{-1.449f, -0.388f}, {-1.449f, -0.388f}, {-1.449f, -0.388f}, {-1.449f, -0.388f}}, 2220, 1, 3},
      WinCase{113, {{-1.5f, 0.0f}, {-1.5f, 0.0f}, {-1.5f, 0.0f}, {-1.5f, 0.0f}, {-1.5f, 0.0f}}, 2700, 1, 0},
      WinCase{114, {{-1.299f, -0.75f}, {-1.299f, -0.75f}, {-1.299f, -0.75f}}, 1740, 1, 1},
      WinCase{115, {{-2.143f, 0.0f}, {-2.07f, -0.555f}, {-2.028f, 0.177f}}, 1740, 1, 0},
      WinCase{116, {{-1.439f, -1.439f}}, 780, 3, 5},
      WinCase{117, {{-1.439f, -1.439f}}, 780, 3, 5},
      WinCase{118, {{-1.439f, -1.439f}}, 780, 3, 5},
      WinCase{119, {{-1.018f, -1.763f}}, 780, 3, 5},
      WinCase{120, {{-1.439f, -1.439f}}, 780, 3, 3},
      WinCase{121, {{-1.567f, -1.461f}}, 780, 3, 5},
      WinCase{122, {{-1.439f, -1.439f}, {-1.439f, -1.439f}, {-1.439f, -1.439f}}, 1740, 3, 2},
      WinCase{123, {{-1.136f, -1.136f}, {-1.899f, -0.335f}, {-1.364f, -1.364f}, {-1.714f, 0.0f}}, 2220, 1, 5},
      WinCase{124, {{-1.018f, -1.763f}, {-1.018f, -1.763f}, {-1.018f, -1.763f}, {-1.018f, -1.763f}, {-1.018f, -1.763f}}, 2700, 1, 2},
  };
  for (WinCase& c : rows) c.world = 3;
  return rows;
}

INSTANTIATE_TEST_SUITE_P(LevelsOfWorld3, LevelWin, ::testing::ValuesIn(mountainWins()),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                           return "Level_" + std::to_string(info.param.level);
                         });

// Tech City (world code 999, "Level NC"): found in a release build from the
// grid of coarse launches of tools/content/difficulty_table.py and checked to
// win still with the angle 2 degrees off and 3% more or less power, or
// searched with tools/content/find_winning_shots.py --world 999.
std::vector<WinCase> cyberWins() {
  std::vector<WinCase> rows = {
      WinCase{1, {{-1.061f, -1.061f}}, 780, 3, 1},
      WinCase{2, {{-1.5f, 0.0f}, {-1.5f, 0.0f}, {-1.5f, 0.0f}}, 1740, 1, 0},
      WinCase{3, {{-1.439f, -1.439f}}, 780, 3, 2},
      WinCase{4, {{-1.439f, -1.439f}}, 780, 3, 5},
      WinCase{5, {{-1.7f, -1.304f}}, 780, 3, 5},
      WinCase{6, {{-1.763f, -1.018f}}, 780, 3, 1},
      WinCase{7, {{-1.439f, -1.439f}}, 780, 3, 5},
      WinCase{8, {{-1.018f, -1.763f}, {-1.018f, -1.763f}, {-1.018f, -1.763f}, {-1.018f, -1.763f}, {-1.018f, -1.763f}}, 2700, 1, 2},
      WinCase{9, {{-1.039f, -1.8f}, {-1.039f, -1.8f}}, 1260, 3, 2},
      WinCase{10, {{-1.966f, -0.527f}, {-1.966f, -0.527f}, {-1.966f, -0.527f}, {-1.966f, -0.527f}, {-1.966f, -0.527f}}, 2700, 1, 0},
  };
  for (WinCase& c : rows) c.world = keys::kCyberWorld;
  return rows;
}

INSTANTIATE_TEST_SUITE_P(LevelsOfTechCity, LevelWin, ::testing::ValuesIn(cyberWins()),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                           return "Level_" + std::to_string(info.param.level) + "C";
                         });

INSTANTIATE_TEST_SUITE_P(LevelsOfWorld2, LevelWin, ::testing::ValuesIn(testkit::villageWins()),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                           return "Level_" + std::to_string(info.param.level);
                         });

// The Alien world (998, levels "1D" on): found in a release build with
// tools/content/find_winning_shots.py --world 998 (or from the grid of
// coarse launches of tools/content/difficulty_table.py) and checked to win
// still with the last drag turned half a degree or stretched a hundredth of
// the band either way.
std::vector<WinCase> alienWins() {
  std::vector<WinCase> rows = {
      WinCase{1, {{-1.863f, 0.499f}}, 700, 3, 0},
      WinCase{2, {{-2.135f, -0.187f}, {-1.552f, 0.416f}}, 800, 3, 1},
      WinCase{3, {{-1.755f, -1.229f}}, 300, 3, 4},
      WinCase{4, {{-1.807f, -1.151f}}, 300, 3, 3},
      WinCase{5, {{-1.229f, -1.755f}}, 300, 3, 5},
      WinCase{6, {{-1.061f, -1.061f}, {-1.061f, -1.061f}, {-1.061f, -1.061f}, {-1.136f, -1.136f}}, 2100, 1, 4},
      WinCase{7, {{-1.559f, -1.309f}}, 300, 3, 5},
      WinCase{8, {{-0.527f, -1.966f}, {-0.527f, -1.966f}, {-0.527f, -1.966f}, {-0.527f, -1.966f}}, 2100, 1, 2},
      WinCase{9, {{-1.439f, -1.439f}, {-1.439f, -1.439f}, {-1.439f, -1.439f}}, 1600, 3, 2},
      WinCase{10, {{-1.018f, -1.763f}, {-1.018f, -1.763f}, {-1.018f, -1.763f}}, 1600, 2, 5},
      WinCase{11, {{-1.515f, -1.515f}, {-0.906f, -1.942f}}, 700, 3, 4},
      WinCase{12, {{-1.515f, -1.515f}}, 300, 3, 5},
      WinCase{13, {{-1.763f, -1.018f}, {-1.763f, -1.018f}, {-1.763f, -1.018f}, {-1.656f, 0.444f}}, 900, 3, 2},
  };
  for (WinCase& c : rows) c.world = 998;
  return rows;
}

INSTANTIATE_TEST_SUITE_P(LevelsOfWorld998, LevelWin, ::testing::ValuesIn(alienWins()),
                         [](const ::testing::TestParamInfo<WinCase>& info) {
                           return "Level_" + std::to_string(info.param.level) + "D";
                         });

}  // namespace
}  // namespace tarvolo
