/*
 * Carries a body's gravity scale, drag and angular drag across a temporary change: remember reads
 * them before the change and restore writes them back.
 */
#include "ninja/RigidBodyStatsHolder.h"

#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void RigidBodyStatsHolder::remember(const Rigidbody2D& body) {
  gravityScale = body.gravityScale();
  drag = body.drag();
  angularDrag = body.angularDrag();
}

// Needs an earlier remember or fields set from data; otherwise the defaults of 0 switch off
// gravity and both drags.
void RigidBodyStatsHolder::restore(Rigidbody2D& body) const {
  body.setGravityScale(gravityScale);
  body.setDrag(drag);
  body.setAngularDrag(angularDrag);
}

void RigidBodyStatsHolder::reflect(TypeBuilder<RigidBodyStatsHolder>& t) {
  t.field("gravityScale", &RigidBodyStatsHolder::gravityScale)
      .field("drag", &RigidBodyStatsHolder::drag)
      .field("angularDrag", &RigidBodyStatsHolder::angularDrag);
}

TARVOLO_COMPONENT(RigidBodyStatsHolder);

}  // namespace tarvolo
