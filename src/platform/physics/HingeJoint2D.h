#pragma once
// A hinge between this object's Rigidbody2D and a connected body (or a
// fixed point in the world when there is none), with an optional motor and
// angle limits. Angles are degrees, counter-clockwise; the joint angle is
// this body's rotation relative to the connected one since the joint was made.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/scene/Registry.h"

class b2RevoluteJoint;

namespace tarvolo {

class PhysicsWorld;
class Rigidbody2D;

struct JointMotor2D {
  float motorSpeed = 0;          // degrees per second
  float maxMotorTorque = 10000;  // newton meters
  static void reflect(FieldList<JointMotor2D>& f) {
    f.field("motorSpeed", &JointMotor2D::motorSpeed, FieldLimit::within(physicsLimits::kMaxAngularSpeed))
        .field("maxMotorTorque", &JointMotor2D::maxMotorTorque, FieldLimit{0, physicsLimits::kMaxForce});
  }
};

struct JointAngleLimits2D {
  float min = 0;    // degrees
  float max = 359;  // degrees
  static void reflect(FieldList<JointAngleLimits2D>& f) {
    f.field("min", &JointAngleLimits2D::min, FieldLimit::within(physicsLimits::kMaxAngle))
        .field("max", &JointAngleLimits2D::max, FieldLimit::within(physicsLimits::kMaxAngle));
  }
};

class HingeJoint2D : public Component {
 public:
  Rigidbody2D* connectedBody() const { return connectedBody_.get(); }
  void setConnectedBody(Rigidbody2D* body);
  // In this object's local space.
  Vec2 anchor() const { return anchor_; }
  void setAnchor(Vec2 a);
  // In the connected body's local space, or a world point without one.
  // Worked out from the anchor when the joint is made, if auto-configured.
  Vec2 connectedAnchor() const { return connectedAnchor_; }
  void setConnectedAnchor(Vec2 a);

  bool useMotor() const { return useMotor_; }
  void setUseMotor(bool on);
  JointMotor2D motor() const { return motor_; }
  void setMotor(JointMotor2D m);
  bool useLimits() const { return useLimits_; }
  void setUseLimits(bool on);
  JointAngleLimits2D limits() const { return limits_; }
  void setLimits(JointAngleLimits2D l);

  // True while the joint acts in the world.
  bool isActive() const { return joint_ != nullptr; }
  float jointAngle() const;  // degrees
  float jointSpeed() const;  // degrees per second

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<HingeJoint2D>& t) {
    t.field("connectedBody", &HingeJoint2D::connectedBody_)
        .field("anchor", &HingeJoint2D::anchor_, FieldLimit::within(physicsLimits::kWorldExtent))
        .field("connectedAnchor", &HingeJoint2D::connectedAnchor_, FieldLimit::within(physicsLimits::kWorldExtent))
        .field("autoConfigureConnectedAnchor", &HingeJoint2D::autoConfigure_)
        .field("enableCollision", &HingeJoint2D::enableCollision_)
        .field("useMotor", &HingeJoint2D::useMotor_)
        .field("motor", &HingeJoint2D::motor_)
        .field("useLimits", &HingeJoint2D::useLimits_)
        .field("limits", &HingeJoint2D::limits_);
  }

 private:
  friend class PhysicsWorld;
  void rebuild();

  Ref<Rigidbody2D> connectedBody_;
  Vec2 anchor_;
  Vec2 connectedAnchor_;
  bool autoConfigure_ = true;
  bool enableCollision_ = false;
  bool useMotor_ = false;
  JointMotor2D motor_;
  bool useLimits_ = false;
  JointAngleLimits2D limits_;

  PhysicsWorld* world_ = nullptr;
  b2RevoluteJoint* joint_ = nullptr;
  bool wanted_ = false;  // enabled: made as soon as both bodies exist
};

}  // namespace tarvolo
