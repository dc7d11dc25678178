// Trigger overlaps between every pair of body types, including the pairs
// Box2D itself never reports (no dynamic body): the anchored ninja is a
// kinematic trigger entering a launch station's static trigger area.
#include "PhysicsTest.h"

namespace tarvolo::test {
namespace {

using testkit::countOf;
using testkit::journalOn;
using testkit::makeBox;
using testkit::withoutStays;

enum class BodyKind { Dynamic, Kinematic, StaticBody, NoBody };

std::optional<RigidbodyType2D> bodyOf(BodyKind k) {
  switch (k) {
    case BodyKind::Dynamic: return RigidbodyType2D::Dynamic;
    case BodyKind::Kinematic: return RigidbodyType2D::Kinematic;
    case BodyKind::StaticBody: return RigidbodyType2D::Static;
    case BodyKind::NoBody: break;
  }
  return std::nullopt;
}

struct PairCase {
  const char* name;
  BodyKind mover, area;
  bool moverTrigger, areaTrigger;
  bool reported;
};

class TriggerPairs : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

// The mover slides through the area; the pair reports enter, a stay every
// step of the overlap and one exit, on both objects.
TEST_P(TriggerPairs, OverlapReportsEnterStaysAndExit) {
  const PairCase& c = GetParam();
  physics.setGravity({0, 0});
  GameObject* area = makeBox(*engine, "Area", {0, 0}, {2, 2}, bodyOf(c.area), c.areaTrigger);
  GameObject* mover = makeBox(*engine, "Mover", {-3, 0}, {0.5f, 0.5f}, bodyOf(c.mover), c.moverTrigger);
  journalOn(*area, lines);
  journalOn(*mover, lines);
  // 6 units at 0.1 per step: moved in code, like a carried or placed body.
  for (int i = 0; i < 60; ++i) {
    mover->transform().translate({0.1f, 0});
    steps(1);
  }
  if (!c.reported) {
    EXPECT_TRUE(lines.empty()) << lines.front();
    return;
  }
  EXPECT_EQ(withoutStays(lines), (std::vector<std::string>{"Area:triggerEnter:Mover", "Mover:triggerEnter:Area", "Area:triggerExit:Mover",
                                                           "Mover:triggerExit:Area"}));
  // Overlapping while the mover's left edge is short of 1 and its right edge past -1.
  EXPECT_GE(countOf(lines, "Area:triggerStay:Mover"), 20);
  EXPECT_EQ(countOf(lines, "Area:triggerStay:Mover"), countOf(lines, "Mover:triggerStay:Area"));
}

INSTANTIATE_TEST_SUITE_P(
    Types, TriggerPairs,
    ::testing::Values(PairCase{"KinematicTriggerInStaticArea", BodyKind::Kinematic, BodyKind::NoBody, true, true, true},
                      PairCase{"KinematicTriggerOverStaticSolid", BodyKind::Kinematic, BodyKind::NoBody, true, false, true},
                      PairCase{"KinematicSolidInStaticArea", BodyKind::Kinematic, BodyKind::NoBody, false, true, true},
                      PairCase{"KinematicInKinematicArea", BodyKind::Kinematic, BodyKind::Kinematic, false, true, true},
                      PairCase{"KinematicInStaticBodyArea", BodyKind::Kinematic, BodyKind::StaticBody, true, true, true},
                      PairCase{"DynamicInStaticArea", BodyKind::Dynamic, BodyKind::NoBody, false, true, true},
                      PairCase{"DynamicTriggerOverKinematic", BodyKind::Dynamic, BodyKind::Kinematic, true, false, true},
                      PairCase{"DynamicInDynamicArea", BodyKind::Dynamic, BodyKind::Dynamic, false, true, true},
                      PairCase{"StaticBodyInStaticArea", BodyKind::StaticBody, BodyKind::NoBody, true, true, false},
                      PairCase{"StaticInStaticArea", BodyKind::NoBody, BodyKind::NoBody, false, true, false},
                      PairCase{"KinematicSolidOverStaticSolid", BodyKind::Kinematic, BodyKind::NoBody, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, KinematicMovedByVelocityEntersAndLeavesStaticArea) {
  GameObject* station = makeBox(*engine, "Station", {0, 0}, {2, 2}, std::nullopt, true);
  GameObject* ninja = makeBox(*engine, "Ninja", {-3, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic, true);
  journalOn(*station, lines);
  rb(ninja)->setVelocity({5, 0});
  steps(60);
  EXPECT_EQ(withoutStays(lines), (std::vector<std::string>{"Station:triggerEnter:Ninja", "Station:triggerExit:Ninja"}));
}

TEST_F(PhysicsTest, ResizedKinematicTriggerStaysInsideWithoutExit) {
  GameObject* station = makeBox(*engine, "Station", {0, 0}, {3, 3}, std::nullopt, true);
  GameObject* ninja = makeBox(*engine, "Ninja", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic, true);
  journalOn(*station, lines);
  steps(2);
  for (int i = 0; i < 10; ++i) {
    ninja->getComponent<BoxCollider2D>()->setSize({0.5f, i % 2 ? 1.4f : 0.8f});
    steps(1);
  }
  EXPECT_EQ(withoutStays(lines), (std::vector<std::string>{"Station:triggerEnter:Ninja"}));
}

// A body moved in code whose collider is rebuilt before the next step (a
// trigger switch, a resize) keeps its shape where the body went: nothing
// touches the spot it left plus the move, and it is found at its new place.
TEST_F(PhysicsTest, ShapeRebuiltRightAfterAMoveInCodeFollowsTheBody) {
  struct Case {
    const char* name;
    void (*rebuild)(GameObject&);
  };
  for (const Case& c : {Case{"trigger switched", [](GameObject& o) { o.getComponent<BoxCollider2D>()->setIsTrigger(true); }},
                        Case{"resized", [](GameObject& o) { o.getComponent<BoxCollider2D>()->setSize({0.5f, 1.2f}); }}}) {
    SCOPED_TRACE(c.name);
    auto world = testkit::makeHeadlessEngine();
    std::vector<std::string> seen;
    GameObject* ninja = makeBox(*world, "Ninja", {10, 0}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
    // Where the shape would land had it been built against the old pose:
    // the new place plus the move again.
    GameObject* ghostSpot = makeBox(*world, "GhostSpot", {-10, 0}, {2, 2}, std::nullopt, true);
    journalOn(*ghostSpot, seen);
    testkit::runFixedSteps(*world, 2);
    ninja->transform().setPosition({0, 0});
    c.rebuild(*ninja);
    testkit::runFixedSteps(*world, 3);
    EXPECT_TRUE(withoutStays(seen).empty()) << seen.front();
    EXPECT_EQ(world->physics().overlapPoint({0, 0}), ninja->getComponent<Collider2D>());
  }
}

}  // namespace
}  // namespace tarvolo::test
