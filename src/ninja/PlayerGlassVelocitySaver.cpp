/*
 * Stores the scaled velocity of the first collider tagged as the ninja, then switches off its own
 * box so that a later entry cannot overwrite it.
 */
#include "ninja/PlayerGlassVelocitySaver.h"

#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void PlayerGlassVelocitySaver::onTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().compareTag(tags::Skull)) return;
  // A velocity of (9, -6) is stored as (3, -2). A collider without an attached body leaves the
  // field unchanged.
  if (const Rigidbody2D* body = other.attachedRigidbody()) playerEntryVel = body->velocity() / 3.0f;
  // Only the first entry counts.
  if (auto* area = gameObject().getComponent<BoxCollider2D>()) area->setEnabled(false);
}

void PlayerGlassVelocitySaver::reflect(TypeBuilder<PlayerGlassVelocitySaver>& t) {
  t.field("playerEntryVel", &PlayerGlassVelocitySaver::playerEntryVel);
}

TARVOLO_COMPONENT(PlayerGlassVelocitySaver);

}  // namespace tarvolo
