#include "objects/DeathZone.h"

#include "level/Tags.h"
#include "ninja/Skull.h"
#include "platform/GameObject.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void DeathZone::onTriggerExit2D(Collider2D& other) {
  if (!other.gameObject().compareTag(tags::Skull)) return;
  Skull* ninja = other.gameObject().getComponentInParent<Skull>();
  if (!ninja || !ninja->isAlive || ninja->isInteracting) return;
  // A collider switched off (a used-up ninja, one inside a portal) reports
  // leaving every area; only a body that moved out has left.
  const CapsuleCollider2D* body = ninja->circleCol2D.get();
  if (!body || !body->isActiveAndEnabled()) return;
  // A collider that changes (the ninja's turns from a trigger into a solid
  // body at launch) also reports leaving; a ninja whose centre is still
  // inside the area has not left it.
  for (const Collider2D* zone : gameObject().getComponents<Collider2D>()) {
    if (zone->isTrigger() && zone->isActiveAndEnabled() && zone->overlapPoint(body->transform().position())) return;
  }
  ninja->killPlayer();
}

void DeathZone::reflect(TypeBuilder<DeathZone>&) {}

TARVOLO_COMPONENT(DeathZone);

}  // namespace tarvolo
