// Contact and trigger callbacks: order, both sides, contact points, and the
// ways a contact can end.
#include "PhysicsTest.h"

namespace tarvolo::test {
namespace {

using testkit::countOf;
using testkit::journalOn;
using testkit::makeBox;
using testkit::makeCircle;
using testkit::withoutStays;
using Lines = std::vector<std::string>;

// Runs a headless world in fixed steps and checks which callbacks arrive, in which order and on
// which side. Journals attached to the objects write each callback as "Owner:event:Other" into the
// shared lines, and take() hands over what has gathered and empties the list, so each phase of a
// test sees just its own callbacks. A journal has to be attached before the step whose callbacks
// it should record. The first tests cover the life of a contact and its geometry, ContactEnds runs
// one scenario over several ways to break a pair, and the rest change objects in mid-contact, in
// callbacks or while bodies sleep.
TEST_F(PhysicsTest, CollisionEnterStayExitComeOnceEachOnBothObjects) {
  GameObject* ground = makeBox(*engine, "Ground", {0, -0.5f}, {10, 1}, std::nullopt);
  GameObject* ball = makeCircle(*engine, "Ball", {0, 1}, 0.5f);
  journalOn(*ground, lines);
  journalOn(*ball, lines);
  int landed = 0;
  // Steps singly so that the journal holds nothing later than the entering step when the loop
  // stops. The ball's bottom starts 0.5 above the ground and takes about 0.32 s to fall, some 16
  // steps of 0.02 s. If it never lands, the cap ends the loop with landed at 60, which the
  // assertion below catches.
  for (; landed < 60 && countOf(lines, "Ground:enter:Ball") == 0; ++landed) steps(1);
  ASSERT_LT(landed, 60) << "the ball never landed";
  EXPECT_EQ(take(), (Lines{"Ground:enter:Ball", "Ball:enter:Ground"})) << "lower id's side first, no stay in the entering step";

  steps(10);
  Lines stays = take();
  EXPECT_EQ(countOf(stays, "Ground:stay:Ball"), 10) << "a stay every step";
  EXPECT_EQ(countOf(stays, "Ball:stay:Ground"), 10);

  // The ball is lifted clear of the ground in one move. Three steps are enough for the exit but
  // far too few for it to fall 4.5 units and enter again.
  ball->transform().setPosition({0, 5});
  steps(3);
  EXPECT_EQ(take(), (Lines{"Ground:exit:Ball", "Ball:exit:Ground"}));
}

TEST_F(PhysicsTest, TriggerEnterStayExitComeOnceEachOnBothObjects) {
  GameObject* zone = makeBox(*engine, "Zone", {0, 0}, {4, 1}, std::nullopt, true);
  GameObject* ball = makeCircle(*engine, "Ball", {0, 2}, 0.25f);
  journalOn(*zone, lines);
  journalOn(*ball, lines);
  // The zone spans y from -0.5 to 0.5. The ball's bottom reaches it after falling 1.25 units, near
  // step 25, and its top leaves after 2.75 units, near step 37, so 80 steps hold both ends of the
  // overlap.
  steps(80);  // falls through the zone
  EXPECT_EQ(withoutStays(lines), (Lines{"Zone:triggerEnter:Ball", "Ball:triggerEnter:Zone", "Zone:triggerExit:Ball", "Ball:triggerExit:Zone"}));
  EXPECT_GT(countOf(lines, "Zone:triggerStay:Ball"), 2);
  EXPECT_EQ(countOf(lines, "Zone:triggerStay:Ball"), countOf(lines, "Ball:triggerStay:Zone"));
}

TEST_F(PhysicsTest, ContactPointNormalAndImpactVelocityOnKnownGeometry) {
  GameObject* ground = makeBox(*engine, "Ground", {0, -0.5f}, {10, 1}, std::nullopt);  // top at y = 0
  // The ball is off centre at x = 1, so a contact point taken from the middle of the ground would
  // fail the check below.
  GameObject* ball = makeCircle(*engine, "Ball", {1, 0.6f}, 0.5f);
  // The bottom is 0.1 above the ground and moves about 0.06 a step, so it touches within a few
  // steps while the speed is still close to 3. Seen from the ball, the ground then comes up at
  // about 0 - (-3) = 3, hence the bound of 2.9.
  rb(ball)->setVelocity({0, -3});
  auto* groundView = journalOn(*ground, lines);
  auto* ballView = journalOn(*ball, lines);
  for (int i = 0; i < 30 && countOf(lines, "Ball:enter:Ground") == 0; ++i) steps(1);
  ASSERT_EQ(countOf(lines, "Ball:enter:Ground"), 1);

  // With no contact points reported, lastContact would hold nothing worth checking.
  ASSERT_GE(ballView->lastContactCount, 1);
  EXPECT_NEAR(ballView->lastContact.point.x, 1, 1e-3f);
  EXPECT_NEAR(ballView->lastContact.point.y, 0, 0.02f);
  EXPECT_NEAR(ballView->lastContact.normal.x, 0, 1e-4f);
  EXPECT_NEAR(ballView->lastContact.normal.y, 1, 1e-4f) << "from the ground towards the ball";
  EXPECT_NEAR(groundView->lastContact.normal.y, -1, 1e-4f) << "from the ball towards the ground";
  // Velocity of the other body minus this one's, before the impact was resolved.
  EXPECT_GT(ballView->lastRelativeVelocity.y, 2.9f);
  EXPECT_NEAR(groundView->lastRelativeVelocity.y, -ballView->lastRelativeVelocity.y, 1e-5f);
}

TEST_F(PhysicsTest, ChildColliderReportsToItsObjectAndToTheBodysObject) {
  GameObject* ground = makeBox(*engine, "Ground", {0, -0.5f}, {10, 1}, std::nullopt);
  GameObject* ninja = engine->createObject("Ninja");
  ninja->transform().setPosition({0, 1});
  ninja->addComponent<Rigidbody2D>();
  // The nullopt gives the feet a collider without a body of their own, so that the collider can
  // attach to the ninja's body once it is parented.
  GameObject* feet = makeCircle(*engine, "Feet", {0, 0.5f}, 0.3f, std::nullopt);
  feet->transform().setParent(&ninja->transform());
  steps(1);
  EXPECT_EQ(feet->getComponent<Collider2D>()->attachedRigidbody(), rb(ninja)) << "belongs to the body up the chain";
  journalOn(*ninja, lines);
  journalOn(*feet, lines);
  journalOn(*ground, lines);
  steps(60);
  // The ground gets one line and it names the collider's object, not the body's. On the other side
  // the same enter goes to the collider's object first and then to the body's object.
  EXPECT_EQ(withoutStays(lines), (Lines{"Ground:enter:Feet", "Feet:enter:Ground", "Ninja:enter:Ground"}));
}

TEST_F(PhysicsTest, CapsuleOfThreeShapesIsOnePair) {
  makeBox(*engine, "Ground", {0, -0.5f}, {10, 1}, std::nullopt);
  GameObject* log = engine->createObject("Log");
  log->transform().setPosition({0, 0.3f});
  log->addComponent<Rigidbody2D>();
  auto* capsule = log->addComponent<CapsuleCollider2D>();
  capsule->setDirection(CapsuleDirection2D::Horizontal);
  capsule->setSize({3, 0.5f});
  journalOn(*log, lines);
  steps(60);
  EXPECT_EQ(withoutStays(lines), (Lines{"Log:enter:Ground"}));
  // Pairs are counted by collider. The log lies along the flat ground, where several of its shapes
  // can touch at once, yet that must give one enter and a count of 1.
  EXPECT_EQ(physics.contactPairCount(), 1);
}

// Ways a contact ends on purpose. A ball sits in a trigger zone (no
// gravity); the change ends the pair at once with one exit on each side
// that is still there, and overlaps that remain begin again after a step.
struct EndCase {
  // Becomes the suffix of the test's name, so it must be unique in the suite and hold just letters
  // and digits.
  const char* name;
  // Must have ended the pair by the time it returns, because the test counts exits before it steps
  // again.
  std::function<void(Engine&, GameObject& ball)> change;
  int ballExits;     // the ball's own side (0 when it is inactive or gone)
  bool entersAgain;  // the pair comes back after a step
};

class ContactEnds : public PhysicsTest, public ::testing::WithParamInterface<EndCase> {};

TEST_P(ContactEnds, ExitComesOnceAtTheChange) {
  const EndCase& c = GetParam();
  // Without gravity the ball stays in the middle of the zone, so the change under test is the one
  // thing that can end the overlap.
  physics.setGravity({0, 0});
  GameObject* zone = makeBox(*engine, "Zone", {0, 0}, {4, 4}, std::nullopt, true);
  GameObject* ball = makeCircle(*engine, "Ball", {0, 0}, 0.5f);
  journalOn(*zone, lines);
  journalOn(*ball, lines);
  steps(2);
  // Proves that the pair has begun and empties the journal, so the exits counted below can come
  // from the change alone.
  ASSERT_EQ(withoutStays(take()), (Lines{"Zone:triggerEnter:Ball", "Ball:triggerEnter:Zone"}));

  c.change(*engine, *ball);
  EXPECT_EQ(countOf(lines, "Zone:triggerExit:Ball"), 1) << "the exit comes during the change";
  EXPECT_EQ(countOf(lines, "Ball:triggerExit:Zone"), c.ballExits);
  // Drops the exits of the change itself, so that one found after the next steps would be a second
  // one.
  take();
  steps(5);
  Lines after = withoutStays(take());
  EXPECT_EQ(countOf(after, "Zone:triggerExit:Ball"), 0) << "never a second exit";
  EXPECT_EQ(countOf(after, "Zone:triggerEnter:Ball"), c.entersAgain ? 1 : 0);
}

// A pair comes back where the ball still has a simulated body and an enabled collider in the zone,
// as after the switch to kinematic or the new trigger flag. Once the body component is destroyed,
// the collider is left in place, but neither side has a body any more, so no new pair starts.
INSTANTIATE_TEST_SUITE_P(
    Changes, ContactEnds,
    ::testing::Values(
        EndCase{"ColliderDisabled", [](Engine&, GameObject& b) { b.getComponent<Collider2D>()->setEnabled(false); }, 1, false},
        EndCase{"ObjectDeactivated", [](Engine&, GameObject& b) { b.setActive(false); }, 0, false},
        EndCase{"ObjectDestroyed", [](Engine& e, GameObject& b) { e.destroy(&b); e.step(testkit::kFixedStep); }, 0, false},
        EndCase{"BodyMadeKinematic", [](Engine&, GameObject& b) { b.getComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic); }, 1, true},
        EndCase{"TriggerFlagChanged", [](Engine&, GameObject& b) { b.getComponent<Collider2D>()->setIsTrigger(true); }, 1, true},
        EndCase{"BodyUnsimulated", [](Engine&, GameObject& b) { b.getComponent<Rigidbody2D>()->setSimulated(false); }, 1, false},
        EndCase{"BodyComponentDestroyed",
                [](Engine& e, GameObject& b) {
                  e.destroy(b.getComponent<Rigidbody2D>());
                  // Destroying is queued until the end of a frame. The step runs that queue, so
                  // the exit is in the journal before the test counts it.
                  e.step(testkit::kFixedStep);
                },
                1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, DestroyedObjectMidContactGetsNoFurtherCallbacks) {
  GameObject* ground = makeBox(*engine, "Ground", {0, -0.5f}, {10, 1}, std::nullopt);
  GameObject* crate = makeBox(*engine, "Crate", {0, 0.5f}, {1, 1});
  journalOn(*ground, lines);
  journalOn(*crate, lines);
  steps(5);
  take();
  engine->destroy(crate);
  EXPECT_EQ(countOf(lines, "Ground:exit:Crate"), 0) << "destroy waits for the end of the frame";
  steps(1);
  // The crate's journal went with the crate, so its own exit line is missing and the ground's is
  // the only one.
  EXPECT_EQ(withoutStays(take()), (Lines{"Ground:exit:Crate"}));
  steps(10);
  EXPECT_TRUE(take().empty());
  EXPECT_EQ(physics.contactPairCount(), 0);
}

// The ninja's capsule changes with its pose; a resize that keeps it on the
// ground or in a trigger area ends nothing.
TEST_F(PhysicsTest, ResizeThatKeepsTouchingSendsNoExitOrEnter) {
  makeBox(*engine, "Ground", {0, -0.5f}, {10, 1}, std::nullopt);
  makeBox(*engine, "Zone", {0, 1}, {4, 3}, std::nullopt, true);
  GameObject* ninja = engine->createObject("Ninja");
  ninja->transform().setPosition({0, 0.8f});
  ninja->addComponent<Rigidbody2D>()->setFreezeRotation(true);
  auto* capsule = ninja->addComponent<CapsuleCollider2D>();
  capsule->setSizeAndOffset({0.68f, 1.4f}, {0, 0});
  journalOn(*ninja, lines);
  steps(40);
  // The zone spans y from -0.5 to 2.5 and holds the ninja from the start, while the capsule's
  // bottom has 0.1 to fall, so the zone's enter comes first.
  ASSERT_EQ(withoutStays(take()), (Lines{"Ninja:triggerEnter:Zone", "Ninja:enter:Ground"}));

  const float heights[] = {0.8f, 1.2f, 1.4f, 0.8f};
  for (int round = 0; round < 3; ++round) {
    for (float h : heights) {
      // The lower end of the capsule in world space, taken before the resize. In the first pass
      // the offset is 0 and the height 1.4, so it lies 0.7 below the ninja. A height of 0.8 then
      // needs the offset -0.7 + 0.4 = -0.3, and the capsule reaches from -0.7 to 0.1.
      Vec2 bottom = ninja->transform().position() + Vec2{0, capsule->offset().y - capsule->size().y / 2};
      // Keep the feet where they are: the offset moves with the height.
      capsule->setSizeAndOffset({0.68f, h}, {0, bottom.y - ninja->transform().position().y + h / 2});
      steps(2);
    }
  }
  EXPECT_TRUE(withoutStays(take()).empty());
  EXPECT_TRUE(capsule->isTouching(*engine->find("Ground")->getComponent<Collider2D>()));

  // A resize that ends the overlap does end the contact.
  capsule->setSizeAndOffset({0.68f, 0.8f}, {0, 10});
  steps(2);
  // The ground's collider was made before the zone's, so its exit comes first although its contact
  // began last.
  EXPECT_EQ(withoutStays(take()), (Lines{"Ninja:exit:Ground", "Ninja:triggerExit:Zone"})) << "in collider id order";
}

// Game code reacting to a contact changes physics from inside the callback.
class Reactor : public Component {
 public:
  void onTriggerEnter2D(Collider2D& other) override {
    // The ground's overlap arrives here too, once landing has turned the ninja's collider into a
    // trigger, and must not set off the reaction.
    if (other.gameObject().name() != "Station") return;
    auto* body = gameObject().getComponent<Rigidbody2D>();
    body->setBodyType(RigidbodyType2D::Kinematic);
    // A kinematic body goes on moving at its velocity, so without this the ninja would slide
    // through the station.
    body->setVelocity({});
    gameObject().getComponent<CapsuleCollider2D>()->setSize({0.68f, 0.8f});
    GameObject* spawned = engine().createObject("Spawned");
    spawned->transform().setPosition(transform().position() + Vec2{0, 3});
    spawned->addComponent<Rigidbody2D>();
    spawned->addComponent<CircleCollider2D>();
    if (GameObject* crate = engine().find("Crate")) engine().destroy(crate);
  }
  void onCollisionEnter2D(const Collision2D& c) override {
    // Ends the solid contact from inside its own enter callback. The overlap that is left is
    // reported as a trigger pair.
    if (c.gameObject().name() == "Ground") gameObject().getComponent<Collider2D>()->setIsTrigger(true);
  }
};

TEST_F(PhysicsTest, ChangingBodiesInsideCallbacksIsSafe) {
  makeBox(*engine, "Ground", {0, -0.5f}, {20, 1}, std::nullopt);
  GameObject* crate = makeBox(*engine, "Crate", {-3, 0.5f}, {1, 1});
  makeBox(*engine, "Station", {4, 1}, {2, 2}, std::nullopt, true);
  GameObject* ninja = engine->createObject("Ninja");
  ninja->transform().setPosition({0, 1});
  ninja->addComponent<Rigidbody2D>()->setFreezeRotation(true);
  ninja->addComponent<CapsuleCollider2D>()->setSize({0.68f, 1.4f});
  ninja->addComponent<Reactor>();
  journalOn(*ninja, lines);
  journalOn(*crate, lines);
  steps(30);
  // Landing made it a trigger: the ground contact ended and came back as a trigger overlap.
  EXPECT_EQ(withoutStays(take()), (Lines{"Crate:enter:Ground", "Ninja:enter:Ground", "Ninja:exit:Ground", "Ninja:triggerEnter:Ground"}));
  EXPECT_TRUE(ninja->getComponent<Collider2D>()->isTrigger());

  // As a trigger the ninja is no longer held up by the ground, so gravity goes off before it is
  // sent sideways. At 8 units a second it covers 0.16 a step, and its front edge goes from 0.34 to
  // the station's side at 3 in about 17 of the 30 steps.
  rb(ninja)->setGravityScale(0);
  rb(ninja)->setVelocity({8, 0});
  steps(30);
  EXPECT_TRUE(rb(ninja)->isKinematic()) << "the station caught it";
  EXPECT_EQ(engine->find("Crate"), nullptr) << "destroyed from the callback";
  GameObject* spawned = engine->find("Spawned");
  ASSERT_NE(spawned, nullptr);
  EXPECT_LT(spawned->transform().position().y, 3.9f) << "the body made in the callback falls";
  // Kinematic in a static trigger area: still reported (the scan finds it).
  EXPECT_TRUE(ninja->getComponent<Collider2D>()->isTouching(*engine->find("Station")->getComponent<Collider2D>()));
}

TEST_F(PhysicsTest, StaysStopWhileBothBodiesSleepAndTheContactLasts) {
  GameObject* ground = makeBox(*engine, "Ground", {0, -0.5f}, {10, 1}, std::nullopt);
  GameObject* crate = makeBox(*engine, "Crate", {0, 0.5f}, {1, 1});
  journalOn(*ground, lines);
  // Two seconds of rest, well over the half second of stillness Box2D asks for before it lets a
  // body sleep.
  steps(100);
  ASSERT_FALSE(rb(crate)->isAwake()) << "a resting body falls asleep";
  take();
  steps(20);
  EXPECT_TRUE(take().empty()) << "no stay while asleep, and no exit";
  rb(crate)->wakeUp();
  steps(1);
  // A stay and no enter shows that the pair was kept through the sleep instead of being started
  // anew.
  EXPECT_EQ(take(), (Lines{"Ground:stay:Crate"}));
}

}  // namespace
}  // namespace tarvolo::test
