/*
 * Moves bodies from an entry mouth to an exit mouth, using the two markers to carry over the
 * offset. Entering the trigger places both markers; an ordinary body is then moved and given its
 * turned velocity in the same call. The ninja is hidden instead, with its velocity saved, and
 * update() counts elapsedTime until finishCrossing() places, shows and launches it. The flag
 * moveSkull marks that crossing, and NinjaCarry keeps what is needed to restore the ninja's look
 * and gravity.
 */
#include "objects/Portal.h"

#include <algorithm>

#include "level/Tags.h"
#include "ninja/Skull.h"
#include "objects/PowerLamp.h"
#include "platform/Time.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void Portal::start() {
  if (!ourEntryCollider) ourEntryCollider = gameObject().getComponent<Collider2D>();
  getEnergySprite();
  // Comes after the collider lookup because setMouth() does nothing while ourEntryCollider is
  // empty.
  applyPowerStartRule();
  if (!entryPortalPosition || !exitPortalPosition) log::warn("Portal '{}': a mouth marker is missing; nothing crosses", gameObject().name());
}

void Portal::getEnergySprite() { energySprite = powerlamp::findOn(gameObject(), "Portal"); }

void Portal::setMouth(bool open) {
  if (Collider2D* mouth = ourEntryCollider.get()) mouth->setEnabled(open);
}

Vec2 Portal::turnOutOf(exitDirection side, Vec2 v) {
  // Only a component pointing back into the exit is flipped, so the speed is unchanged. For a left
  // exit, (3, 1) becomes (-3, 1), while (-3, 1) already points out and stays as it is.
  switch (side) {
    case exitDirection::left: if (v.x > 0) v.x = -v.x; break;
    case exitDirection::right: if (v.x < 0) v.x = -v.x; break;
    case exitDirection::up: if (v.y < 0) v.y = -v.y; break;
    case exitDirection::down: if (v.y > 0) v.y = -v.y; break;
  }
  return v;
}

void Portal::enablePlayerColliderAndSprite(bool enable) {
  Skull* ninja = ninja_.get();
  if (!ninja) return;
  if (enable) carry_.show();
  else carry_.hide(*ninja);
}

void Portal::onTriggerEnter2D(Collider2D& other) {
  GameObject* entry = entryPortalPosition.get();
  GameObject* exit = exitPortalPosition.get();
  if (!entry || !exit) return;
  Rigidbody2D* body = other.attachedRigidbody();
  Skull* ninja = other.gameObject().compareTag(tags::Skull) ? other.gameObject().getComponentInParent<Skull>() : nullptr;
  // A second trigger entry during a crossing would restart the timer and save the held ninja's
  // zero velocity over the real one.
  if (ninja && moveSkull) return;  // already crossing
  // The body leaves at the same offset from the exit mouth as it entered.
  entry->transform().setPosition(other.transform().position());
  // Copying the local position turns the entry offset into the exit offset: a body 0.5 above the
  // entry mouth's origin puts the exit marker at 0.5 above the exit mouth's.
  exit->transform().setLocalPosition(entry->transform().localPosition());

  if (!ninja) {
    if (!body) return;
    savedVelocityObject = body->velocity();
    body->transform().setPosition(exit->transform().position());
    modifyObjectVeloctiy();
    body->setVelocity(savedVelocityObject);
    return;
  }
  ninja_ = ninja;
  playerObj = &ninja->gameObject();
  // Must be read before the ninja is hidden, since hiding sets its velocity to 0.
  savedVelocityPlayer = ninja->rigid2D ? ninja->rigid2D->velocity() : Vec2{};
  moveSkull = true;
  elapsedTime = 0;
  enablePlayerColliderAndSprite(false);
}

void Portal::update() {
  if (!moveSkull) return;
  elapsedTime += time().deltaTime();
  // With a duration of 0 the crossing ends at the first update after entry.
  if (elapsedTime >= duration) finishCrossing();
}

// The hidden ninja stays where it entered while it crosses (so it passes
// through nothing on the way) and appears at the exit marker at the end.
void Portal::finishCrossing() {
  moveSkull = false;
  elapsedTime = 0;
  Skull* ninja = ninja_.get();
  GameObject* exit = exitPortalPosition.get();
  if (!ninja || !exit) return;
  // Moved while still hidden, so the sprites and the trail first show at the exit.
  ninja->transform().setPosition(exit->transform().position());
  enablePlayerColliderAndSprite(true);
  ninja->isInteracting = false;
  modifyPlayerVeloctiy();
  // Given last, because the body is held at zero velocity until show() restores its gravity, and
  // show() itself sets no velocity.
  if (Rigidbody2D* body = ninja->rigid2D.get()) body->setVelocity(savedVelocityPlayer);
}

void Portal::reflect(TypeBuilder<Portal>& t) {
  t.field("entryPortalPosition", &Portal::entryPortalPosition)
      .field("exitPortalPosition", &Portal::exitPortalPosition)
      .field("portalExitDirection", &Portal::portalExitDirection)
      .field("ourEntryCollider", &Portal::ourEntryCollider)
      .field("duration", &Portal::duration)
      .op("modifyPlayerVeloctiy", &Portal::modifyPlayerVeloctiy)
      .op("modifyObjectVeloctiy", &Portal::modifyObjectVeloctiy);
  reflectSwitchable(t);
}

TARVOLO_COMPONENT(Portal);

}  // namespace tarvolo
