/*
 * Two contact handlers push a body along the pad's own up, so turning the pad turns the push. One
 * acts during the contact and filters by tag, the other acts at its start. A collider without a
 * rigidbody gets no force.
 */
#include "objects/PushPad.h"

#include "level/Tags.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void CheckCollided::onCollisionStay2D(const Collision2D& collision) {
  // Nothing here clears this flag again: it means touched at some time, not touched now.
  hasCollided = true;
  whereCollided = collision.gameObject().transform().position();
  if (!collision.gameObject().compareTag(tags::Skull)) return;
  if (Rigidbody2D* body = collision.rigidbody()) body->addForce(transform().up() * thrust);
}

void CheckCollided::reflect(TypeBuilder<CheckCollided>& t) {
  t.field("hasCollided", &CheckCollided::hasCollided).field("whereCollided", &CheckCollided::whereCollided).field("thrust", &CheckCollided::thrust);
}

void HasCollided::onCollisionEnter2D(const Collision2D& collision) {
  if (Rigidbody2D* body = collision.rigidbody()) body->addForce(transform().up() * thrust);
}

void HasCollided::reflect(TypeBuilder<HasCollided>& t) { t.field("thrust", &HasCollided::thrust); }

TARVOLO_COMPONENT(CheckCollided);
TARVOLO_COMPONENT(HasCollided);

}  // namespace tarvolo
