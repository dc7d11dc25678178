#pragma once
// Adds a force (world axes), a relative force (the body's axes) and a torque
// to this object's Rigidbody2D in every fixed step.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class ConstantForce2D : public Component {
 public:
  Vec2 force;
  Vec2 relativeForce;
  float torque = 0;

  void fixedUpdate() override;

  static void reflect(TypeBuilder<ConstantForce2D>& t) {
    const FieldLimit limit = FieldLimit::within(physicsLimits::kMaxForce);
    t.field("force", &ConstantForce2D::force, limit).field("relativeForce", &ConstantForce2D::relativeForce, limit).field("torque", &ConstantForce2D::torque, limit);
  }
};

}  // namespace tarvolo
