// Hinge joints: chains, motors, limits, release, and bodies that come and go.
#include "PhysicsTest.h"
#include "platform/physics/HingeJoint2D.h"

namespace tarvolo::test {
namespace {

using testkit::makeBox;
using testkit::makeCircle;

// A chain of links hanging from the world at `top`, each hinged at its top
// to the one above; returns the links, top first.
std::vector<GameObject*> hangChain(Engine& engine, Vec2 top, int links, float linkLength) {
  std::vector<GameObject*> chain;
  for (int i = 0; i < links; ++i) {
    // Centres lie half a link below each joint. From a top of 10 with links of 0.5 they are at
    // 9.75, 9.25, 8.75 and so on.
    GameObject* link = makeBox(engine, "Link" + std::to_string(i), top - Vec2{0, linkLength * (static_cast<float>(i) + 0.5f)},
                               {0.1f, linkLength});
    auto* hinge = link->addComponent<HingeJoint2D>();
    // The anchor is in the link's own space, so half a length up is its top edge, which meets the
    // bottom edge of the link above.
    hinge->setAnchor({0, linkLength / 2});
    // The new link is pushed after this line, so back() is still the one above. The first link
    // gets no connected body and hangs from the world.
    if (i > 0) hinge->setConnectedBody(chain.back()->getComponent<Rigidbody2D>());
    chain.push_back(link);
  }
  return chain;
}

TEST_F(PhysicsTest, HingeChainHoldsAWeight) {
  auto chain = hangChain(*engine, {0, 10}, 6, 0.5f);
  // Six links of 0.5 end at 10 - 3 = 7. The weight's top is put exactly there, so the hook starts
  // without any stretch to pull in.
  GameObject* weight = makeCircle(*engine, "Weight", {0, 7 - 0.3f}, 0.3f);
  rb(weight)->setMass(5);
  auto* hook = weight->addComponent<HingeJoint2D>();
  hook->setAnchor({0, 0.3f});
  hook->setConnectedBody(rb(chain.back()));
  steps(150);
  EXPECT_NEAR(weight->transform().position().x, 0, 0.01f);
  EXPECT_NEAR(weight->transform().position().y, 6.7f, 0.1f) << "the chain neither fell nor stretched";
  EXPECT_LT(rb(weight)->velocity().length(), 0.1f);
  EXPECT_TRUE(hook->isActive());
}

TEST_F(PhysicsTest, HingeMotorTurnsAtItsSpeedAndLimitsHold) {
  physics.setGravity({0, 0});
  GameObject* wheel = makeBox(*engine, "Wheel", {0, 0}, {2, 0.2f});
  rb(wheel)->setAngularDrag(0);
  auto* hinge = wheel->addComponent<HingeJoint2D>();
  hinge->setUseMotor(true);
  hinge->setMotor({90, 1000});
  // 50 steps of 0.02 s make one second, so a speed of 90 degrees a second should give an angle
  // near 90.
  steps(50);
  EXPECT_NEAR(hinge->jointSpeed(), 90, 0.5f);
  EXPECT_NEAR(hinge->jointAngle(), 90, 3);
  EXPECT_NEAR(wheel->transform().rotation(), hinge->jointAngle(), 0.01f);
  EXPECT_NEAR(wheel->transform().position().x, 0, 1e-3f) << "turns about its anchor";

  // The wheel is at about 90 degrees, inside the new range. The motor needs some 17 more steps to
  // reach 120 and pushes against the limit for the rest of the 100.
  hinge->setLimits({-30, 120});
  hinge->setUseLimits(true);
  steps(100);
  EXPECT_NEAR(hinge->jointAngle(), 120, 1.5f);
}

TEST_F(PhysicsTest, DisabledHingeLetsGoAndEnabledAgainHolds) {
  auto chain = hangChain(*engine, {0, 10}, 3, 0.5f);
  steps(10);
  auto* bottom = chain.back()->getComponent<HingeJoint2D>();
  bottom->setEnabled(false);
  EXPECT_FALSE(bottom->isActive());
  // Half a second of free fall is about 1.2 units, which takes the link from 8.75 to near 7.5.
  steps(25);
  EXPECT_LT(chain.back()->transform().position().y, 8) << "the loose link falls";
  EXPECT_NEAR(chain[1]->transform().position().y, 9.25f, 0.05f) << "the rest still hangs";
}

TEST_F(PhysicsTest, HingeWaitsForItsConnectedBodyAndSurvivesItsLoss) {
  GameObject* hook = makeBox(*engine, "Hook", {0, 10}, {0.5f, 0.5f}, RigidbodyType2D::Kinematic);
  GameObject* lamp = engine->createObject("Lamp");
  // Kept inactive while it is put together, so that the anchor and the connected body are set
  // before the hinge first comes to life.
  lamp->setActive(false);
  lamp->transform().setPosition({0, 9});
  lamp->addComponent<Rigidbody2D>();
  lamp->addComponent<BoxCollider2D>();
  auto* hinge = lamp->addComponent<HingeJoint2D>();
  // One unit above the lamp's centre at 9 is 10, the centre of the hook.
  hinge->setAnchor({0, 1});
  hinge->setConnectedBody(rb(hook));
  lamp->setActive(true);
  steps(50);
  EXPECT_TRUE(hinge->isActive());
  EXPECT_NEAR(lamp->transform().position().y, 9, 0.05f);

  engine->destroy(hook);
  // About 0.6 s of falling, or some 1.7 units, takes the lamp from 9 well below 8.
  steps(30);
  EXPECT_FALSE(hinge->isActive());
  EXPECT_LT(lamp->transform().position().y, 8) << "falls once the hook is gone";
}

}  // namespace
}  // namespace tarvolo::test
