// Bodies: gravity, type switches, mass, forces, constraints, simulation on
// and off, and transforms and bodies following each other.
#include "PhysicsTest.h"
#include "platform/physics/ConstantForce2D.h"

namespace tarvolo::test {
namespace {

using testkit::makeBox;
using testkit::makeCircle;

// Box2D integrates velocity first, so after n steps of dt the drop is
// g dt^2 n (n + 1) / 2.
float expectedDrop(float g, int n) { return g * 0.02f * 0.02f * static_cast<float>(n * (n + 1)) / 2.0f; }

struct GravityCase {
  float gravityScale;
  Vec2 worldGravity;
};

// Each case pairs a world gravity with a body's scale, including no gravity at all and a slightly
// negative scale.
class GravityDrop : public PhysicsTest, public ::testing::WithParamInterface<GravityCase> {};

TEST_P(GravityDrop, FallsByTheIntegratedDrop) {
  const GravityCase& c = GetParam();
  physics.setGravity(c.worldGravity);
  GameObject* ball = makeCircle(*engine, "Ball", {0, 10}, 0.5f);
  rb(ball)->setGravityScale(c.gravityScale);
  steps(50);
  // The scale multiplies the world's gravity, so -0.05 * -9.81 gives about 0.49 and that ball
  // rises.
  float g = c.worldGravity.y * c.gravityScale;
  // At full gravity the drop is 9.81 * 0.0004 * 1275, about 5.003. The exact curve g t^2 / 2 would
  // give 4.905, so the tolerance of 0.001 also catches a change in the order of integration.
  EXPECT_NEAR(ball->transform().position().y, 10 + expectedDrop(g, 50), 1e-3f);
  // 50 steps of 0.02 s make one second, so the speed has the same number as the acceleration.
  EXPECT_NEAR(rb(ball)->velocity().y, g * 1.0f, 1e-3f);
  EXPECT_NEAR(ball->transform().position().x, 0, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(Scales, GravityDrop,
                         ::testing::Values(GravityCase{1, {0, -9.81f}}, GravityCase{0.5f, {0, -9.81f}}, GravityCase{0, {0, -9.81f}},
                                           GravityCase{-0.05f, {0, -9.81f}}, GravityCase{1, {0, -20}}));

TEST_F(PhysicsTest, DefaultGravityPointsDown) { EXPECT_EQ(physics.gravity(), (Vec2{0, -9.81f})); }

TEST_F(PhysicsTest, KinematicWaitsThenSwitchToDynamicAndImpulseLaunches) {
  GameObject* ninja = makeCircle(*engine, "Ninja", {2, 3}, 0.3f, RigidbodyType2D::Kinematic);
  steps(30);
  EXPECT_EQ(ninja->transform().position(), (Vec2{2, 3})) << "a kinematic body ignores gravity";

  // The switch has to come before the impulse, because Box2D ignores impulses on bodies that are
  // not dynamic.
  rb(ninja)->setBodyType(RigidbodyType2D::Dynamic);
  rb(ninja)->addImpulse({5, 8});
  EXPECT_NEAR(rb(ninja)->velocity().x, 5, 1e-5f) << "an impulse changes the velocity at once (mass 1)";
  EXPECT_NEAR(rb(ninja)->velocity().y, 8, 1e-5f);
  steps(10);
  EXPECT_NEAR(ninja->transform().position().x, 2 + 5 * 0.2f, 1e-3f);
  // Ten steps are 0.2 s: 3 + 1.6 less a drop of 9.81 * 0.0004 * 55, about 0.216, gives a height
  // near 4.384.
  EXPECT_NEAR(ninja->transform().position().y, 3 + 8 * 0.2f - expectedDrop(9.81f, 10), 1e-3f);
}

TEST_F(PhysicsTest, MassIsTheBodysSettingNotTheColliderArea) {
  physics.setGravity({0, 0});
  GameObject* big = makeBox(*engine, "Big", {0, 0}, {4, 4});
  // The areas are 16 and about 0.03, yet the same impulse gives both bodies a speed of 2, as both
  // have mass 1.
  GameObject* small = makeCircle(*engine, "Small", {10, 0}, 0.1f);
  EXPECT_FLOAT_EQ(rb(big)->mass(), 1);
  rb(big)->addImpulse({2, 0});
  rb(small)->addImpulse({2, 0});
  EXPECT_NEAR(rb(big)->velocity().x, 2, 1e-5f);
  EXPECT_NEAR(rb(small)->velocity().x, 2, 1e-5f);

  // Resizing or adding colliders keeps the mass.
  big->getComponent<BoxCollider2D>()->setSize({8, 8});
  big->addComponent<CircleCollider2D>()->setRadius(3);
  // Stops the body so the next impulse can be read on its own. Box2D can work out a body's mass
  // again from its shapes when they change, and then the speed would no longer be 2.
  rb(big)->setVelocity({});
  rb(big)->addImpulse({2, 0});
  EXPECT_NEAR(rb(big)->velocity().x, 2, 1e-5f);

  rb(small)->setMass(4);
  rb(small)->setVelocity({});
  rb(small)->addImpulse({2, 0});
  // The impulse is divided by the mass: 2 / 4 = 0.5.
  EXPECT_NEAR(rb(small)->velocity().x, 0.5f, 1e-5f);

  log::LogCapture capture;
  rb(small)->setMass(0);
  EXPECT_FLOAT_EQ(rb(small)->mass(), 4) << "a mass of 0 is refused";
  EXPECT_TRUE(capture.contains("mass must be above 0"));
}

TEST_F(PhysicsTest, ForceAddedBetweenStepsActsInTheNextStepOnly) {
  physics.setGravity({0, 0});
  GameObject* box = makeBox(*engine, "Box", {0, 0}, {1, 1});
  steps(1);
  rb(box)->addForce({10, 0});
  EXPECT_EQ(rb(box)->velocity().x, 0) << "a force waits for the step";
  steps(1);
  EXPECT_NEAR(rb(box)->velocity().x, 10 * 0.02f, 1e-6f);
  // If the force stayed on the body, three more steps would raise the speed from 0.2 to 0.8.
  steps(3);
  EXPECT_NEAR(rb(box)->velocity().x, 10 * 0.02f, 1e-6f) << "the force was used up by one step";
}

TEST_F(PhysicsTest, ConstantForceActsInEveryStep) {
  GameObject* lifted = makeBox(*engine, "Lifted", {0, 0}, {1, 1});
  lifted->addComponent<ConstantForce2D>()->force = {0, 9.81f};  // cancels gravity on mass 1
  GameObject* pushed = makeBox(*engine, "Pushed", {5, 0}, {1, 1});
  // With gravity off, the vertical speed checked below can come only from the constant force.
  rb(pushed)->setGravityScale(0);
  pushed->transform().setRotation(90);
  pushed->addComponent<ConstantForce2D>()->relativeForce = {1, 0};  // the body's x axis points up
  steps(50);
  EXPECT_NEAR(lifted->transform().position().y, 0, 1e-4f);
  // A force of 1 on mass 1 for one second gives a speed of 1. It shows along the world's y axis
  // because the relative force turns with the body.
  EXPECT_NEAR(rb(pushed)->velocity().y, 1.0f, 1e-3f);
  EXPECT_NEAR(rb(pushed)->velocity().x, 0, 1e-3f);
}

struct FreezeCase {
  const char* name;
  RigidbodyConstraints2D constraints;
  bool xHeld, yHeld, rotationHeld;
};

class Freeze : public PhysicsTest, public ::testing::WithParamInterface<FreezeCase> {};

TEST_P(Freeze, FrozenAxesHold) {
  const FreezeCase& c = GetParam();
  makeBox(*engine, "Ground", {0, -3}, {20, 1}, std::nullopt);
  GameObject* box = makeBox(*engine, "Box", {0, 0}, {1, 1});
  rb(box)->setConstraints(c.constraints);
  // Set after the constraints, so a frozen axis has to hold against a velocity that is asked for
  // directly.
  rb(box)->setVelocity({3, 2});
  rb(box)->addImpulseAtPosition({0, 1}, {0.5f, 0});  // off centre: spins a free body
  steps(60);
  Vec2 p = box->transform().position();
  // The comparison works both ways: a held axis must be at exactly 0, and a free axis that is
  // still at 0 fails too. A constraint that froze too much would be noticed.
  EXPECT_EQ(p.x == 0, c.xHeld) << p.x;
  EXPECT_EQ(p.y == 0, c.yHeld) << p.y;
  EXPECT_EQ(box->transform().rotation() == 0, c.rotationHeld) << box->transform().rotation();
  if (c.xHeld) {
    EXPECT_EQ(rb(box)->velocity().x, 0);
  }
  if (c.yHeld) {
    EXPECT_EQ(rb(box)->velocity().y, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(Constraints, Freeze,
                         ::testing::Values(FreezeCase{"X", {true, false, false}, true, false, false},
                                           FreezeCase{"Y", {false, true, false}, false, true, false},
                                           FreezeCase{"Rotation", {false, false, true}, false, false, true},
                                           FreezeCase{"All", {true, true, true}, true, true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, UnsimulatedBodyTakesPartInNothing) {
  makeBox(*engine, "Ground", {0, -1}, {20, 1}, std::nullopt);
  GameObject* box = makeBox(*engine, "Box", {0, 3}, {1, 1});
  rb(box)->setSimulated(false);
  steps(30);
  EXPECT_EQ(box->transform().position(), (Vec2{0, 3})) << "no gravity";
  EXPECT_EQ(physics.overlapPoint({0, 3}), nullptr) << "not found by queries";
  // An impulse given while the body is off must not be kept for later. On mass 1 it would mean a
  // speed of 100 upwards, and the landing check further down would fail.
  rb(box)->addImpulse({0, 100});
  steps(1);
  EXPECT_EQ(box->transform().position(), (Vec2{0, 3})) << "no forces";

  rb(box)->setSimulated(true);
  steps(60);
  // The ground's top is at -0.5, so the box rests with its centre at 0. Falling 3 units takes
  // about 0.78 s, and 60 steps give it 1.2 s.
  EXPECT_NEAR(box->transform().position().y, 0, 0.05f) << "back on: it falls and lands on the ground";
}

TEST_F(PhysicsTest, MovedTransformMovesItsBodyAndChildBodies) {
  GameObject* parent = engine->createObject("Parent");
  GameObject* child = makeBox(*engine, "Child", {1, 0}, {1, 1}, RigidbodyType2D::Kinematic);
  child->transform().setParent(&parent->transform());
  steps(1);
  parent->transform().setPosition({5, 2});
  steps(1);
  EXPECT_NEAR(rb(child)->position().x, 6, 1e-5f);
  EXPECT_NEAR(rb(child)->position().y, 2, 1e-5f);
  // The query asks the physics world itself, so this shows that the collider moved too and not
  // just the position the body reports.
  EXPECT_EQ(physics.overlapPoint({6, 2}), child->getComponent<Collider2D>());

  // Turns the child's offset from (1, 0) to (0, 1) about the parent at (5, 2), so its body has to
  // go from (6, 2) to (5, 3) and turn as well.
  parent->transform().setRotation(90);
  steps(1);
  EXPECT_NEAR(rb(child)->position().x, 5, 1e-5f);
  EXPECT_NEAR(rb(child)->position().y, 3, 1e-5f);
  EXPECT_NEAR(rb(child)->rotation(), 90, 1e-4f);
}

TEST_F(PhysicsTest, BodyWritesItsPoseBackToTheTransform) {
  physics.setGravity({0, 0});
  GameObject* wheel = makeCircle(*engine, "Wheel", {0, 0}, 0.5f);
  // Any angular drag would slow the spin, and one second at 90 degrees per second would then end
  // short of 90.
  rb(wheel)->setAngularDrag(0);
  rb(wheel)->setAngularVelocity(90);
  rb(wheel)->setVelocity({1, 0});
  steps(50);
  EXPECT_NEAR(wheel->transform().rotation(), 90, 1e-2f);
  EXPECT_NEAR(wheel->transform().position().x, 1, 1e-4f);
}

// A rider parented to a platform goes where the platform goes: platforms
// moved in code (like the level's moving platforms) and kinematic platforms
// moved by their velocity.
struct RideCase {
  const char* name;
  bool platformMovedByVelocity;
  RigidbodyType2D rider;
};

class Ride : public PhysicsTest, public ::testing::WithParamInterface<RideCase> {};

TEST_P(Ride, ChildOfAMovingPlatformMovesWithIt) {
  const RideCase& c = GetParam();
  GameObject* platform = makeBox(*engine, "Platform", {0, 0}, {4, 0.5f}, RigidbodyType2D::Kinematic);
  GameObject* rider = makeBox(*engine, "Rider", {0.5f, 0.75f}, {0.5f, 1.0f}, c.rider);
  rider->transform().setParent(&platform->transform());
  // Keeps a dynamic rider from tipping while the platform moves under it, so the offset between
  // the two centres stays a fair measure.
  if (c.rider == RigidbodyType2D::Dynamic) rb(rider)->setFreezeRotation(true);
  steps(20);  // a dynamic rider settles on the platform
  // Measured after settling, so the small shift of a dynamic rider coming to rest does not count
  // as slipping.
  Vec2 offset = rider->transform().position() - platform->transform().position();

  if (c.platformMovedByVelocity) rb(platform)->setVelocity({2, 0});
  for (int i = 0; i < 50; ++i) {
    // 50 steps of 0.04 are 2 units, the same as a velocity of 2 for one second, so both ways of
    // moving share the checks below.
    if (!c.platformMovedByVelocity) platform->transform().translate({0.04f, 0});
    steps(1);
  }
  EXPECT_NEAR(platform->transform().position().x, 2, 1e-3f);
  Vec2 after = rider->transform().position() - platform->transform().position();
  EXPECT_NEAR(after.x, offset.x, 0.05f) << "the rider kept its place on the platform";
  EXPECT_NEAR(after.y, offset.y, 0.05f);
  // Parenting alone could carry the transform along while the body stayed behind, so the two are
  // compared.
  EXPECT_NEAR(rb(rider)->position().x, rider->transform().position().x, 0.05f) << "the body is where the transform is";
}

INSTANTIATE_TEST_SUITE_P(Platforms, Ride,
                         ::testing::Values(RideCase{"MovedInCodeKinematicRider", false, RigidbodyType2D::Kinematic},
                                           RideCase{"MovedInCodeDynamicRider", false, RigidbodyType2D::Dynamic},
                                           RideCase{"VelocityKinematicRider", true, RigidbodyType2D::Kinematic}),
                         [](const auto& info) { return std::string(info.param.name); });

// A fast body must not tunnel through a wall 0.1 units thick.
struct TunnelCase {
  const char* name;
  // Without a value the wall gets no body of its own and is a plain static collider.
  std::optional<RigidbodyType2D> wall;
};

class Tunnel : public PhysicsTest, public ::testing::WithParamInterface<TunnelCase> {};

TEST_P(Tunnel, FastCircleStopsAtAThinWall) {
  physics.setGravity({0, 0});
  GameObject* wall = makeBox(*engine, "Wall", {5, 0}, {0.1f, 4}, GetParam().wall);
  // rb() gives null for the static wall, so the pointer is tested first. The dynamic wall is made
  // 1000 times as heavy as the ball, so the hit hardly moves it and x = 5 stays a fair limit.
  if (Rigidbody2D* w = rb(wall); w && w->isDynamic()) w->setMass(1000);
  GameObject* ball = makeCircle(*engine, "Ball", {0, 0}, 0.1f);
  // The wall spans x 4.95 to 5.05. If contacts were looked for only where steps end, the ball
  // could go from 0 to 6 without ever overlapping it.
  rb(ball)->setContinuous(true);
  rb(ball)->setVelocity({300, 0});  // 6 units per step, far more than the wall is thick
  for (int i = 0; i < 10; ++i) {
    // One step at a time, so a ball that gets through is caught at that step even if it would be
    // back in front of the wall at the end.
    steps(1);
    ASSERT_LT(ball->transform().position().x, 5) << "passed the wall at step " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Walls, Tunnel,
                         ::testing::Values(TunnelCase{"Static", std::nullopt}, TunnelCase{"Kinematic", RigidbodyType2D::Kinematic},
                                           TunnelCase{"Dynamic", RigidbodyType2D::Dynamic}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolo::test
