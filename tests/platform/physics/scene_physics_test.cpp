// Physics components made from scene data, and the engine's world against
// the same world in bare Box2D.
#include <box2d/box2d.h>

#include <filesystem>

#include "PhysicsTest.h"
#include "platform/physics/ConstantForce2D.h"
#include "platform/physics/HingeJoint2D.h"
#include "testkit/PhysicsLevelWorld.h"

namespace tarvolo::test {
namespace {

// Checks that physics components take their settings from a scene file, that unusable shape data
// ends in log messages, and that the engine's world moves just as plain Box2D does. The scene is
// read from the assets folder beside this source file, found through __FILE__, so the source tree
// must be there when the test runs. Each test builds its own headless engine. The last one steps
// an engine and a bare world side by side and compares their final poses, then repeats the engine
// run to compare callback counts.
std::string physicsAssets() { return (std::filesystem::path(__FILE__).parent_path() / "assets").string(); }

TEST(ScenePhysics, ComponentsLoadTheirFieldsByName) {
  auto engine = testkit::makeHeadlessEngine({.assetRoot = physicsAssets()});
  ASSERT_TRUE(engine->scenes().loadSceneNow("PhysicsPlayground"));
  PhysicsWorld& physics = engine->physics();

  GameObject* ninja = engine->find("Ninja");
  auto* body = ninja->getComponent<Rigidbody2D>();
  EXPECT_TRUE(body->isKinematic());
  EXPECT_FLOAT_EQ(body->mass(), 2);
  EXPECT_FLOAT_EQ(body->gravityScale(), 0.5f);
  EXPECT_FLOAT_EQ(body->drag(), 0.25f);
  EXPECT_TRUE(body->freezeRotation());
  auto* capsule = ninja->getComponent<CapsuleCollider2D>();
  EXPECT_TRUE(capsule->isTrigger());
  EXPECT_EQ(capsule->offset(), (Vec2{0, 0.1f}));
  EXPECT_TRUE(capsule->overlapPoint({0, 4.75f})) << "capsule top at 4 + 0.1 + 0.7";
  EXPECT_FALSE(capsule->overlapPoint({0, 4.85f}));

  // A horizontal capsule 1 x 0.4 scaled twice along x reaches 1 unit each way.
  GameObject* log = engine->find("Log");
  EXPECT_EQ(physics.overlapPoint({3.95f, 3}), log->getComponent<Collider2D>());
  // The log's right end is at x = 4, between this point and the last one. Without the scale it
  // would end at 3.5 and the point before would miss.
  EXPECT_EQ(physics.overlapPoint({4.05f, 3}), nullptr);
  EXPECT_TRUE(log->getComponent<Rigidbody2D>()->continuous());
  EXPECT_FLOAT_EQ(log->getComponent<Rigidbody2D>()->velocity().x, 1);

  // A concave rock: the notch between its two peaks is empty.
  EXPECT_NE(physics.overlapPoint({-6.95f, 2.8f}), nullptr);
  // Filling the outline's convex hull would cover this point, so the miss shows that the concave
  // shape was kept. The solid part below the notch is hit by the next check.
  EXPECT_EQ(physics.overlapPoint({-6, 2.5f}), nullptr);
  EXPECT_NE(physics.overlapPoint({-6, 1.2f}), nullptr);

  // The edge chain is hit from above.
  RaycastHit2D hit = physics.lineCast({6, 5}, {6, 0});
  EXPECT_EQ(hit.gameObject(), engine->find("Slope"));
  EXPECT_NEAR(hit.point.y, 2, 1e-4f);

  GameObject* balloon = engine->find("Balloon");
  EXPECT_FALSE(balloon->getComponent<Rigidbody2D>()->simulated());
  EXPECT_EQ(balloon->getComponent<ConstantForce2D>()->force, (Vec2{0, 12}));

  auto* hinge = engine->find("Lamp")->getComponent<HingeJoint2D>();
  EXPECT_TRUE(hinge->isActive());
  // The scene data names another object's component, and the reference must have been resolved to
  // that very body.
  EXPECT_EQ(hinge->connectedBody(), engine->find("Ceiling")->getComponent<Rigidbody2D>());
  EXPECT_FLOAT_EQ(hinge->limits().min, -20);

  // The kinematic ninja sits in the station's static trigger area.
  std::vector<std::string> lines;
  // Attached after loading but before the first step, in time for the enter of an overlap that is
  // there from the start.
  testkit::journalOn(*ninja, lines);
  testkit::runFixedSteps(*engine, 3);
  EXPECT_EQ(testkit::countOf(lines, "Ninja:triggerEnter:Station"), 1);
  // The balloon was loaded unsimulated and is switched on here, so its rise begins in the 25 steps
  // that follow.
  balloon->getComponent<Rigidbody2D>()->setSimulated(true);
  testkit::runFixedSteps(*engine, 25);
  EXPECT_GT(balloon->transform().position().y, 3.2f) << "its constant force beats gravity";
}

TEST(ScenePhysics, BrokenShapeDataIsLoggedNotFatal) {
  auto engine = testkit::makeHeadlessEngine();
  // Must exist before the components are added, so that messages logged while they are set up are
  // caught as well as those from the steps.
  log::LogCapture capture;
  GameObject* o = engine->createObject("Bad");
  o->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {1, 1}});
  // The first edge, (0, 0) to (2, 2), and the third, (0, 2) to (2, 0), meet at (1, 1).
  o->addComponent<PolygonCollider2D>()->setPoints({{0, 0}, {2, 2}, {0, 2}, {2, 0}});  // crosses itself
  o->addComponent<BoxCollider2D>()->setSize({0, 0});
  o->addComponent<EdgeCollider2D>()->setPoints({{1, 1}});
  // Stepping with the broken colliders in place also shows that they do not bring the simulation
  // down.
  testkit::runFixedSteps(*engine, 2);
  EXPECT_TRUE(capture.contains("needs at least three points"));
  EXPECT_TRUE(capture.contains("crosses itself"));
  EXPECT_TRUE(capture.contains("of no size"));
  EXPECT_TRUE(capture.contains("needs at least two points"));
}

// The engine layer adds components, callbacks and transform sync but must
// not change the simulation itself.
TEST(ScenePhysics, EngineWorldMovesExactlyAsBareBox2D) {
  log::setConsoleLevel(log::Level::Warn);
  testkit::LevelWorldShape shape;
  auto engine = testkit::makeHeadlessEngine();
  testkit::buildLevelWorld(*engine, shape);
  b2World bare(b2Vec2(0, -9.81f));
  testkit::buildBareLevelWorld(bare, shape);
  for (int i = 0; i < 150; ++i) {
    engine->step(testkit::kFixedStep);
    // Step length, 8 velocity iterations and 3 position iterations must be those the engine's
    // world uses, as must the gravity above. Any difference would make the poses drift apart.
    bare.Step(testkit::kFixedStep, 8, 3);
  }
  EXPECT_EQ(engine->physics().box2d().GetBodyCount(), bare.GetBodyCount());
  // Hashes leave no tolerance, unlike the near checks elsewhere. A change in the engine that
  // alters the solver's input or the order of its work can fail here even if the motion looks the
  // same.
  EXPECT_EQ(testkit::poseHash(engine->physics().box2d()), testkit::poseHash(bare));

  // And two engine runs send the same callbacks.
  auto again = testkit::makeHeadlessEngine();
  testkit::buildLevelWorld(*again, shape);
  testkit::runFixedSteps(*again, 150);
  // Flattens the counters into one list, three numbers for each in the order they are found, so
  // two runs match only if every counter agrees.
  auto counts = [](Engine& e) {
    std::vector<int> out;
    for (auto* c : e.findObjectsOfType<testkit::ContactCounter>()) out.insert(out.end(), {c->enters, c->stays, c->exits});
    return out;
  };
  EXPECT_EQ(counts(*engine), counts(*again));
  int enters = 0;
  for (int v : counts(*engine)) enters += v;
  EXPECT_GT(enters, 150) << "the world has plenty of contacts";
}

}  // namespace
}  // namespace tarvolo::test
