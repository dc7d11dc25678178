/*
 * A touch leads to catchNinja(), which hangs the ninja on the rope; update() then waits for the
 * pointer release, calls throwNinja() and counts down until the colliders return. playerAttached
 * and hasThrown carry this state between the collision callback and the frame updates. The
 * velocity stored at the catch later decides the side of the throw. RopeBreak is independent of
 * all this and just lets a hinge go.
 */
#include "objects/Rope.h"

#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/input/PlayInput.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
// The tag is tested on the touching object itself, while the Skull may sit on a parent. An
// untagged part of a ninja therefore gives null.
Skull* ninjaOf(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  return other.compareTag(tags::Skull) ? other.getComponentInParent<Skull>() : nullptr;
}
}  // namespace

// ------------------------------------------------------------------ RopeGrab

void RopeGrab::onCollisionEnter2D(const Collision2D& collision) {
  Skull* ninja = ninjaOf(collision);
  if (!ninja || (playerAttached && ourPlayerScript.get() == ninja)) return;  // a second touch of the hanging ninja
  // The ninja's velocity as it arrived, before the contact pushed it back:
  // the side it hangs on and the way it is thrown follow its heading.
  const Rigidbody2D* rope = collision.ownRigidbody();
  // Adding the rope's velocity turns the relative velocity back into a world one. A ninja moving
  // right at 3 against a rope moving right at 5 has a relative x of -2, which alone would read as
  // heading left; the sum is 3 again.
  catchNinja(*ninja, collision.relativeVelocity() + (rope ? rope->velocity() : Vec2{}));
}

void RopeGrab::catchNinja(Skull& ninja, Vec2 velocity) {
  ourPlayerObj = &ninja.gameObject();
  ourPlayerScript = &ninja;
  Transform& body = ninja.transform();
  body.setLocalRotation(0);
  playerEnterVelocity = velocity;
  ninja.setInteracting(true);
  body.setParent(&transform(), true);
  ninja.ResetAtCurrentPosition();
  ninja.setAnimState(pose::RopeSwing);
  // A purely vertical arrival, x = 0, counts as heading right. throwNinja() uses the same test, so
  // the hanging side and the throw agree.
  const bool headingRight = playerEnterVelocity.x >= 0;
  ninja.setArrowDirection(headingRight ? arrowDirection::right : arrowDirection::left);
  if (GameObject* grab = (headingRight ? leftSideGrab : rightSideGrab).get()) body.setPosition(grab->transform().position());
  playerAttached = true;
  if (GameObject* particles = grabRopeParticles.get()) particles->setActive(false);
}

void RopeGrab::update() {
  if (playerAttached) {
    Skull* ninja = ourPlayerScript.get();
    if (!ninja) {
      // Catching leaves the colliders on, so this case needs no countdown before the next catch.
      playerAttached = false;  // the ninja is gone: the rope is free again
      if (GameObject* particles = grabRopeParticles.get()) particles->setActive(true);
    } else if (playPointerReleased(*this) && ninja->isAlive) {
      throwNinja(*ninja);
    }
  }
  // This also runs in the frame of the throw, so that frame's time already counts towards the
  // wait.
  if (hasThrown) {
    timeTillReactivate -= time().deltaTime();
    if (timeTillReactivate <= 0) {
      hasThrown = false;
      // The next wait is loaded as this one ends, so the field's initial value serves the first
      // throw alone.
      timeTillReactivate = kReactivateAfterLaterThrows;
      setCollidersEnabled(true);
    }
  }
}

void RopeGrab::throwNinja(Skull& ninja) {
  // The colliders go off before the ninja is let go, otherwise it would start its flight in
  // contact with a live rope.
  setCollidersEnabled(false);
  ninja.throughFromRope(playerEnterVelocity.x >= 0, false);
  playerAttached = false;
  hasThrown = true;
  if (GameObject* particles = grabRopeParticles.get()) particles->setActive(true);
}

void RopeGrab::setCollidersEnabled(bool on) {
  for (const Ref<CapsuleCollider2D>& c : colliderList) {
    if (CapsuleCollider2D* collider = c.get()) collider->setEnabled(on);
  }
}

void RopeGrab::reflect(TypeBuilder<RopeGrab>& t) {
  t.field("playerAttached", &RopeGrab::playerAttached)
      .field("hasThrown", &RopeGrab::hasThrown)
      .field("playerEnterVelocity", &RopeGrab::playerEnterVelocity)
      .field("timeTillReactivate", &RopeGrab::timeTillReactivate, FieldLimit{0, 60})
      .field("ourPlayerObj", &RopeGrab::ourPlayerObj)
      .field("ourPlayerScript", &RopeGrab::ourPlayerScript)
      .field("colliderList", &RopeGrab::colliderList)
      .field("leftSideGrab", &RopeGrab::leftSideGrab)
      .field("rightSideGrab", &RopeGrab::rightSideGrab)
      .field("grabRopeParticles", &RopeGrab::grabRopeParticles);
}

TARVOLO_COMPONENT(RopeGrab);

// ------------------------------------------------------------------ RopeBreak

void RopeBreak::onCollisionEnter2D(const Collision2D& collision) {
  if (!collision.gameObject().compareTag(tags::Skull)) return;
  // The hinge is disabled, not destroyed, and a repeated touch just sets the same state again.
  if (HingeJoint2D* hinge = connectedChain.get()) hinge->setEnabled(false);
}

void RopeBreak::reflect(TypeBuilder<RopeBreak>& t) { t.field("connectedChain", &RopeBreak::connectedChain); }

TARVOLO_COMPONENT(RopeBreak);

}  // namespace tarvolo
