// The machinery of world 1's levels 11 to 25 as the level scenes load it:
// the pieces each level is built around are there, every floor button
// drives the pieces it names (each of them waiting for the button), and
// every piece stands where the ninja can reach it and the camera shows it:
// between the level's walls and inside the view's height.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "level/Map.h"
#include "objects/BarrelRotater.h"
#include "objects/ButtonOnOff.h"
#include "objects/ChainTerrain.h"
#include "objects/HingeDoor.h"
#include "objects/MovingPlatform.h"
#include "objects/Portal.h"
#include "objects/PushPad.h"
#include "objects/ShootStation.h"
#include "objects/SlidingPlatform.h"
#include "platform/GameObject.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

constexpr float kPieceViewHalfHeight = 5.0f;  // orthographic size 5, the camera at height 0
// The left wall is the same for each level here, while the right one depends on the map, so
// expectInView works it out from the loaded scene.
constexpr float kPieceLeftWallX = -9.5f;

// One row of expected counts. A count left out of a row stays 0 and is still compared, so the row
// for level 11, which names only stations = 2, also demands that the level has no barrel, portal
// or button. The rows use designated initializers, which must follow the order of these fields.
struct Machinery {
  int level;
  int barrels = 0, stations = 0, portals = 0, buttons = 0, doors = 0, movingPlatforms = 0, slidingPlatforms = 0,
      fences = 0, pushPads = 0;
};

// GoogleTest prints the parameter of a failing case through this operator; without it the report
// would show the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const Machinery& m) { return os << "Level " << m.level; }

// Each test of each row gets its own fixture, and so its own engine and freshly loaded scene;
// nothing a test does to a level reaches the next one.
class LevelMachinery : public ::testing::TestWithParam<Machinery> {
 protected:
  void SetUp() override {
    engine = testkit::makeHeadlessEngine();
    std::string error;
    // A fatal failure here keeps the test body from running, so the tests can rely on a loaded
    // scene.
    ASSERT_TRUE(engine->scenes().loadSceneNow("Level " + std::to_string(GetParam().level), LoadSceneMode::Single, &error))
        << error;
    // None of the tests steps the engine further, so the positions and power states they read are
    // those after this single frame.
    engine->runFrames(1);
  }
  template <typename T>
  int count() const {
    // The cast keeps the comparison with the int fields of Machinery free of signed and unsigned
    // mixing.
    return static_cast<int>(engine->findObjectsOfType<T>().size());
  }
  // Inside the walls and the view's height, with room for the piece itself.
  void expectInView(const GameObject& o, const std::string& what, float margin) const {
    // An ASSERT in this helper only leaves the helper; the calling test goes on with its next
    // piece.
    Map* map = engine->findObjectOfType<Map>();
    ASSERT_NE(map, nullptr);
    // Only the object's position is tested, so the margin has to allow for its extent. With a
    // camera limit of 25 the right wall is at 34, and a barrel with margin 0.8 must lie between x
    // = -8.7 and 33.2 and within 4.2 of height 0.
    const Vec2 p = o.transform().position();
    EXPECT_GT(p.x, kPieceLeftWallX + margin) << what << " " << o.name();
    EXPECT_LT(p.x, map->returnMaxCamPos() + 9 - margin) << what << " " << o.name();
    EXPECT_LT(std::fabs(p.y), kPieceViewHalfHeight - margin) << what << " " << o.name();
  }
  std::unique_ptr<Engine> engine;
};

TEST_P(LevelMachinery, HasThePiecesItIsBuiltAround) {
  const Machinery& m = GetParam();
  EXPECT_EQ(count<BarrelRotater>(), m.barrels);
  EXPECT_EQ(count<ShootStation>(), m.stations);
  EXPECT_EQ(count<Portal>(), m.portals);
  EXPECT_EQ(count<ButtonOnOff>(), m.buttons);
  EXPECT_EQ(count<HingeDoor>(), m.doors);
  EXPECT_EQ(count<MovingPlatform>(), m.movingPlatforms);
  EXPECT_EQ(count<SlidingPlatform>(), m.slidingPlatforms);
  EXPECT_EQ(count<ChainTerrain>(), m.fences);
  // Two component types count as push pads, so an object carrying both would count twice.
  EXPECT_EQ(count<CheckCollided>() + count<HasCollided>(), m.pushPads);
}

TEST_P(LevelMachinery, EveryButtonDrivesThePiecesItNamesAndTheyWaitForIt) {
  // On a level without buttons this loop checks nothing and the test passes; the button count in
  // the test above is what notices a missing one.
  for (ButtonOnOff* button : engine->findObjectsOfType<ButtonOnOff>()) {
    SCOPED_TRACE(button->gameObject().name());
    // Without this check a button that names nothing would pass the next one, as 0 equals 0.
    ASSERT_FALSE(button->nameOfObjsControlledByButton.empty());
    EXPECT_EQ(button->objsControlledByButton.size(), button->nameOfObjsControlledByButton.size())
        << "a name the button lists is no switchable piece of the level";
    for (IcanUseButton* piece : button->objsControlledByButton) {
      EXPECT_TRUE(piece->isControlledByButton) << "a driven piece shows and applies its power state";
      EXPECT_FALSE(piece->poweredOn) << "a driven piece starts switched off: the button is what turns it on";
    }
    EXPECT_TRUE(button->isPermanent) << "a level's button stays pressed for the ninjas that follow";
  }
}

TEST_P(LevelMachinery, PiecesStandInsideTheLevelAndTheView) {
  for (BarrelRotater* b : engine->findObjectsOfType<BarrelRotater>()) expectInView(b->gameObject(), "barrel", 0.8f);
  for (ShootStation* s : engine->findObjectsOfType<ShootStation>()) expectInView(s->gameObject(), "station", 0.7f);
  for (Portal* p : engine->findObjectsOfType<Portal>()) {
    expectInView(p->gameObject(), "portal entry", 0.9f);
    ASSERT_TRUE(p->exitPortalPosition) << p->gameObject().name();
    ASSERT_NE(p->exitPortalPosition->transform().parent(), nullptr);
    // The exit is judged by the parent of the position marker, hence the two checks before the
    // parent is dereferenced.
    expectInView(p->exitPortalPosition->transform().parent()->gameObject(), "portal exit", 0.9f);
  }
  for (MovingPlatform* m : engine->findObjectsOfType<MovingPlatform>()) {
    ASSERT_TRUE(m->platformStartPos && m->platformEndPos);
    // The two ends are checked instead of the platform's current place: if both lie inside the
    // allowed rectangle, so does the straight line between them.
    expectInView(*m->platformStartPos, "platform start", 1.2f);
    expectInView(*m->platformEndPos, "platform end", 1.2f);
    EXPECT_GT(Vec2::distance(m->platformStartPos->transform().position(), m->platformEndPos->transform().position()), 1.0f)
        << "a moving platform that does not move";
  }
  for (SlidingPlatform* s : engine->findObjectsOfType<SlidingPlatform>()) {
    ASSERT_TRUE(s->platformStartPos && s->platformEndPos);
    expectInView(*s->platformStartPos, "sliding platform start", 1.2f);
    expectInView(*s->platformEndPos, "sliding platform end", 1.2f);
  }
  for (ChainTerrain* f : engine->findObjectsOfType<ChainTerrain>()) expectInView(f->gameObject(), "fence", 1.0f);
  for (ButtonOnOff* b : engine->findObjectsOfType<ButtonOnOff>()) expectInView(b->gameObject(), "button", 0.6f);
}

// The 15 rows run through each of the three tests. The level number makes the case name, such as
// Level_11, so it must be unique among the rows; the underscore is there because GoogleTest allows
// no spaces in these names.
INSTANTIATE_TEST_SUITE_P(
    LevelsOfWorld1, LevelMachinery,
    ::testing::Values(Machinery{.level = 11, .stations = 2}, Machinery{.level = 12, .barrels = 1},
                      Machinery{.level = 13, .barrels = 2}, Machinery{.level = 14, .pushPads = 4},
                      Machinery{.level = 15, .stations = 1, .buttons = 1, .doors = 1},
                      Machinery{.level = 16, .movingPlatforms = 1}, Machinery{.level = 17, .stations = 1, .portals = 1},
                      Machinery{.level = 18, .stations = 1, .buttons = 1, .slidingPlatforms = 1},
                      Machinery{.level = 19, .fences = 1, .pushPads = 1},
                      Machinery{.level = 20, .barrels = 1, .stations = 1, .buttons = 1},
                      Machinery{.level = 21, .barrels = 2, .stations = 1},
                      Machinery{.level = 22, .stations = 1, .buttons = 1, .doors = 1, .movingPlatforms = 1, .pushPads = 1},
                      Machinery{.level = 23, .stations = 1, .portals = 1, .fences = 1, .pushPads = 1},
                      Machinery{.level = 24, .barrels = 2, .portals = 1, .buttons = 1, .slidingPlatforms = 1},
                      Machinery{.level = 25,
                                .barrels = 2,
                                .stations = 1,
                                .portals = 1,
                                .buttons = 1,
                                .doors = 1,
                                .movingPlatforms = 1,
                                .fences = 1,
                                .pushPads = 1}),
    [](const ::testing::TestParamInfo<Machinery>& info) { return "Level_" + std::to_string(info.param.level); });

}  // namespace
}  // namespace tarvolo
