#include "objects/StoneCollision.h"

#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "platform/GameObject.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

// A ninja already killed keeps its hurt or disappearing pose.
void StoneCollision::onNinjaContact(Skull& ninja, const ContactPoint2D&) {
  if (ninja.gameObject().compareTag(tags::Skull) && ninja.isAlive) ninja.setAnimState(pose::Stand);
}

TARVOLO_COMPONENT(StoneCollision);

}  // namespace tarvolo
