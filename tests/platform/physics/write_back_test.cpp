// After every step each body's transform holds the body's pose, also when
// the step wakes resting bodies that nothing in code has touched.
#include <box2d/box2d.h>

#include <cmath>

#include "PhysicsTest.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo::test {
namespace {

using testkit::makeBox;
using testkit::makeCircle;

// Every body's transform holds its Box2D pose.
void expectTransformsOnBodies(const std::vector<Rigidbody2D*>& bodies, int step) {
  for (Rigidbody2D* b : bodies) {
    const b2Body* body = b->box2dBody();
    const Vec2 p = b->transform().position();
    ASSERT_NEAR(p.x, body->GetPosition().x, 1e-5f) << b->gameObject().name() << " at step " << step;
    ASSERT_NEAR(p.y, body->GetPosition().y, 1e-5f) << b->gameObject().name() << " at step " << step;
    ASSERT_NEAR(b->transform().rotation(), body->GetAngle() * kRad2Deg, 1e-3f) << b->gameObject().name() << " at step " << step;
  }
}

TEST_F(PhysicsTest, BodiesWokenByAContactInTheStepFollowInTheirTransforms) {
  makeBox(*engine, "Ground", {0, -0.5f}, {60, 1}, std::nullopt);
  // A stack the ball runs into (woken one from the next), and resting
  // boxes away from it that stay asleep.
  std::vector<Rigidbody2D*> bodies;
  for (int i = 0; i < 3; ++i) bodies.push_back(rb(makeBox(*engine, "Stack" + std::to_string(i), {0, 0.5f + static_cast<float>(i)}, {1, 1})));
  for (int i = 0; i < 9; ++i) bodies.push_back(rb(makeBox(*engine, "Rest" + std::to_string(i), {6.0f + 2.0f * static_cast<float>(i), 0.5f}, {1, 1})));
  Rigidbody2D* ball = rb(makeCircle(*engine, "Ball", {-20, 0.5f}, 0.3f));
  ball->setGravityScale(0);
  ball->setVelocity({15, 0});
  bodies.push_back(ball);

  bool stackSlept = false, topMovedAfterSleeping = false;
  Vec2 topAtRest;
  for (int step = 0; step < 240; ++step) {
    steps(1);
    ASSERT_NO_FATAL_FAILURE(expectTransformsOnBodies(bodies, step));
    const Rigidbody2D* top = bodies[2];
    if (!stackSlept && !bodies[0]->isAwake() && !top->isAwake() && ball->isAwake()) {
      stackSlept = true;
      topAtRest = top->transform().position();
    }
    if (stackSlept && top->isAwake() && std::fabs(top->transform().position().x - topAtRest.x) > 0.01f) topMovedAfterSleeping = true;
  }
  EXPECT_TRUE(stackSlept) << "the stack went to sleep before the ball arrived";
  EXPECT_TRUE(topMovedAfterSleeping) << "the hit woke the stack up to its top box";
}

// A pendulum swings alone for many steps (the bodies it can wake stay the
// same from step to step) until it knocks over a post that has gone to
// sleep; the post and the block resting against it follow in their
// transforms from the hit on.
TEST_F(PhysicsTest, APendulumSwingingAloneWakesThePostItHits) {
  makeBox(*engine, "Ground", {0, -0.5f}, {60, 1}, std::nullopt);
  GameObject* bob = makeCircle(*engine, "Bob", {4, 5}, 0.3f);
  bob->addComponent<HingeJoint2D>()->setAnchor({-4, 0});  // hung on the world at (0, 5)
  Rigidbody2D* post = rb(makeBox(*engine, "Post", {-1.5f, 1}, {0.4f, 2}));
  Rigidbody2D* block = rb(makeBox(*engine, "Block", {-2.2f, 0.5f}, {1, 1}));
  std::vector<Rigidbody2D*> bodies{rb(bob), post, block};
  for (int i = 0; i < 4; ++i) bodies.push_back(rb(makeBox(*engine, "Far" + std::to_string(i), {10.0f + 2.0f * static_cast<float>(i), 0.5f}, {1, 1})));

  int postSleptAt = -1, postMovedAt = -1;
  const Vec2 postStart = post->transform().position();
  for (int step = 0; step < 150; ++step) {
    steps(1);
    ASSERT_NO_FATAL_FAILURE(expectTransformsOnBodies(bodies, step));
    ASSERT_TRUE(rb(bob)->isAwake()) << "the pendulum keeps swinging";
    if (postSleptAt < 0 && !post->isAwake() && !block->isAwake()) postSleptAt = step;
    if (postSleptAt >= 0 && postMovedAt < 0 && (post->transform().position() - postStart).length() > 0.05f) postMovedAt = step;
  }
  EXPECT_GE(postSleptAt, 0) << "the post went to sleep before the pendulum came";
  EXPECT_GT(postMovedAt, postSleptAt + 10) << "the pendulum swung alone for a while, then hit the post";
  EXPECT_GT((block->transform().position() - Vec2{-2.2f, 0.5f}).length(), 0.01f) << "the falling post pushed the block";
}

}  // namespace
}  // namespace tarvolo::test
