// A defeat-the-enemies level played end to end through the level play scene
// "Main": three launches, as the game binary plays --shot, kill the enemy on
// the ground, the enemy on the stone slab and the patrolling enemy, and the
// level is won with two stars and its star record stored.
//
// The level is tests/assets/scenes/Level 49.json; its launches were found
// with tools/content/find_winning_shots.py (TARVOLO_ASSETS set to the same
// overlay of the game's assets) and keep winning under a small change of
// the drag. When the level or the pieces change, search again.
#include <gtest/gtest.h>

#include <vector>

#include "app/ScriptedShots.h"
#include "level/GameController.h"
#include "level/Map.h"
#include "level/UIManager.h"
#include "objects/Enemy.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"
#include "testkit/AssetOverlay.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

constexpr int kLevel = 49;

TEST(EnemyLevel, ThreeLaunchesDefeatEveryEnemyAndWinTheLevel) {
  testkit::AssetOverlay assets({"Level 49"});
  ASSERT_FALSE(assets.root().empty()) << assets.error();
  auto engine = testkit::makeHeadlessEngine({.seed = 1, .assetRoot = assets.root()});
  // Level 1 already completed, so the opening can be skipped.
  engine->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
  engine->prefs().setInt(keys::CurrentLvl, kLevel);
  engine->prefs().setInt(keys::CurrentWorld, 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));

  ShotDriver driver({{{-2.135f, -0.187f}, 0}, {{-2.014f, -0.733f}, 0}, {{-1.856f, -1.071f}, 0}});
  driver.setSkipIntro(true);
  auto step = [&] {
    driver.beforeFrame(*engine);
    engine->step(testkit::kFrame);
  };
  for (int i = 0; i < 30 && !(GameController::Instance(*engine) && GameController::Instance(*engine)->levelReady()); ++i) step();
  GameController* gc = GameController::Instance(*engine);
  ASSERT_NE(gc, nullptr);
  ASSERT_TRUE(gc->levelReady());
  ASSERT_EQ(gc->getMapScript()->levelGameMode, gameMode::MonsterDefeat);
  ASSERT_EQ(gc->EnemyAmount(), 3);
  ASSERT_EQ(engine->findObjectsOfType<Enemy>().size(), 3u) << "one objective per enemy";

  int frame = 0;
  for (; frame < 700 && !(gc->GameOver() && gc->EnemyAmount() <= 0); ++frame) step();
  ASSERT_TRUE(gc->GameOver()) << "not won after " << frame << " frames: " << gc->EnemyAmount() << " enemies left, "
                              << gc->lifeTotal << " ninjas left";
  EXPECT_EQ(gc->EnemyAmount(), 0);
  EXPECT_TRUE(engine->findObjectsOfType<Enemy>().empty());
  EXPECT_TRUE(driver.finished()) << "won before all launches were played";
  EXPECT_GT(gc->lifeTotal, 0);

  // The victory shows and the stars of two ninjas spent are stored.
  for (int i = 0; i < 900 && !gc->victoryShown(); ++i) step();
  EXPECT_TRUE(gc->victoryShown());
  for (int i = 0; i < 600 && engine->prefs().getInt(keys::levelStars(kLevel, keys::StarFamily::Regular)) == 0; ++i) step();
  EXPECT_EQ(UIManager::getStars(gc->ninjasUsed), 2);
  EXPECT_EQ(engine->prefs().getInt(keys::levelStars(kLevel, keys::StarFamily::Regular)), 2);
  EXPECT_GE(gc->scoreTotalThisLevel, 3 * static_cast<int>(Enemy::kDeathPoints));
}

}  // namespace
}  // namespace tarvolo
