// The Alien world's level scenes (world 998, "Level ND") as the game loads
// them: every piece in the camera's reach, a start that no pull, gravity
// zone or beam reaches, a deadly zone that holds the whole level below the
// sky; the world's own background in level play; and on the map
// LevelSelect998 every shipped level's marker opens that level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "level/GameController.h"
#include "levels/LevelSceneChecks.h"
#include "level/Map.h"
#include "objects/DeathZone.h"
#include "objects/GravityModifier.h"
#include "objects/Planet.h"
#include "platform/GameObject.h"
#include "platform/physics/Colliders.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"
#include "worldmap/WorldMapFixture.h"

namespace tarvolo::alien {
namespace {

constexpr int kWorld = 998;
constexpr int kMarkers = 30;              // the map's markers, 1 to 30

std::string sceneName(int level) { return "Level " + std::to_string(level) + "D"; }

bool shipped(int level) {
  return std::filesystem::exists(std::string(TARVOLO_ASSET_DIR) + "/scenes/" + sceneName(level) + ".json");
}

std::vector<int> shippedLevels() {
  std::vector<int> out;
  for (int n = 1; n <= kMarkers; ++n) {
    if (shipped(n)) out.push_back(n);
  }
  return out;
}

class AlienLevel : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine = testkit::makeHeadlessEngine();
    map = levelchecks::loadLevelScene(*engine, sceneName(GetParam()));
    ASSERT_NE(map, nullptr);
  }
  std::unique_ptr<Engine> engine;
  Map* map = nullptr;
};

TEST_P(AlienLevel, EveryPieceIsInTheCamerasReachOnTheWorldsOwnGround) {
  const int pieces = levelchecks::expectPiecesInTheCamerasReach(*engine, *map, [](const GameObject& o, const SpriteRenderer& sprite) {
    if (o.name().rfind("Ground", 0) == 0 || o.name().rfind("Wall", 0) == 0) {
      EXPECT_EQ(sprite.sprite.rfind("art/alien/", 0), 0u) << "ground and walls are the alien planet's own";
    }
  });
  EXPECT_GT(pieces, 10);
}

TEST_P(AlienLevel, NoPullZoneOrBeamReachesTheStartAndTheDeadlyZoneHoldsTheLevel) {
  levelchecks::expectAFreeStartInsideTheDeadlyZone(*engine, *map);
}

INSTANTIATE_TEST_SUITE_P(LevelsOfWorld998, AlienLevel, ::testing::ValuesIn(shippedLevels()),
                         [](const auto& info) { return "Level_" + std::to_string(info.param) + "D"; });

TEST(AlienDecor, LevelPlayShowsTheAlienBackgroundCoveringTheView) {
  auto engine = testkit::makeHeadlessEngine();
  engine->prefs().setInt(keys::CurrentWorld, kWorld);
  engine->prefs().setInt(keys::CurrentLvl, 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(5);
  levelchecks::expectTheBackgroundCoversTheView(*engine, "art/alien/background.svg");
}

// Every shipped level's marker asks for that level's window with its scene,
// and the window's play (the level stored, "Main" loaded as world 998) opens it.
class AlienMap : public testing::WorldMapTest {};

TEST_F(AlienMap, EveryShippedMarkerOpensItsLevel) {
  const std::vector<int> levels = shippedLevels();
  ASSERT_GE(levels.size(), 10u);
  EXPECT_EQ(levels.front(), 1);
  giveStars(1, kMarkers, 3, keys::StarFamily::Alien);  // every marker open
  prefs().setInt(keys::CurrentWorld, kWorld);
  openMap("LevelSelect998");
  for (int n : levels) {
    SCOPED_TRACE("marker " + std::to_string(n));
    MapLevel* m = marker(n);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->IsLocked);
    screen->calls.clear();
    map->TeleportToLevelInternal(n, false);
    ASSERT_TRUE(runUntil([&] { return screen->last("openLevelDetails") != nullptr; }, 2));
    const auto* call = screen->last("openLevelDetails");
    EXPECT_EQ(call->number, n);
    EXPECT_EQ(call->sceneName, sceneName(n));
    screen->windowOpen = false;
  }

  for (int n : levels) {
    SCOPED_TRACE("level " + std::to_string(n));
    auto game = testkit::makeHeadlessEngine();
    game->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
    game->prefs().setInt(keys::CurrentWorld, kWorld);
    game->prefs().setInt(keys::CurrentLvl, n);
    ASSERT_TRUE(game->scenes().loadSceneNow("Main"));
    GameController* gc = nullptr;
    for (int i = 0; i < 30 && !(gc && gc->levelReady()); ++i) {
      game->step(testkit::kFrame);
      gc = GameController::Instance(*game);
    }
    ASSERT_TRUE(gc && gc->levelReady());
    EXPECT_EQ(gc->levelSceneName(), sceneName(n));
    EXPECT_EQ(gc->lifeTotal, 5);
  }
}

}  // namespace
}  // namespace tarvolo::alien
