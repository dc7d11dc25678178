// Stays go only to components that handle them, and the after-step pass
// that looks only at reported pairs and awake bodies sends exactly what a
// pass over every pair would.
#include <box2d/box2d.h>

#include "PhysicsTest.h"
#include "objects/ShootStation.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Registry.h"
#include "testkit/PhysicsLevelWorld.h"

namespace tarvolo::test {
namespace {

using testkit::countOf;
using testkit::journalOn;
using testkit::makeBox;
using testkit::makeCircle;
using Lines = std::vector<std::string>;

TEST(StayHandlers, AComponentHandlesStaysWhenItsClassOverridesTheHook) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* o = engine->createObject("O");
  struct Case {
    Component* c;
    bool collision, trigger;
  } cases[] = {
      {o->addComponent<testkit::ContactJournal>(), true, true},
      {o->addComponent<testkit::EnterExitCounter>(), false, false},
      {o->addComponent<BoxCollider2D>(), false, false},
      {o->addComponent("ShootStation"), false, true},  // made by the registry, by name
  };
  for (const Case& k : cases) {
    ASSERT_NE(k.c, nullptr);
    EXPECT_EQ(k.c->handlesCollisionStay(), k.collision) << k.c->typeName();
    EXPECT_EQ(k.c->handlesTriggerStay(), k.trigger) << k.c->typeName();
  }
}

TEST_F(PhysicsTest, StaysReachTheSideThatHandlesThemWhileTheOtherOnlyCountsEnterAndExit) {
  GameObject* ground = makeBox(*engine, "Ground", {0, -0.5f}, {10, 1}, std::nullopt);
  GameObject* ball = makeCircle(*engine, "Ball", {0, 0.6f}, 0.5f);
  journalOn(*ground, lines);
  auto* counter = ball->addComponent<testkit::EnterExitCounter>();
  steps(30);
  EXPECT_EQ(counter->enters, 1);
  EXPECT_GT(countOf(lines, "Ground:stay:Ball"), 20) << "the handling side gets a stay each awake step";

  // A handler added while the pair touches gets stays from the next step on.
  take();
  rb(ball)->setVelocity({0.5f, 0});
  std::vector<std::string> ballLines;
  journalOn(*ball, ballLines);
  steps(2);
  EXPECT_EQ(countOf(ballLines, "Ball:stay:Ground"), 2);
}

// A collider whose body is its parent, rolling on a ground that only
// counts enters and exits; a change made between steps decides from the
// next step on who gets the stays.
struct StayChangeCase {
  const char* name;
  bool feetJournal;        // the collider's own object starts with a handler
  const char* watched;     // the stay line looked for
  int before, after;       // stays of that line in the two steps before and after
  void (*change)(Engine&, GameObject& ninja, GameObject& feet, GameObject& rider, Lines& lines);
};

class StayChanges : public PhysicsTest, public ::testing::WithParamInterface<StayChangeCase> {};

TEST_P(StayChanges, TakeEffectFromTheNextStep) {
  const StayChangeCase& k = GetParam();
  GameObject* ground = makeBox(*engine, "Ground", {0, -0.5f}, {10, 1}, std::nullopt);
  ground->addComponent<testkit::EnterExitCounter>();
  GameObject* ninja = engine->createObject("Ninja");
  ninja->transform().setPosition({0, 0.3f});
  ninja->addComponent<Rigidbody2D>();
  GameObject* feet = makeCircle(*engine, "Feet", {0, 0.3f}, 0.3f, std::nullopt);
  feet->transform().setParent(&ninja->transform());
  if (k.feetJournal) journalOn(*feet, lines);
  // A body with no collider of its own, floating where the ninja is.
  GameObject* rider = engine->createObject("Rider");
  rider->transform().setPosition({0, 0.3f});
  rider->addComponent<Rigidbody2D>()->setGravityScale(0);
  journalOn(*rider, lines);
  auto roll = [&](int n) {
    for (int i = 0; i < n; ++i) {
      if (Rigidbody2D* body = feet->getComponent<Collider2D>()->attachedRigidbody()) body->setVelocity({0.5f, body->velocity().y});
      steps(1);
    }
  };
  roll(20);
  take();
  roll(2);
  EXPECT_EQ(countOf(take(), k.watched), k.before) << "before the change";
  k.change(*engine, *ninja, *feet, *rider, lines);
  roll(1);  // the frame's destroy queue runs after its fixed steps
  take();
  roll(2);
  EXPECT_EQ(countOf(lines, k.watched), k.after) << "after the change";
}

INSTANTIATE_TEST_SUITE_P(
    StayDelivery, StayChanges,
    ::testing::Values(
        StayChangeCase{"HandlerAddedToTheBodysObject", false, "Ninja:stay:Ground", 0, 2,
                       [](Engine&, GameObject& ninja, GameObject&, GameObject&, Lines& l) { journalOn(ninja, l); }},
        StayChangeCase{"HandlerDestroyed", true, "Feet:stay:Ground", 2, 0,
                       [](Engine& e, GameObject&, GameObject& feet, GameObject&, Lines&) {
                         e.destroy(feet.getComponent<testkit::ContactJournal>());
                       }},
        // Contact callbacks reach disabled components too, stays included.
        StayChangeCase{"HandlerDisabled", true, "Feet:stay:Ground", 2, 2,
                       [](Engine&, GameObject&, GameObject& feet, GameObject&, Lines&) {
                         feet.getComponent<testkit::ContactJournal>()->setEnabled(false);
                       }},
        StayChangeCase{"ColliderMovedToABodyWithAHandler", false, "Rider:stay:Ground", 0, 2,
                       [](Engine&, GameObject&, GameObject& feet, GameObject& rider, Lines&) {
                         feet.transform().setParent(&rider.transform());
                       }}),
    [](const auto& info) { return std::string(info.param.name); });

// Records every callback of a level world that piles up, settles partly and
// is disturbed twice, with one of the two after-step passes.
Lines runLevel(bool fullPass, int* fewAwakeSteps) {
  auto engine = testkit::makeHeadlessEngine();
  testkit::LevelWorldShape shape;
  shape.dynamicBodies = 60;
  testkit::buildLevelWorld(*engine, shape);
  engine->physics().setFullContactPass(fullPass);
  Lines lines;
  std::vector<Rigidbody2D*> bodies;
  int n = 0;
  for (GameObject* o : engine->allObjects()) {
    if (!o->getComponent<Collider2D>()) continue;
    o->setName("P" + std::to_string(n++));
    journalOn(*o, lines);
    if (auto* rb = o->getComponent<Rigidbody2D>()) bodies.push_back(rb);
  }
  *fewAwakeSteps = 0;
  for (int i = 0; i < 1600; ++i) {
    if (i == 1000) bodies[bodies.size() / 2]->setVelocity({3, 6});
    if (i == 1300) bodies.front()->setVelocity({-2, 5});
    testkit::runFixedSteps(*engine, 1);
    int awake = 0;
    for (b2Body* b = engine->physics().box2d().GetBodyList(); b; b = b->GetNext()) awake += b->IsAwake() ? 1 : 0;
    // Few bodies awake for the pairs in touch: the short pass is taken.
    *fewAwakeSteps += awake * 4 < engine->physics().contactPairCount() ? 1 : 0;
  }
  return lines;
}

TEST(StayDelivery, LookingOnlyAtReportedAndAwakePairsSendsWhatAFullPassSends) {
  log::setConsoleLevel(log::Level::Warn);
  int fewAwakeSparse = 0, fewAwakeFull = 0;
  Lines sparse = runLevel(false, &fewAwakeSparse);
  Lines full = runLevel(true, &fewAwakeFull);
  ASSERT_GT(fewAwakeSparse, 100) << "the pile must settle enough for the short pass to be used";
  EXPECT_EQ(fewAwakeSparse, fewAwakeFull);
  EXPECT_GT(full.size(), 1000u) << "a busy world";
  ASSERT_EQ(sparse.size(), full.size());
  for (size_t i = 0; i < full.size(); ++i) ASSERT_EQ(sparse[i], full[i]) << "callback " << i;
}

}  // namespace
}  // namespace tarvolo::test
