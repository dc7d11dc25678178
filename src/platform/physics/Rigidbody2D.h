#pragma once
// A 2D physics body. Its object's transform and the body are kept in line
// both ways: moving the transform (or an ancestor) in code moves the body
// before the next step; after each step the body's pose is written back.
//
// Units are meters, seconds, kilograms; angles are degrees, counter-clockwise.
// Mass is this component's own setting (default 1): adding, removing or
// resizing colliders only moves the centre of mass and the inertia, never
// the mass.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/scene/Registry.h"

class b2Body;

namespace tarvolo {

class Collider2D;
class PhysicsWorld;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
TARVOLO_ENUM_NAMES(RigidbodyType2D, "Dynamic", "Kinematic", "Static");

// Force: a continuous force, acting over the next fixed step. Impulse: a
// change of momentum, applied at once.
enum class ForceMode2D { Force, Impulse };
TARVOLO_ENUM_NAMES(ForceMode2D, "Force", "Impulse");

struct RigidbodyConstraints2D {
  bool freezePositionX = false;
  bool freezePositionY = false;
  bool freezeRotation = false;
  bool operator==(const RigidbodyConstraints2D&) const = default;
  static void reflect(FieldList<RigidbodyConstraints2D>& f) {
    f.field("freezePositionX", &RigidbodyConstraints2D::freezePositionX)
        .field("freezePositionY", &RigidbodyConstraints2D::freezePositionY)
        .field("freezeRotation", &RigidbodyConstraints2D::freezeRotation);
  }
  static RigidbodyConstraints2D none() { return {}; }
  static RigidbodyConstraints2D rotationOnly() { return {false, false, true}; }
  static RigidbodyConstraints2D all() { return {true, true, true}; }
};

class Rigidbody2D : public Component {
 public:
  RigidbodyType2D bodyType() const { return bodyType_; }
  // Changing the type ends the body's current contacts (exit callbacks now);
  // overlaps that remain begin again after the next step.
  void setBodyType(RigidbodyType2D type);
  bool isKinematic() const { return bodyType_ == RigidbodyType2D::Kinematic; }
  bool isDynamic() const { return bodyType_ == RigidbodyType2D::Dynamic; }

  Vec2 velocity() const;
  void setVelocity(Vec2 v);
  // Degrees per second.
  float angularVelocity() const;
  void setAngularVelocity(float degreesPerSecond);
  // Velocity of the body's material at a world point.
  Vec2 pointVelocity(Vec2 worldPoint) const;

  // Forces added outside a fixed step act in the next one; impulses change
  // the velocity at once. Only dynamic bodies respond.
  void addForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
  void addRelativeForce(Vec2 localForce, ForceMode2D mode = ForceMode2D::Force);
  void addForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
  void addImpulse(Vec2 impulse) { addForce(impulse, ForceMode2D::Impulse); }
  void addImpulseAtPosition(Vec2 impulse, Vec2 worldPoint) { addForceAtPosition(impulse, worldPoint, ForceMode2D::Impulse); }
  void addTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

  float mass() const { return mass_; }
  void setMass(float mass);
  float gravityScale() const { return gravityScale_; }
  void setGravityScale(float scale);
  // Linear and angular damping.
  float drag() const { return drag_; }
  void setDrag(float drag);
  float angularDrag() const { return angularDrag_; }
  void setAngularDrag(float drag);

  RigidbodyConstraints2D constraints() const { return constraints_; }
  void setConstraints(RigidbodyConstraints2D c);
  bool freezeRotation() const { return constraints_.freezeRotation; }
  void setFreezeRotation(bool freeze);

  // An unsimulated body takes part in nothing: no motion, contacts or queries.
  bool simulated() const { return simulated_; }
  void setSimulated(bool on);
  // Continuous collision against other moving bodies too (static and
  // kinematic ones are always handled continuously).
  bool continuous() const { return continuous_; }
  void setContinuous(bool on);

  // The body's pose (the transform's, while no body exists).
  Vec2 position() const;
  void setPosition(Vec2 p);
  float rotation() const;
  void setRotation(float degrees);
  Vec2 worldCenterOfMass() const;

  bool isAwake() const;
  void wakeUp();
  void sleep();

  const std::vector<Collider2D*>& attachedColliders() const { return colliders_; }
  b2Body* box2dBody() const { return body_; }

  void onEnable() override;
  void onDisable() override;

  static void reflect(TypeBuilder<Rigidbody2D>& t) {
    namespace limits = physicsLimits;
    t.field("bodyType", &Rigidbody2D::bodyType_)
        .field("mass", &Rigidbody2D::mass_, FieldLimit::within(limits::kMaxForce))
        .field("gravityScale", &Rigidbody2D::gravityScale_, FieldLimit::within(limits::kMaxGravity))
        .field("linearDrag", &Rigidbody2D::drag_, FieldLimit::atLeast(0))
        .field("angularDrag", &Rigidbody2D::angularDrag_, FieldLimit::atLeast(0))
        .field("constraints", &Rigidbody2D::constraints_)
        .field("simulated", &Rigidbody2D::simulated_)
        .field("continuous", &Rigidbody2D::continuous_)
        .field("velocity", &Rigidbody2D::startVelocity_, FieldLimit::within(limits::kMaxSpeed))
        .field("angularVelocity", &Rigidbody2D::startAngularVelocity_, FieldLimit::within(limits::kMaxAngularSpeed));
  }

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;
  void syncFromTransform() const;
  void refreshMass();
  void refreshConstraints();

  RigidbodyType2D bodyType_ = RigidbodyType2D::Dynamic;
  float mass_ = 1;
  float gravityScale_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  RigidbodyConstraints2D constraints_;
  bool simulated_ = true;
  bool continuous_ = false;
  Vec2 startVelocity_;
  float startAngularVelocity_ = 0;

  PhysicsWorld* world_ = nullptr;
  b2Body* body_ = nullptr;
  std::vector<Collider2D*> colliders_;
  // Pose at the start of the current step: tells whether the step moved it
  // and holds frozen axes in place.
  float stepStartX_ = 0, stepStartY_ = 0, stepStartAngle_ = 0;
  std::uint32_t poseIndex_ = 0;  // its place in the world's write-back list
};

}  // namespace tarvolo
