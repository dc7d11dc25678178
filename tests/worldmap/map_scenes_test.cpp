// The shipped map scenes: numbering by the table of offsets, one harbour at
// the end, markers of levels still to come never playable, and the road
// through every marker's pivot; and the level select adding the map of the
// current world.
#include <filesystem>
#include <set>

#include "WorldMapFixture.h"
#include "platform/Log.h"
#include "worldmap/LoadSceneAdditiveTest.h"
#include "worldmap/WaypointsPath.h"

namespace tarvolo::testing {
namespace {

// Each map scene is opened with its world stored as current, and its markers are compared one by
// one with numbers and scene names computed from a MapCase. The offsets are then checked from
// scene names alone, without loading a map. Last, the loader component runs for a few frames, and
// the tests look at which map it added and which world is stored afterwards.
struct MapCase {
  int world;
  int first;      // first marker's number
  int levels;     // level markers before the harbour
  const char* suffix;  // of the level scene names
};

// The leading colons matter: inside tarvolo::testing a bare testing would name this namespace and
// not gtest's.
class MapSceneTest : public WorldMapTest, public ::testing::WithParamInterface<MapCase> {};

TEST_P(MapSceneTest, MarkersAreNumberedOnFromTheWorldBeforeAndOnlyShippedLevelsArePlayable) {
  const MapCase& c = GetParam();
  prefs().setInt(keys::CurrentWorld, c.world);
  openMap("LevelSelect" + std::to_string(c.world));
  const std::vector<MapLevel*> markers = map->GetMapLevels();
  // One more than the levels, for the harbour: world 1 has 49 levels and 50 markers.
  ASSERT_EQ(markers.size(), static_cast<size_t>(c.levels + 1));
  EXPECT_EQ(map->getLevelsFudgeNum(), c.first - 1);
  const WaypointsPath* path = mover().Path.get();
  ASSERT_NE(path, nullptr);
  // A set drops duplicates, so its final size equals the marker count only if no two markers share
  // a pivot.
  std::set<const GameObject*> pivots;
  for (size_t i = 0; i < markers.size(); ++i) {
    const MapLevel& m = *markers[i];
    SCOPED_TRACE("marker " + std::to_string(m.Number));
    EXPECT_EQ(m.Number, c.first + static_cast<int>(i));
    EXPECT_EQ(map->GetLevel(m.Number), &m);
    // The road must meet the pivots in marker order, not merely contain them.
    EXPECT_EQ(path->indexOf(m.PathPivot.get()), static_cast<int>(i));
    pivots.insert(m.PathPivot.get());
    const bool harbour = i + 1 == markers.size();
    EXPECT_EQ(m.isTravelLevel, harbour);
    // The harbour leads to no level, so the scene name and badge checks do not apply to it.
    if (harbour) continue;
    const std::string scene = "Level " + std::to_string(m.Number) + c.suffix;
    // The disk decides what counts as shipped: once a scene file such as "Level 12C.json" is
    // added, its marker must name it and hide its badge.
    const bool shipped = std::filesystem::exists(std::string(TARVOLO_ASSET_DIR) + "/scenes/" + scene + ".json");
    EXPECT_EQ(m.SceneName, shipped ? scene : "");
    EXPECT_EQ(m.comingSoonBadge->activeSelf(), !shipped);
    if (!shipped) {
      EXPECT_TRUE(m.IsLocked);
    }
  }
  EXPECT_EQ(pivots.size(), markers.size());
}

// A harbour shares its number with the next world's first level: world 1 ends at 50, where world 2
// begins, and world 2 ends at 100, where world 3 begins. Worlds 999 and 998 start again at 1, and
// their suffixes keep the scene names apart.
INSTANTIATE_TEST_SUITE_P(EveryWorld, MapSceneTest,
                         ::testing::Values(MapCase{1, 1, 49, ""}, MapCase{2, 50, 50, ""}, MapCase{3, 100, 50, ""},
                                           MapCase{999, 1, 30, "C"}, MapCase{998, 1, 30, "D"}),
                         [](const auto& info) { return "world" + std::to_string(info.param.world); });

// The offset is added to a marker's place on its map, so the first marker of LevelSelect3 is 99 +
// 1 = 100. A scene that is no map gives 0.
TEST(MapOffsets, FollowTheTableByMapSceneName) {
  const std::pair<const char*, int> table[] = {{"LevelSelect1", 0},   {"LevelSelect2", 49},  {"LevelSelect3", 99},
                                               {"LevelSelect8", 349}, {"LevelSelect9", 449}, {"LevelSelect10", 499},
                                               {"LevelSelect998", 0}, {"LevelSelect999", 0}, {"OverWorldUI", 0}};
  for (const auto& [scene, offset] : table) EXPECT_EQ(LevelsMap::levelsFudgeNum(scene), offset) << scene;
}

struct LoadCase {
  const char* what;
  int storedWorld;  // 0: none stored
  const char* expectedScene;
  int storedAfter;
};

class MapLoaderTest : public WorldMapTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(MapLoaderTest, TheLevelSelectAddsTheMapOfTheCurrentWorld) {
  const LoadCase& c = GetParam();
  // With 0 the key stays unset, so the loader has to choose and store a world itself.
  if (c.storedWorld) prefs().setInt(keys::CurrentWorld, c.storedWorld);
  log::LogCapture logs;
  engine->createObject("OverWorldUI")->addComponent<LoadSceneAdditiveTest>();
  engine->runFrames(6);
  EXPECT_NE(engine->scenes().findScene(c.expectedScene), nullptr);
  // The default of -1 tells a key that was never written from a stored world.
  EXPECT_EQ(prefs().getInt(keys::CurrentWorld, -1), c.storedAfter);
  ASSERT_NE(LevelsMap::Instance(*engine), nullptr);
  EXPECT_NE(engine->find("OverWorldUI"), nullptr);  // added, not replacing
  if (c.storedWorld == 5) {
    EXPECT_TRUE(logs.contains("The world map 'LevelSelect5' did not load"));
  }
}

// World 5 falls back to the first map but stays stored as 5. Tests are named by index because the
// descriptions contain spaces, which gtest names do not allow.
INSTANTIATE_TEST_SUITE_P(
    Worlds, MapLoaderTest,
    ::testing::Values(LoadCase{"no world stored: world 1, stored", 0, "LevelSelect1", 1},
                      LoadCase{"the village", 2, "LevelSelect2", 2},
                      LoadCase{"the alien planet", 998, "LevelSelect998", 998},
                      LoadCase{"a world without a map: the first map, the world kept", 5, "LevelSelect1", 5}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

}  // namespace
}  // namespace tarvolo::testing
