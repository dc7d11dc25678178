// Values computed at run time that Box2D cannot take (NaN, infinities,
// numbers far past the world, negative damping or friction) are refused at
// the physics components with a log line; the world carries on with finite
// state and no assert fires.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "platform/Log.h"
#include "testkit/PhysicsKit.h"
#include "testkit/Testkit.h"

namespace tarvolo::test {
namespace {

// Passes bad numbers to bodies, colliders and transforms in a small scene, steps the world on, and
// checks that the refusal was logged and that poses are still finite. The first test is a table of
// single bad calls, each run on a fresh engine so that no case affects the next. The second covers
// boxes too large to build and shows that a collider works again once it has a usable size. The
// log capture has to exist before the bad call, or its line would be missed.
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

bool allFinite(Vec2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

TEST(PhysicsBadValues, AreRefusedWithALogLineAndTheWorldStaysFinite) {
  // The action gets both objects, so a case can spoil the moving crate or the static ground. The
  // logged text is only a part of the expected line.
  struct Case {
    const char* name;
    std::function<void(GameObject& crate, GameObject& ground)> act;
    const char* logged;
  };
  // The largest float is about 3.4e38, so 1e38f * 10 becomes infinity, and the log then says inf.
  // By contrast -1e38f is still finite and has to be refused for its size alone.
  const Case cases[] = {
      {"NaN impulse", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->addImpulse({kNaN, 0}); }, "refused impulse"},
      {"launch dragged to -1e38", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->addImpulse({-1e38f, 2}); },
       "refused impulse (-1e+38, 2)"},
      {"infinite force", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->addForce({0, kInf}); }, "refused force"},
      {"NaN force at a point",
       [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->addForceAtPosition({kNaN, 1}, {0, 0}); }, "refused force"},
      {"NaN relative force", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->addRelativeForce({kNaN, 0}); },
       "refused relative force"},
      {"infinite torque", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->addTorque(-kInf); }, "refused torque"},
      {"NaN velocity", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->setVelocity({kNaN, 0}); }, "refused velocity"},
      {"infinite spin", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->setAngularVelocity(kInf); },
       "refused angular velocity"},
      {"negative drag", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->setDrag(-1); }, "refused linear drag -1"},
      {"negative angular drag", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->setAngularDrag(-2); },
       "refused angular drag -2"},
      {"NaN gravity scale", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->setGravityScale(kNaN); },
       "refused gravity scale"},
      {"negative friction", [](GameObject& c, GameObject& g) {
         // The ground gets a positive friction on purpose. Box2D by default mixes two frictions as
         // the square root of their product, and -0.4 * 0.4 would make that NaN at the contact.
         c.getComponent<BoxCollider2D>()->setFriction(-0.4f);
         g.getComponent<BoxCollider2D>()->setFriction(0.4f);
       }, "BoxCollider2D on 'Crate': refused friction -0.4"},
      {"body moved to 1e39", [](GameObject& c, GameObject&) { c.getComponent<Rigidbody2D>()->setPosition({1e38f * 10, 0}); },
       "Rigidbody2D on 'Crate': refused position (inf, 0)"},
      {"transform moved to NaN", [](GameObject& c, GameObject&) { c.transform().setPosition({kNaN, 0}); }, "refused position (nan, 0)"},
      {"transform turned to 1e39", [](GameObject& c, GameObject&) { c.transform().setRotation(1e38f * 10); }, "refused rotation inf"},
      {"static collider moved far", [](GameObject&, GameObject& g) { g.transform().setPosition({0, 1e30f}); },
       "BoxCollider2D on 'Ground': refused position"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto engine = testkit::makeHeadlessEngine();
    GameObject* ground = testkit::makeBox(*engine, "Ground", {0, -1}, {20, 1}, std::nullopt);
    GameObject* crate = testkit::makeBox(*engine, "Crate", {0, 0.5f}, {1, 1});
    // Lets the world run first, so the bad value meets bodies that already have a good pose to
    // keep.
    testkit::runFixedSteps(*engine, 2);
    log::LogCapture logs;
    c.act(*crate, *ground);
    testkit::runFixedSteps(*engine, 60);  // falls, lands, rests
    // Looked up after the steps, so a line counts whether it is written during the call itself or
    // when a later step picks up the changed transform.
    EXPECT_TRUE(logs.contains(c.logged)) << (logs.lines().empty() ? "(no log line)" : logs.lines().front());
    Rigidbody2D* rb = crate->getComponent<Rigidbody2D>();
    EXPECT_TRUE(allFinite(rb->position()) && allFinite(rb->velocity()) && std::isfinite(rb->rotation()))
        << rb->position().x << ", " << rb->position().y;
    // The ground's top is at -1 + 0.5 = -0.5, so a crate one unit high rests with its centre at 0.
    // This would also fail if the ground had really moved away.
    EXPECT_NEAR(rb->position().y, -0.0f, 0.05f) << "the crate still rests on the ground";
    EXPECT_TRUE(allFinite(crate->transform().position()) && allFinite(ground->transform().position()) &&
                std::isfinite(crate->transform().rotation()))
        << "a refused pose is taken back from the transform too";
  }
}

TEST(PhysicsBadValues, ShapesPastTheWorldAreLeftOutWithALogLine) {
  auto engine = testkit::makeHeadlessEngine();
  testkit::makeBox(*engine, "Ground", {0, -1}, {20, 1}, std::nullopt);
  GameObject* crate = testkit::makeBox(*engine, "Crate", {0, 0.5f}, {1, 1});
  GameObject* parent = engine->createObject("Parent");
  GameObject* child = testkit::makeBox(*engine, "Child", {3, 0.5f}, {1, 1}, std::nullopt);
  child->transform().setParent(&parent->transform(), true);
  testkit::runFixedSteps(*engine, 2);

  log::LogCapture logs;
  crate->getComponent<BoxCollider2D>()->setSize({1e30f, 1});
  // The child's own size stays 1 by 1. Only the parent's scale makes its box too wide, so the
  // limit has to apply to the scaled shape, not just to the size that was set.
  parent->transform().setLocalScale({3e38f, 1});
  testkit::runFixedSteps(*engine, 30);
  EXPECT_TRUE(logs.contains("BoxCollider2D on 'Crate': a box beyond the world's size"));
  EXPECT_TRUE(logs.contains("BoxCollider2D on 'Child': a box beyond the world's size"));
  // With its box left out the crate has nothing to land on and may fall, but its position must
  // remain a number.
  EXPECT_TRUE(allFinite(crate->getComponent<Rigidbody2D>()->position()));

  crate->getComponent<BoxCollider2D>()->setSize({1, 1});
  // Puts the crate back above the ground, as it may have dropped past it while it had no shape.
  // Without this the landing check below could fail even with a good box.
  crate->getComponent<Rigidbody2D>()->setPosition({0, 0.5f});
  testkit::runFixedSteps(*engine, 60);
  EXPECT_NEAR(crate->getComponent<Rigidbody2D>()->position().y, 0.0f, 0.05f) << "a good size afterwards collides again";
}

}  // namespace
}  // namespace tarvolo::test
