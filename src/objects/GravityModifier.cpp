/*
 * Swaps a body's gravity scale while it is inside the trigger and writes the recorded scale back
 * when it leaves. The ninja also gets particles and a sound chosen by gravityDirection. Its scale
 * has a field of its own, so a crate drifting in does not overwrite it.
 */
#include "objects/GravityModifier.h"

#include "audio/SoundManager.h"
#include "level/Tags.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo {

namespace {
Skull* zoneNinjaOf(Collider2D& other) {
  // A tagged collider with no Skull above it gives null and is handled like any other body.
  return other.gameObject().compareTag(tags::Skull) ? other.gameObject().getComponentInParent<Skull>() : nullptr;
}
}  // namespace

void GravityModifier::start() {
  if (!soundManager) soundManager = SoundManager::Instance(engine());
}

void GravityModifier::onTriggerEnter2D(Collider2D& other) {
  Rigidbody2D* body = other.attachedRigidbody();
  if (!body) return;
  if (Skull* ninja = zoneNinjaOf(other)) {
    oldGravScalePlayer = body->gravityScale();
    SoundManager* sounds = soundManager.get();
    if (gravityDirection == GravityUpOrDown::down) {
      ninja->gravDownParticlesToggle(true);
      if (sounds) sounds->gravDwnSfx();
    } else {
      ninja->gravUpParticlesToggle(true);
      if (sounds) sounds->gravUpSfx();
    }
  } else {
    oldGravScale = body->gravityScale();
  }
  // Has to follow the recording above, or the zone's own scale would be recorded and given back on
  // exit.
  body->setGravityScale(zoneGravityScale());
}

void GravityModifier::onTriggerExit2D(Collider2D& other) {
  Rigidbody2D* body = other.attachedRigidbody();
  if (!body) return;
  if (Skull* ninja = zoneNinjaOf(other)) {
    body->setGravityScale(oldGravScalePlayer);
    // Switches off the set that entry switched on, which holds only if gravityDirection stays the
    // same while the ninja is inside.
    if (gravityDirection == GravityUpOrDown::down) ninja->gravDownParticlesToggle(false);
    else ninja->gravUpParticlesToggle(false);
    return;
  }
  body->setGravityScale(oldGravScale);
}

void GravityModifier::reflect(TypeBuilder<GravityModifier>& t) {
  t.field("newGravityScale", &GravityModifier::newGravityScale)
      .field("oldGravScale", &GravityModifier::oldGravScale)
      .field("oldGravScalePlayer", &GravityModifier::oldGravScalePlayer)
      .field("soundManager", &GravityModifier::soundManager)
      .field("gravityDirection", &GravityModifier::gravityDirection);
}

TARVOLO_COMPONENT(GravityModifier);

}  // namespace tarvolo
