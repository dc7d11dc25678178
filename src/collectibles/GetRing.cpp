/*
 * Settles what a touch on a numbered ring does: the ring passes its number to the MasterRingScript
 * above it, and the answer picks the correct or the incorrect reaction. A counted ring is closed
 * through taken_ and its disabled area; a refused one stays open, and the next touch asks again.
 * Touches and turnOffAnimator fetch the parts first, so they also work before start.
 */
#include "collectibles/GetRing.h"

#include <string>

#include "audio/SoundManager.h"
#include "collectibles/MasterRingScript.h"
#include "level/Tags.h"
#include "ninja/Skull.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Colliders.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"

namespace tarvolo {

void GetRing::start() {
  findParts();
  showNumber();
}

// The flag is set before the lookups, so they run once: the warnings are not repeated, and a part
// missing now is not searched for later. A glow or sound manager that is already set is kept.
void GetRing::findParts() {
  if (partsFound_) return;
  partsFound_ = true;
  if (!ringGlowParticles) ringGlowParticles = gameObject().getComponentInChildren<ParticleEmitter>(true);
  if (!soundManager) soundManager = SoundManager::find(engine());
  ringMaster_ = gameObject().getComponentInParent<MasterRingScript>();
  animator_ = gameObject().getComponentInChildren<Animator>(true);
  area_ = gameObject().getComponent<CapsuleCollider2D>();
  if (!ringMaster_) log::warn("Ring '{}' is not inside a ring holder (MasterRingScript); it cannot be taken", gameObject().name());
  if (!area_) log::warn("Ring '{}' has no capsule trigger area", gameObject().name());
  if (ringNum < 1) log::warn("Ring '{}' has no place in the sequence (ringNum {})", gameObject().name(), ringNum);
}

// The number drawn on the ring is its place in the sequence, so the level's
// data says it once.
void GetRing::showNumber() {
  if (Text* label = gameObject().getComponentInChildren<Text>(true)) label->setText(std::to_string(ringNum));
}

void GetRing::onTriggerEnter2D(Collider2D& other) {
  findParts();
  GameObject& toucher = other.gameObject();
  Skull* ninja = nullptr;
  // The body has the Skull on its own object, while the shield looks for it upwards through its
  // parents.
  if (toucher.compareTag(tags::Skull)) ninja = toucher.getComponent<Skull>();
  else if (toucher.compareTag(tags::Shield)) ninja = toucher.getComponentInParent<Skull>();
  else return;
  // The body and the shield may enter in the same step: the second touch
  // finds the ring taken.
  if (taken_) return;
  MasterRingScript* master = ringMaster_.get();
  if (!master) return;

  // Handed over before the ring is added, so the master already has this ninja when it judges the
  // number.
  master->setNinjaReference(ninja);
  const bool counted = master->addRingToList(ringNum);
  Animator* animator = animator_.get();
  // turnOffAnimator may have disabled the animator, and it must run again to play either reaction.
  if (animator) animator->setEnabled(true);
  if (counted) {
    // Needed besides the disabled area, because a touch from the same step can still arrive after
    // the area is switched off.
    taken_ = true;
    if (animator) animator->setTrigger("CorrectRing");
    if (ParticleEmitter* glow = ringGlowParticles.get()) glow->stop();
    if (CapsuleCollider2D* area = area_.get()) area->setEnabled(false);
    if (SoundManager* s = soundManager.get()) s->getRing(ringNum);
  } else {
    if (animator) animator->setTrigger("IncorrectRing");
    if (SoundManager* s = soundManager.get()) s->getRingError();
  }
}

// The pause lasts until the next touch that reaches the master, which enables the animator again.
void GetRing::turnOffAnimator() {
  findParts();
  if (Animator* animator = animator_.get()) animator->setEnabled(false);
}

void GetRing::reflect(TypeBuilder<GetRing>& t) {
  t.field("ringNum", &GetRing::ringNum)
      .field("ringGlowParticles", &GetRing::ringGlowParticles)
      .field("soundManager", &GetRing::soundManager)
      .op("turnOffAnimator", &GetRing::turnOffAnimator);
}

TARVOLO_COMPONENT(GetRing);

}  // namespace tarvolo
