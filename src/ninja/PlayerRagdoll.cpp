/*
 * Turns a figure built of separate body parts into a limp ragdoll when it collides. start()
 * gathers the assigned parts into partsList, and RagdollOurPlayer() walks that list, so it has
 * nothing to work on before start() has run. SkeleDeath() uses the Head reference directly and
 * cuts the head loose.
 */
#include "ninja/PlayerRagdoll.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void PlayerRagdoll::start() {
  // Emptied first, so a repeated call does not list the parts twice. Parts left unassigned are not
  // added.
  partsList.clear();
  for (const Ref<GameObject>* part :
       {&Head, &Torso, &Pelvis, &UpperLeftArm, &LowerLeftArm, &LeftHand, &LeftLegUpper, &LeftLegLower, &LeftFoot,
        &UpperRightArm, &LowerRightArm, &RightHand, &RightLegUpper, &RightLegLower, &RightFoot, &miscPart1,
        &miscPart2, &miscPart3, &Cape}) {
    if (*part) partsList.push_back(*part);
  }
  // The cape hangs behind the body.
  if (Cape) {
    if (auto* sprite = Cape->getComponent<SpriteRenderer>()) sprite->sortingOrder = 1;
  }
}

// The collision itself is not looked at, so contact with anything sets off the ragdoll.
void PlayerRagdoll::onCollisionEnter2D(const Collision2D&) {
  // The object's own circle goes off before the parts' circles come on, so they are not active
  // together.
  if (auto* own = gameObject().getComponent<CircleCollider2D>()) own->setEnabled(false);
  RagdollOurPlayer();
}

void PlayerRagdoll::RagdollOurPlayer() {
  for (const Ref<GameObject>& ref : partsList) {
    GameObject* part = ref.get();
    // A part may have gone since start() listed it.
    if (!part) continue;
    if (auto* body = part->getComponent<Rigidbody2D>()) body->setBodyType(RigidbodyType2D::Dynamic);
    if (auto* circle = part->getComponent<CircleCollider2D>()) circle->setEnabled(true);
    // This switches the head's hinge on too, so SkeleDeath() has to come after this call for the
    // head to stay loose.
    if (auto* hinge = part->getComponent<HingeJoint2D>(); hinge && !hinge->enabled()) hinge->setEnabled(true);
  }
}

// Changes only the head's circle and hinge, not its body type. The head therefore falls only if
// its body is already dynamic, as it is after RagdollOurPlayer().
void PlayerRagdoll::SkeleDeath() {
  GameObject* head = Head.get();
  if (!head) {
    log::warn("PlayerRagdoll on '{}': no Head part", gameObject().name());
    return;
  }
  if (auto* circle = head->getComponent<CircleCollider2D>()) circle->setEnabled(true);
  if (auto* hinge = head->getComponent<HingeJoint2D>()) hinge->setEnabled(false);
}

void PlayerRagdoll::reflect(TypeBuilder<PlayerRagdoll>& t) {
  t.field("Head", &PlayerRagdoll::Head)
      .field("Torso", &PlayerRagdoll::Torso)
      .field("Pelvis", &PlayerRagdoll::Pelvis)
      .field("UpperLeftArm", &PlayerRagdoll::UpperLeftArm)
      .field("LowerLeftArm", &PlayerRagdoll::LowerLeftArm)
      .field("LeftHand", &PlayerRagdoll::LeftHand)
      .field("LeftLegUpper", &PlayerRagdoll::LeftLegUpper)
      .field("LeftLegLower", &PlayerRagdoll::LeftLegLower)
      .field("LeftFoot", &PlayerRagdoll::LeftFoot)
      .field("UpperRightArm", &PlayerRagdoll::UpperRightArm)
      .field("LowerRightArm", &PlayerRagdoll::LowerRightArm)
      .field("RightHand", &PlayerRagdoll::RightHand)
      .field("RightLegUpper", &PlayerRagdoll::RightLegUpper)
      .field("RightLegLower", &PlayerRagdoll::RightLegLower)
      .field("RightFoot", &PlayerRagdoll::RightFoot)
      .field("miscPart1", &PlayerRagdoll::miscPart1)
      .field("miscPart2", &PlayerRagdoll::miscPart2)
      .field("miscPart3", &PlayerRagdoll::miscPart3)
      .field("Cape", &PlayerRagdoll::Cape)
      .op("RagdollOurPlayer", &PlayerRagdoll::RagdollOurPlayer)
      .op("SkeleDeath", &PlayerRagdoll::SkeleDeath);
}

TARVOLO_COMPONENT(PlayerRagdoll);

}  // namespace tarvolo
