/*
 * Turns changes to a hinge's settings into calls on the physics world or on the live Box2D joint.
 * The connected body and the anchors are fixed when a joint is made, so changing one destroys the
 * joint and makes it again, while motor and limits are applied in place. Accepted values are
 * stored in the component, where PhysicsWorld::makeJoint reads them, so they count even when set
 * before the joint exists.
 */
#include "platform/physics/HingeJoint2D.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo {

void HingeJoint2D::onEnable() {
  PhysicsWorld::noteOutsideChange();
  world_ = &engine().physics();
  world_->jointEnabled(*this);
}

void HingeJoint2D::onDisable() {
  PhysicsWorld::noteOutsideChange();
  if (world_) world_->jointDisabled(*this);
}

void HingeJoint2D::rebuild() {
  PhysicsWorld::noteOutsideChange();
  // Before the first enable or after a disable there is nothing to remake: the stored settings
  // wait for the next enable.
  if (!world_ || !wanted_) return;
  world_->jointDisabled(*this);
  world_->jointEnabled(*this);
}

void HingeJoint2D::setConnectedBody(Rigidbody2D* body) {
  PhysicsWorld::noteOutsideChange();
  connectedBody_.reset(body);
  rebuild();
}

void HingeJoint2D::setAnchor(Vec2 a) {
  PhysicsWorld::noteOutsideChange();
  anchor_ = a;
  rebuild();
}

void HingeJoint2D::setConnectedAnchor(Vec2 a) {
  PhysicsWorld::noteOutsideChange();
  connectedAnchor_ = a;
  // Left on, makeJoint would work this anchor out from the other one and overwrite it.
  autoConfigure_ = false;
  rebuild();
}

void HingeJoint2D::setUseMotor(bool on) {
  PhysicsWorld::noteOutsideChange();
  useMotor_ = on;
  if (joint_) joint_->EnableMotor(on);
}

void HingeJoint2D::setMotor(JointMotor2D m) {
  PhysicsWorld::noteOutsideChange();
  namespace limits = physicsLimits;
  const std::string label = "HingeJoint2D on '" + gameObject().name() + "'";
  if (!limits::within(m.motorSpeed, limits::kMaxAngularSpeed)) return limits::refuse(label, "motor speed", m.motorSpeed);
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(m.maxMotorTorque >= 0 && m.maxMotorTorque <= limits::kMaxForce)) return limits::refuse(label, "motor torque", m.maxMotorTorque);
  motor_ = m;
  if (joint_) {
    joint_->SetMotorSpeed(m.motorSpeed * kDeg2Rad);
    joint_->SetMaxMotorTorque(m.maxMotorTorque);
    joint_->GetBodyB()->SetAwake(true);
  }
}

void HingeJoint2D::setUseLimits(bool on) {
  PhysicsWorld::noteOutsideChange();
  useLimits_ = on;
  if (joint_) joint_->EnableLimit(on);
}

void HingeJoint2D::setLimits(JointAngleLimits2D l) {
  PhysicsWorld::noteOutsideChange();
  if (!physicsLimits::isAngle(l.min) || !physicsLimits::isAngle(l.max)) {
    return physicsLimits::refuse("HingeJoint2D on '" + gameObject().name() + "'", "angle limits", Vec2{l.min, l.max});
  }
  limits_ = l;
  // Box2D asserts that lower is not above upper, so min 90 and max -45 go in as -45 to 90; limits_
  // keeps them as given.
  if (joint_) joint_->SetLimits(std::min(l.min, l.max) * kDeg2Rad, std::max(l.min, l.max) * kDeg2Rad);
}

float HingeJoint2D::jointAngle() const { return joint_ ? joint_->GetJointAngle() * kRad2Deg : 0.0f; }
float HingeJoint2D::jointSpeed() const { return joint_ ? joint_->GetJointSpeed() * kRad2Deg : 0.0f; }

TARVOLO_COMPONENT(HingeJoint2D);

}  // namespace tarvolo
