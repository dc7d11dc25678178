/*
 * Looks up the Rigidbody2D afresh in each fixed step and does nothing without one.
 */
#include "platform/physics/ConstantForce2D.h"

#include "platform/GameObject.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo {

void ConstantForce2D::fixedUpdate() {
  Rigidbody2D* rb = gameObject().getComponent<Rigidbody2D>();
  if (!rb) return;
  // A zero input makes no call on the body.
  if (force.sqrLength() > 0) rb->addForce(force);
  if (relativeForce.sqrLength() > 0) rb->addRelativeForce(relativeForce);
  if (torque != 0) rb->addTorque(torque);
}

TARVOLO_COMPONENT(ConstantForce2D);

}  // namespace tarvolo
