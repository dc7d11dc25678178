// Pictures of each world's map drawn offscreen in a landscape screen and a
// phone-shaped one (written under the build folder to look at): open
// markers in the world's colour with gold stars, locked ones greyed.
#include <filesystem>

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "progress/SaveKeys.h"
#include "testkit/RenderTestkit.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapLevel.h"

namespace tarvolo {
namespace {

struct MapShot {
  int world;
  const char* markerColor;
  int width, height;
};

class MapPicture : public ::testing::TestWithParam<MapShot> {};

TEST_P(MapPicture, OpenMarkersShowTheirStarsAndLockedOnesAreGreyed) {
  const MapShot& shot = GetParam();
  EngineConfig config;
  config.logicalWidth = shot.width;
  config.logicalHeight = shot.height;
  config.renderer = makeSdlRenderer(false, shot.width, shot.height);
  if (!config.renderer) GTEST_SKIP() << "no offscreen renderer";
  Engine engine(std::move(config));
  engine.prefs().setInt(keys::CurrentWorld, shot.world);
  // World 1's first levels are won; the other maps get a first level to show
  // as open (the level after it stays locked, shipped or still to come).
  const auto family = keys::starFamily(shot.world, 0);
  if (shot.world == 1) {
    for (int n = 1; n <= 3; ++n) engine.prefs().setInt(keys::levelStars(n, family), n);
  }
  const int firstNumber = shot.world == 2 ? 50 : shot.world == 3 ? 100 : 1;
  if (firstNumber > 1) engine.prefs().setInt(keys::levelStars(firstNumber - 1, family), 3);
  engine.prefs().setInt(keys::CurrentLvl, 3);
  std::string error;
  ASSERT_TRUE(engine.scenes().loadSceneNow("LevelSelect" + std::to_string(shot.world), LoadSceneMode::Single, &error)) << error;
  LevelsMap* map = LevelsMap::Instance(engine);
  ASSERT_NE(map, nullptr);
  MapLevel* first = map->GetMapLevels().front();
  if (shot.world != 1) first->SceneName = "shown open";
  engine.runFrames(2);
  map->UpdateMapLevels();
  map->SetCameraToCharacter();
  engine.runFrames(30);

  const std::string folder = std::string(TARVOLO_BUILD_DIR) + "/map-pictures";
  std::filesystem::create_directories(folder);
  const std::string path = fmt::format("{}/LevelSelect{}-{}x{}.png", folder, shot.world, shot.width, shot.height);
  ASSERT_TRUE(engine.renderer().saveScreenshot(path));
  testkit::Picture picture;
  ASSERT_TRUE(testkit::readPng(path, picture, error)) << error;
  const float scale = static_cast<float>(picture.width) / static_cast<float>(shot.width);
  auto pixel = [&](Vec2 world) {
    const Vec2 s = engine.worldToScreen(world) * scale;
    return testkit::ColorProbe{"", static_cast<int>(s.x), static_cast<int>(s.y), {}, 0};
  };
  auto at = [&](Vec2 world) {
    const auto p = pixel(world);
    return picture.at(p.x, p.y);
  };
  const Color marker = testkit::hex(shot.markerColor);

  // An open marker with stars (world 1: level 2 with two stars; elsewhere the first).
  MapLevel* open = shot.world == 1 ? map->GetLevel(2) : first;
  ASSERT_FALSE(open->IsLocked);
  const Vec2 o = open->transform().position();
  EXPECT_LT(testkit::colorDistance(at(o + Vec2{-0.12f, -0.27f}), marker), 0.12f) << "open marker body";
  if (shot.world == 1) {
    EXPECT_LT(testkit::colorDistance(at(open->Star1->transform().position() + Vec2{-0.06f, 0}), testkit::hex("#FFCC33")), 0.15f);
  }
  // The next marker along is locked: greyed and see-through.
  MapLevel* locked = map->GetLevel(open->Number + (shot.world == 1 ? 3 : 1));
  ASSERT_TRUE(locked->IsLocked);
  EXPECT_GT(testkit::colorDistance(at(locked->transform().position() + Vec2{-0.12f, -0.27f}), marker), 0.2f)
      << "locked marker body";
}

INSTANTIATE_TEST_SUITE_P(EveryWorldInTwoShapes, MapPicture,
                         ::testing::Values(MapShot{1, "#E84A5F", 1280, 720}, MapShot{1, "#E84A5F", 1170, 540},
                                           MapShot{2, "#F08A24", 1280, 720}, MapShot{2, "#F08A24", 1170, 540},
                                           MapShot{3, "#4F7FD9", 1280, 720}, MapShot{3, "#4F7FD9", 1170, 540},
                                           MapShot{999, "#19D3E6", 1280, 720}, MapShot{999, "#19D3E6", 1170, 540},
                                           MapShot{998, "#8EE04A", 1280, 720}, MapShot{998, "#8EE04A", 1170, 540}),
                         [](const auto& info) {
                           return fmt::format("world{}_{}x{}", info.param.world, info.param.width, info.param.height);
                         });

}  // namespace
}  // namespace tarvolo
