// The level controller: which level scene it opens, the ninja supply, the
// objective counter, the dot pool and a level that cannot be played.
#include <gtest/gtest.h>

#include "level/GameController.h"
#include "level/Map.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Drives a GameController on its own object, without the "Main" scene, and checks what it reads,
// counts and decides. open() stores the level and world, creates the controller and runs the
// frames in which the level scene opens; the tests then set counters directly and call the
// controller's methods. The gc pointer belongs to an object of the current engine, so a test that
// replaces the engine must call open() again before using it.
struct ControllerFixture : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  GameController* gc = nullptr;

  // A bare controller in a fresh scene, for level `level` of `world`.
  void open(int level, int world = 1, bool withDots = false) {
    // The level and world have to be stored before the frames below run, because the controller
    // picks its scene from them.
    engine->prefs().setInt(keys::CurrentLvl, level);
    engine->prefs().setInt(keys::CurrentWorld, world);
    GameObject* o = engine->createObject("GameController");
    gc = o->addComponent<GameController>();
    if (withDots) {
      GameObject* dots = engine->createObject("Dots");
      // The parent and the dot template are set before the first frame, so they are in place when
      // the controller starts and builds its pool.
      gc->dotsParent = dots;
      gc->trajectoryPointPrefeb = engine->findTemplate("ninja/TrajectoryDot");
    }
    engine->runFrames(3);  // start, then the level scene opens
  }
};

TEST(LevelSceneName, FollowsTheWorld) {
  EXPECT_EQ(GameController::levelSceneName(7, 3), "Level 7");
  EXPECT_EQ(GameController::levelSceneName(7, 999), "Level 7C");
  EXPECT_EQ(GameController::levelSceneName(7, 998), "Level 7D");
}

TEST_F(ControllerFixture, OpensTheLevelSceneAndReadsItsMap) {
  open(2);
  EXPECT_EQ(gc->levelSceneName(), "Level 2");
  ASSERT_TRUE(gc->levelReady());
  EXPECT_EQ(gc->getMapScript()->levelGameMode, gameMode::GetTheScore);
  EXPECT_FLOAT_EQ(gc->GetMaxPositionOfCamera(), 14);
  EXPECT_EQ(gc->EnemyAmount(), 1);
  EXPECT_EQ(engine->prefs().getInt(keys::personalBest(2, keys::PersonalBest::NinjaLost)), 5)
      << "a level not yet completed starts its best-ninjas record at 5";
}

TEST_F(ControllerFixture, NinjasAreUnlimitedInTheFirstThreeLevels) {
  struct Case { int level; int livesAfter; };
  // One ninja is spent in each case: level 3 stays at 5 lives while level 4 drops to 4, yet
  // ninjasUsed counts it in both.
  for (Case c : {Case{3, 5}, Case{4, 4}}) {
    SCOPED_TRACE(c.level);
    // A fresh engine for each case keeps the first controller and its stored values out of the
    // second.
    engine = testkit::makeHeadlessEngine();
    open(c.level);
    gc->UpdateLifeTotal();
    EXPECT_EQ(gc->lifeTotal, c.livesAfter);
    EXPECT_EQ(gc->ninjasUsed, 1);
  }
}

TEST_F(ControllerFixture, LastNinjaLosesOnlyWhileTheObjectiveIsOpen) {
  open(4);
  gc->enemyAmount = 0;
  gc->lifeTotal = 1;
  gc->UpdateLifeTotal();
  EXPECT_FALSE(gc->GameOver()) << "the objective was already met";

  // Clears the flag so that the loss below can only come from the second call, where two
  // objectives are still open.
  gc->setGameOver(false);
  gc->enemyAmount = 2;
  gc->lifeTotal = 1;
  gc->UpdateLifeTotal();
  EXPECT_TRUE(gc->GameOver());
}

TEST_F(ControllerFixture, ObjectiveCounterWinsOnceAndThenOnlyCounts) {
  open(1);
  gc->enemyAmount = 2;
  // The count goes 2, 1, 0, -1 over the three calls; only the step to 0 ends the level and raises
  // the two stored timers.
  gc->UpdateEnemyAmount();
  EXPECT_FALSE(gc->GameOver());
  gc->UpdateEnemyAmount();
  EXPECT_TRUE(gc->GameOver());
  EXPECT_EQ(engine->prefs().getInt(keys::RateMyGameTimer), 1);
  EXPECT_EQ(engine->prefs().getInt(keys::VisitShopTimer), 1);
  gc->UpdateEnemyAmount();
  EXPECT_EQ(gc->enemyAmount, -1);
  EXPECT_EQ(engine->prefs().getInt(keys::RateMyGameTimer), 1) << "nothing else changes past zero";
}

TEST_F(ControllerFixture, DotPoolShrinksAlongTheArc) {
  open(1, 2, true);
  ASSERT_EQ(gc->trajectoryPoints.size(), 30u);
  const float base = engine->findTemplate("ninja/TrajectoryDot")->transform().localScale().x;
  EXPECT_FLOAT_EQ(gc->trajectoryPoints[0]->transform().localScale().x, base);
  // Dot i is scaled by 1 - i/30, so dot 10 has two thirds of the template's size.
  EXPECT_FLOAT_EQ(gc->trajectoryPoints[10]->transform().localScale().x, base * (1 - 10 / 30.0f));
  EXPECT_FLOAT_EQ(gc->trajectoryPoints[29]->transform().localScale().x, 0) << "the last dot is 1/30 of the size: hidden";
  EXPECT_EQ(gc->trajectoryPoints[3]->getComponent<SpriteRenderer>()->color, Color::white()) << "light dots in world 2";
  for (auto& d : gc->trajectoryPoints) EXPECT_FALSE(d->activeSelf());

  // The velocity (3, 4) has speed 5 and direction (0.6, 0.8). At t = 0.13 that gives x = 0.39 and
  // y = 0.52 - 0.083 = 0.437, the last term being the fall under gravity.
  gc->SetTrajectoryPoints({0, 0}, {3, 4});
  EXPECT_TRUE(gc->trajectoryPoints[5]->activeSelf());
  Vec2 p = gc->trajectoryPoints[1]->transform().position();  // t = 0.13
  EXPECT_NEAR(p.x, 5 * 0.13f * 0.6f, 1e-4);
  EXPECT_NEAR(p.y, 5 * 0.13f * 0.8f - 0.5f * 9.81f * 0.13f * 0.13f, 1e-4);
  gc->HideDots();
  EXPECT_FALSE(gc->trajectoryPoints[5]->activeSelf());
}

TEST_F(ControllerFixture, AMissingLevelOrMapLeavesTheLevelIdle) {
  // The capture must exist before open(), since the message is logged while the level scene is
  // being opened.
  log::LogCapture logs;
  open(77);
  engine->runFrames(30);
  EXPECT_FALSE(gc->levelReady());
  EXPECT_TRUE(logs.contains("Level scene 'Level 77' could not be opened"));
  EXPECT_FLOAT_EQ(gc->GetMaxPositionOfCamera(), 0);
  gc->UpdateLifeTotal();  // still safe to call
  EXPECT_EQ(gc->ninjasUsed, 1);
}

TEST(LevelWithoutMap, IsLoggedAndLeftIdle) {
  std::string here = __FILE__;
  // The asset root is the "assets" folder beside this test's "level" folder, found by cutting the
  // source path at its last "/level/"; the path therefore needs forward slashes.
  auto engine = testkit::makeHeadlessEngine({.seed = 1, .assetRoot = here.substr(0, here.rfind("/level/")) + "/assets"});
  engine->prefs().setInt(keys::CurrentLvl, 5);
  log::LogCapture logs;
  auto* gc = engine->createObject("GameController")->addComponent<GameController>();
  engine->runFrames(10);
  // Finding this object tells a scene that opened without a map apart from one that failed to
  // open, which would also leave levelReady() false.
  EXPECT_NE(engine->find("NotTheMap"), nullptr) << "the level scene itself opened";
  EXPECT_FALSE(gc->levelReady());
  EXPECT_TRUE(logs.contains("Level scene 'Level 5' has no object tagged \"Map\"; the level stays idle"));
  engine->runFrames(60);  // and nothing falls over later
}

}  // namespace
}  // namespace tarvolo
