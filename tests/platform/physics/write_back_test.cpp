// After every step each body's transform holds the body's pose, also when
// the step wakes resting bodies that nothing in code has touched.
#include <box2d/box2d.h>

#include <cmath>

#include "PhysicsTest.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo::test {
namespace {

using testkit::makeBox;
using testkit::makeCircle;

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
    for (Rigidbody2D* b : bodies) {
      const b2Body* body = b->box2dBody();
      const Vec2 p = b->transform().position();
      ASSERT_NEAR(p.x, body->GetPosition().x, 1e-5f) << b->gameObject().name() << " at step " << step;
      ASSERT_NEAR(p.y, body->GetPosition().y, 1e-5f) << b->gameObject().name() << " at step " << step;
      ASSERT_NEAR(b->transform().rotation(), body->GetAngle() * kRad2Deg, 1e-3f) << b->gameObject().name() << " at step " << step;
    }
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

}  // namespace
}  // namespace tarvolo::test
