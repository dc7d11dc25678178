// The level's camera limit by map size, the objective layout switch, and the
// screen shake.
#include <gtest/gtest.h>

#include "level/Map.h"
#include "level/ScreenShake.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Checks how Map turns its size setting into a camera limit and switches between the two objective
// layouts, and how ScreenShake moves a camera and brings it back. Each test builds bare objects in
// a headless engine, sets their public fields and steps frames by hand. The shake tests share a
// fixture that rests the camera at (3, 1), so displacement is measured from that point.
TEST(MapTest, CameraLimitFollowsTheMapSize) {
  auto engine = testkit::makeHeadlessEngine();
  auto* map = engine->createObject("Map")->addComponent<Map>();
  struct Case { int size; float stored; float expected; };
  // Sizes 0 to 3 give a fixed limit whatever is stored; 7 has none of its own and falls back to
  // the stored 12.5.
  for (Case c : {Case{0, 99, 14}, Case{1, 99, 25}, Case{2, 1, 35}, Case{3, 1, 40}, Case{7, 12.5f, 12.5f}}) {
    map->levelMapSize = static_cast<mapSize>(c.size);
    map->maxPositionOfCamera = c.stored;
    EXPECT_FLOAT_EQ(map->returnMaxCamPos(), c.expected) << "size " << c.size;
  }
}

TEST(MapTest, GoalLevelsCountOneAndShowTheirModesObjectives) {
  for (int ngp : {0, 1}) {
    auto engine = testkit::makeHeadlessEngine();
    engine->prefs().setInt(keys::NewGamePlus, ngp);
    GameObject* normal = engine->createObject("Objective");
    GameObject* plus = engine->createObject("NewGamePlus");
    auto* map = engine->createObject("Map")->addComponent<Map>();
    map->levelGameMode = gameMode::GetTheScore;
    map->enemyAmount = 4;
    engine->step(testkit::kFrame);
    EXPECT_EQ(map->enemyAmount, 1);
    EXPECT_EQ(normal->activeSelf(), ngp == 0);
    EXPECT_EQ(plus->activeSelf(), ngp == 1);
  }
}

struct ShakeFixture : ::testing::Test {
  // Members initialise in declaration order, so the engine must stay above the camera and the
  // camera above the shake.
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  GameObject* camera = engine->createObject("Camera");
  ScreenShake* shake = camera->addComponent<ScreenShake>();
  void SetUp() override {
    camera->transform().setPosition({3, 1});
    engine->step(testkit::kFrame);
  }
};

TEST_F(ShakeFixture, IdleShakeNeverMovesTheCamera) {
  for (int i = 0; i < 120; ++i) {
    engine->step(testkit::kFrame);
    ASSERT_EQ(camera->transform().position(), (Vec2{3, 1}));
  }
}

TEST_F(ShakeFixture, ShakeJoltsThenReturnsEvenWhenReplacedMidway) {
  shake->shakeScreen(0.05f, 0.5f);
  bool moved = false;
  for (int i = 0; i < 12; ++i) {
    engine->step(testkit::kFrame);
    Vec2 d = camera->transform().position() - Vec2{3, 1};
    if (d.length() > 1e-4f) {
      moved = true;
      EXPECT_NEAR(d.length(), 0.05f, 1e-4) << "a jolt is one step of ShakeAmount along one axis";
    }
  }
  EXPECT_TRUE(moved);
  // A new, stronger request replaces the running one.
  shake->shakeScreen(0.1f, 1.0f);
  // Read before another frame runs: the new request sets the timer at once and does not add to the
  // time left.
  EXPECT_FLOAT_EQ(shake->ShakeTimer, 1.0f);
  engine->runFrames(120);
  EXPECT_LE(shake->ShakeTimer, 0);
  engine->runFrames(12);
  Vec2 p = camera->transform().position();
  EXPECT_NEAR(p.x, 3, 1e-4);
  EXPECT_NEAR(p.y, 1, 1e-4) << "no jolt is left behind";
}

}  // namespace
}  // namespace tarvolo
