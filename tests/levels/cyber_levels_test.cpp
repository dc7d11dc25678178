// Tech City's level scenes (world code 999, "Level 1C" on) as the game loads
// them: every piece in the camera's reach, a start that no beam reaches, a
// deadly zone that holds the whole level below the sky, buttons that drive
// the pieces they name; the city's own background in level play; and on the
// map LevelSelect999 every shipped level's marker opens that level.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "worldmap/WorldMapFixture.h"
#include "level/GameController.h"
#include "levels/LevelSceneChecks.h"
#include "level/Map.h"
#include "objects/ButtonOnOff.h"
#include "objects/DeathZone.h"
#include "objects/IcanUseButton.h"
#include "platform/GameObject.h"
#include "platform/physics/Colliders.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"
#include "testkit/UiTaps.h"
#include "testkit/Testkit.h"
#include "worldmap/LevelSelectFixture.h"

namespace tarvolo::cyber {
namespace {

constexpr int kFirst = 1, kLast = 10;     // the shipped levels, "Level 1C" to "Level 10C"

std::string sceneOf(int level) { return GameController::levelSceneName(level, keys::kCyberWorld); }

class CyberLevel : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    engine = testkit::makeHeadlessEngine();
    map = levelchecks::loadLevelScene(*engine, sceneOf(GetParam()));
    ASSERT_NE(map, nullptr);
  }
  std::unique_ptr<Engine> engine;
  Map* map = nullptr;
};

TEST_P(CyberLevel, EveryPieceIsInTheCamerasReachOnTheCitysOwnGround) {
  int cityGround = 0;
  const int pieces = levelchecks::expectPiecesInTheCamerasReach(*engine, *map, [&](const GameObject&, const SpriteRenderer& sprite) {
    if (sprite.sprite.rfind("art/cyber/", 0) == 0) ++cityGround;
  });
  EXPECT_GT(pieces, 10);
  EXPECT_GE(cityGround, 3) << "the ground and the walls are the city's";
}

TEST_P(CyberLevel, NoBeamReachesTheStartAndTheDeadlyZoneHoldsTheLevel) {
  levelchecks::expectAFreeStartInsideTheDeadlyZone(*engine, *map);
}

TEST_P(CyberLevel, EveryButtonDrivesThePiecesItNames) { levelchecks::expectEveryButtonDrivesThePiecesItNames(*engine); }

INSTANTIATE_TEST_SUITE_P(LevelsOfTechCity, CyberLevel, ::testing::Range(kFirst, kLast + 1),
                         [](const auto& info) { return "Level_" + std::to_string(info.param) + "C"; });

// ------------------------------------------------------------------ background

TEST(CyberDecor, LevelPlayShowsTheCitysBackgroundCoveringTheView) {
  auto engine = testkit::makeHeadlessEngine();
  engine->prefs().setInt(keys::CurrentWorld, keys::kCyberWorld);
  engine->prefs().setInt(keys::CurrentLvl, kFirst);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(5);
  GameController* gc = GameController::Instance(*engine);
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->levelSceneName(), "Level 1C");
  levelchecks::expectTheBackgroundCoversTheView(*engine, "art/cyber/background.svg");
}

// ------------------------------------------------------------------ the map

bool shipped(int level) {
  return std::filesystem::exists(std::string(TARVOLO_ASSET_DIR) + "/scenes/" + sceneOf(level) + ".json");
}

class CyberMap : public testing::WorldMapTest {};

TEST_F(CyberMap, EveryShippedMarkerOpensItsLevelAndTheRestStayClosed) {
  giveStars(1, 29, 3, keys::StarFamily::Cyber);
  prefs().setInt(keys::CurrentWorld, keys::kCyberWorld);
  prefs().setInt(keys::CurrentLvl, kFirst);
  openMap("LevelSelect999");
  int opened = 0;
  for (int n = 1; n <= 30; ++n) {
    SCOPED_TRACE("level " + std::to_string(n));
    MapLevel* m = marker(n);
    ASSERT_NE(m, nullptr);
    screen->calls.clear();
    map->TeleportToLevelInternal(n, false);
    if (!shipped(n)) {
      EXPECT_EQ(m->SceneName, "") << "a marker names a level still to come";
      continue;
    }
    ASSERT_TRUE(runUntil([&] { return screen->last("openLevelDetails") != nullptr; }, 2));
    const auto* call = screen->last("openLevelDetails");
    EXPECT_EQ(call->number, n);
    EXPECT_EQ(call->sceneName, sceneOf(n));
    screen->windowOpen = false;
    ++opened;
  }
  EXPECT_EQ(opened, kLast - kFirst + 1);
}

// A tap on a marker of the real level select, then its play button, opens the level.
class CyberFromTheMap : public testkit::LevelSelectFixture, public ::testing::WithParamInterface<int> {};

TEST_P(CyberFromTheMap, TappingTheMarkerAndPlayOpensTheLevel) {
  const int n = GetParam();
  beforeLoad = [n](PreferenceStore& p) {
    for (int l = 1; l < n; ++l) p.setInt(keys::levelStars(l, keys::StarFamily::Cyber), 3);
    p.setInt(keys::CyberPunkPackBought, 1);
    p.setInt(keys::CurrentWorld, keys::kCyberWorld);
    p.setInt(keys::CurrentLvl, n);
  };
  open();
  closeTheCalendarIfOpen();
  ASSERT_FALSE(screen->isWindowOpen());
  GameController* gc = playFromTheMarker(n);
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->levelSceneName(), sceneOf(n));
  engine->runFrames(4);
  EXPECT_TRUE(gc->levelReady());
}

INSTANTIATE_TEST_SUITE_P(FirstAndLast, CyberFromTheMap, ::testing::Values(kFirst, kLast));

}  // namespace
}  // namespace tarvolo::cyber
