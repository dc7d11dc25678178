/*
 * Carries riders by making them children of a mirror object that is moved to the platform's
 * position every frame. The ninja boards through onNinjaContact, other bodies through
 * onCollisionEnter2D, and both leave through onCollisionExit2D. playerObject marks the ninja that
 * boarded here, so that a ninja's exit undoes only a landing this component handled.
 */
#include "objects/MakeChildOfParent.h"

#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "objects/MovingPlatform.h"
#include "platform/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kRiderDrag = 4;
constexpr float kRiderAngularDrag = 10;
constexpr float kLeftRiderAngularDrag = 2.5f;
}  // namespace

void MakeChildOfParent::update() {
  if (GameObject* mirror = mirrorObject.get()) mirror->transform().setPosition(transform().position());
}

void MakeChildOfParent::onNinjaContact(Skull& ninja, const ContactPoint2D&) {
  if (!ninja.isAlive) return;
  // Must be stored before SetArrowDirection runs, which reads it to choose between left and right.
  playerEnterVelocity = ninja.velocityCache;
  playerObject = &ninja.gameObject();
  // Unlike playerObject this is not cleared on leaving, so it still names the last ninja that
  // landed.
  lastPlayerCollided = &ninja.gameObject();
  if (Rigidbody2D* body = ninja.rigid2D.get()) {
    body->setDrag(kRiderDrag);
    body->setAngularDrag(kRiderAngularDrag);
  }
  SetArrowDirection(ninja);
  ninja.isInteracting = true;
  ninja.setAnimState(pose::Crouch);
  carry(ninja.gameObject());
}

void MakeChildOfParent::onCollisionEnter2D(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  // The ninja is skipped because onNinjaContact attaches it, after checking that it is alive. That
  // path does not look at disableParenting, so the flag holds back loose bodies only.
  if (other.compareTag(tags::Skull) || other.compareTag(tags::Lazer) || disableParenting) return;
  // Only a body the physics moves can ride: re-parenting static ground or a
  // kinematic machine would drag it along with the platform.
  Rigidbody2D* body = collision.rigidbody();
  if (!body || !body->isDynamic()) return;
  carry(body->gameObject());
}

void MakeChildOfParent::onCollisionExit2D(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  if (other.compareTag(tags::Skull)) {
    Skull* ninja = other.getComponentInParent<Skull>();
    if (!ninja || playerObject.get() != &ninja->gameObject()) return;  // it never rode here
    ninja->resetAllArrows();
    ninja->isInteracting = false;
    // Once this is cleared, a further exit reported for the same ninja stops at the test above and
    // does not touch its arrows or drag again.
    playerObject.reset();
    drop(ninja->gameObject());
    if (Rigidbody2D* body = ninja->rigid2D.get()) {
      // Leaving sets fixed values, 2.5 angular drag and 0 drag, rather than those the ninja had
      // before it landed.
      body->setAngularDrag(kLeftRiderAngularDrag);
      body->setDrag(0);
    }
    return;
  }
  if (other.compareTag(tags::Lazer) || disableParenting) return;
  // No test for a dynamic body is needed: drop ignores whatever is not under this mirror, and a
  // rider that turned kinematic on the way is still released.
  if (Rigidbody2D* body = collision.rigidbody()) drop(body->gameObject());
}

void MakeChildOfParent::SetArrowDirection(Skull& ninja) {
  const MovingPlatform* platform = gameObject().getComponentInParent<MovingPlatform>();
  arrowDirection arrow = arrowDirection::up;
  // Where jumping up is barred, an entry speed of -3 along x gives left and 3 gives right; exactly
  // 0 counts as right. Without a MovingPlatform on this object or above it, the arrow stays up.
  if (platform && !platform->canJumpUp) arrow = playerEnterVelocity.x >= 0 ? arrowDirection::right : arrowDirection::left;
  ninja.setArrowDirection(arrow);
}

Skull* MakeChildOfParent::rider() const {
  GameObject* o = playerObject.get();
  return o ? o->getComponent<Skull>() : nullptr;
}

void MakeChildOfParent::carry(GameObject& body) {
  GameObject* mirror = mirrorObject.get();
  if (!mirror) {
    // Every landing comes through here, so the flag keeps the warning to one per component.
    if (!missingMirrorLogged_) log::warn("MakeChildOfParent '{}': no mirrorObject; riders are not carried", gameObject().name());
    missingMirrorLogged_ = true;
    return;
  }
  body.transform().setParent(&mirror->transform(), true);
}

// Only what this platform carries leaves its parent.
void MakeChildOfParent::drop(GameObject& body) {
  GameObject* mirror = mirrorObject.get();
  // A body that touched a second platform before leaving this one already hangs under the other
  // mirror and must stay there. One released here ends up with no parent, not with the parent it
  // had before boarding.
  if (mirror && body.transform().parent() == &mirror->transform()) body.transform().setParent(nullptr, true);
}

void MakeChildOfParent::reflect(TypeBuilder<MakeChildOfParent>& t) {
  t.field("mirrorObject", &MakeChildOfParent::mirrorObject)
      .field("playerObject", &MakeChildOfParent::playerObject)
      .field("lastPlayerCollided", &MakeChildOfParent::lastPlayerCollided)
      .field("playerEnterVelocity", &MakeChildOfParent::playerEnterVelocity)
      .field("jumpRight", &MakeChildOfParent::jumpRight)
      .field("disableParenting", &MakeChildOfParent::disableParenting);
}

TARVOLO_COMPONENT(MakeChildOfParent);

}  // namespace tarvolo
