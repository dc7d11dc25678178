// The Mountain's level scenes (world 3, levels 100 on) as the game loads
// them: every piece in the camera's reach, a start that no pull, gravity
// zone or beam reaches, a deadly zone that holds the whole level below the
// sky; the world's own background in level play; and on the map
// LevelSelect3 every shipped level's marker opens that level, with its stars
// and coin tally.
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
#include "objects/GravityModifier.h"
#include "objects/IcanUseButton.h"
#include "objects/Planet.h"
#include "platform/GameObject.h"
#include "platform/physics/Colliders.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "testkit/UiTaps.h"
#include "testkit/Testkit.h"
#include "worldmap/LevelSelectFixture.h"

namespace tarvolo::mountain {
namespace {

// The scenes are checked from two sides. MountainLevel loads each one alone and leaves the judging
// to the shared levelchecks helpers, while the map tests start at a marker and follow it to the
// level. MountainMap moves the character directly and reads the calls its screen recorded;
// MountainFromTheMap plays three sample levels through to a ready GameController. Wherever
// progress matters, it is written to the preferences before the scene loads.
constexpr int kFirst = 100, kLast = 124;

class MountainLevel : public ::testing::TestWithParam<int> {
 protected:
  // A failed ASSERT here keeps gtest from running the test body, which is why the bodies
  // dereference map without a check.
  void SetUp() override {
    engine = testkit::makeHeadlessEngine();
    map = levelchecks::loadLevelScene(*engine, "Level " + std::to_string(GetParam()));
    ASSERT_NE(map, nullptr);
  }
  std::unique_ptr<Engine> engine;
  Map* map = nullptr;
};

// The floor of 11 keeps a nearly empty scene from passing merely because there was little to
// check.
TEST_P(MountainLevel, EveryPieceIsInTheCamerasReach) { EXPECT_GT(levelchecks::expectPiecesInTheCamerasReach(*engine, *map), 10); }

TEST_P(MountainLevel, NoPullZoneOrBeamReachesTheStartAndTheDeadlyZoneHoldsTheLevel) {
  levelchecks::expectAFreeStartInsideTheDeadlyZone(*engine, *map);
}

TEST_P(MountainLevel, EveryButtonDrivesThePiecesItNames) { levelchecks::expectEveryButtonDrivesThePiecesItNames(*engine); }

// Range leaves out its end, so the + 1 brings level 124 in. The names use an underscore because
// gtest rejects spaces in them.
INSTANTIATE_TEST_SUITE_P(LevelsOfWorld3, MountainLevel, ::testing::Range(kFirst, kLast + 1),
                         [](const auto& info) { return "Level_" + std::to_string(info.param); });

// ------------------------------------------------------------------ background

TEST(MountainDecor, LevelPlayShowsTheMountainsBackgroundCoveringTheView) {
  auto engine = testkit::makeHeadlessEngine();
  engine->prefs().setInt(keys::CurrentWorld, 3);
  engine->prefs().setInt(keys::CurrentLvl, kFirst);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(5);
  levelchecks::expectTheBackgroundCoversTheView(*engine, "art/world3/background.svg");
}

// ------------------------------------------------------------------ the map

bool shipped(int level) {
  return std::filesystem::exists(std::string(TARVOLO_ASSET_DIR) + "/scenes/Level " + std::to_string(level) + ".json");
}

class MountainMap : public testing::WorldMapTest {};

TEST_F(MountainMap, EveryShippedMountainMarkerOpensItsLevelWithItsStarsAndCoins) {
  giveStars(1, kLast - 1);
  // Written after giveStars, so that level 107 ends up with exactly 2 stars whatever the general
  // fill gave it.
  prefs().setInt(keys::levelStars(kFirst + 7, keys::StarFamily::Regular), 2);
  prefs().setInt(keys::totalCoins(kFirst + 7, 3), 4);
  prefs().setInt(keys::CurrentWorld, 3);
  prefs().setInt(keys::CurrentLvl, kFirst - 1);
  openMap("LevelSelect3");
  int opened = 0;
  for (int n = kFirst; n <= kLast; ++n) {
    if (!shipped(n)) continue;
    SCOPED_TRACE("level " + std::to_string(n));
    MapLevel* m = marker(n);
    ASSERT_NE(m, nullptr);
    EXPECT_FALSE(m->IsLocked);
    // Without this, last() could still find the previous level's call and the wait below would end
    // at once.
    screen->calls.clear();
    map->TeleportToLevelInternal(n, false);
    ASSERT_TRUE(runUntil([&] { return screen->last("openLevelDetails") != nullptr; }, 2));
    const auto* call = screen->last("openLevelDetails");
    EXPECT_EQ(call->number, n);
    EXPECT_EQ(call->sceneName, "Level " + std::to_string(n));
    // Closed by hand, so that the next marker starts with no window up.
    screen->windowOpen = false;
    ++opened;
  }
  // 100 to 124 is 25 numbers, so a single level skipped by shipped() fails here.
  EXPECT_GE(opened, 25);
  MapLevel* m = marker(kFirst + 7);
  // The 4 is the tally stored above. With 2 stars stored, the second star is lit and the third
  // stays empty.
  EXPECT_EQ(m->coinsFoundTxt->getText(), "4/5");
  EXPECT_EQ(m->Star2->getSprite(), m->gotStarSprite);
  EXPECT_EQ(m->Star3->getSprite(), m->emptyStarSprite);
}

// A tap on a marker of the real level select, then its play button, opens the level.
class MountainFromTheMap : public testkit::LevelSelectFixture, public ::testing::WithParamInterface<int> {};

TEST_P(MountainFromTheMap, TappingTheMarkerAndPlayOpensTheLevel) {
  const int n = GetParam();
  // Captures n by value, since the fixture keeps the function and runs it later. Levels 1 to n - 1
  // get 3 stars, so for n = 110 the first level without any is 110.
  beforeLoad = [n](PreferenceStore& p) {
    for (int l = 1; l < n; ++l) p.setInt(keys::levelStars(l, keys::StarFamily::Regular), 3);
    p.setInt(keys::CurrentWorld, 3);
    p.setInt(keys::CurrentLvl, n - 1);
  };
  open();
  closeTheCalendarIfOpen();
  ASSERT_FALSE(screen->isWindowOpen());
  LevelsMap* map = LevelsMap::Instance(*engine);
  ASSERT_NE(map, nullptr);
  // The preferences name n - 1 as the current level, yet the character must already stand at n.
  ASSERT_EQ(map->characterLevelNumber(), n);
  GameController* gc = playFromTheMarker(n);
  ASSERT_NE(gc, nullptr);
  EXPECT_EQ(gc->levelSceneName(), "Level " + std::to_string(n));
  // The stored value was n - 1 before, so finding n proves that playing the level wrote it.
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), n);
  engine->runFrames(4);
  EXPECT_TRUE(gc->levelReady());
}

INSTANTIATE_TEST_SUITE_P(FirstTenthAndLast, MountainFromTheMap, ::testing::Values(kFirst, kFirst + 10, kLast));

}  // namespace
}  // namespace tarvolo::mountain
