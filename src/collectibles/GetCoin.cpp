/*
 * Carries a coin from touch to payout along one of two paths chosen in onTriggerEnter2D. A plain
 * coin is collected at once; a magnetic one just records its target there, and update moves it
 * frame by frame until it arrives, is collected and bursts. The trigger area doubles as the coin's
 * state: it is switched off before collect, and available reads it to turn later touches away. The
 * magnet and ghost methods look the parts up themselves, so they do not depend on awake having
 * run.
 */
#include "collectibles/GetCoin.h"

#include <algorithm>

#include "collectibles/MasterCoinHolder.h"
#include "level/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Colliders.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

// A lookup runs only while its reference is unset, so repeated calls keep what was found and try
// again for what was not.
void GetCoin::findParts() {
  if (!trigger_) trigger_ = gameObject().getComponent<CircleCollider2D>();
  if (!sprite_) sprite_ = gameObject().getComponent<SpriteRenderer>();
  if (!sparkles_) sparkles_ = gameObject().getComponent<ParticleEmitter>();
  if (!animator_) animator_ = gameObject().getComponent<Animator>();
}

void GetCoin::awake() {
  findParts();
  if (!trigger_) log::warn("GetCoin '{}': no circle trigger area; the coin cannot be taken", gameObject().name());
}

// The spot where the coin stands when it is enabled is the one reactivateCoin brings it back to.
void GetCoin::onEnable() { initialPosition = transform().position(); }

// A coin without a trigger area counts as not available.
bool GetCoin::available() const {
  const CircleCollider2D* area = trigger_.get();
  return area && area->enabled();
}

void GetCoin::setTriggerEnabled(bool on) {
  if (CircleCollider2D* area = trigger_.get()) area->setEnabled(on);
}

void GetCoin::makeMagnetic() {
  findParts();
  isMagnetic = true;
  if (CircleCollider2D* area = trigger_.get()) area->setRadius(kMagnetRadius);
}

void GetCoin::removeMagnetic() {
  findParts();
  isMagnetic = false;
  if (CircleCollider2D* area = trigger_.get()) area->setRadius(kPlainRadius);
}

void GetCoin::showAsGhost() {
  findParts();
  if (SpriteRenderer* s = sprite_.get()) s->color = kGhostColor;
  setTriggerEnabled(false);
  if (ParticleEmitter* p = sparkles_.get()) {
    p->playOnAwake = false;  // the emitter may not have started yet
    p->stop();
  }
}

void GetCoin::collect() {
  if (MasterCoinHolder* holder = gameObject().getComponentInParent<MasterCoinHolder>()) {
    holder->collectCoin(coinNum);
  } else {
    log::error("GetCoin '{}': no MasterCoinHolder above the coin; the pickup is not counted", gameObject().name());
  }
}

void GetCoin::onTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().compareTag(tags::Skull)) return;
  // A second collider of the ninja, or a touch while the coin flies, changes nothing.
  if (!available() || magnetizeToPlayer) return;
  // The magnet matters at the moment of the touch. Removing it during the flight does not stop the
  // coin, because update looks at magnetizeToPlayer alone.
  if (isMagnetic) {
    ourPlayerObj = &other.gameObject();
    lerpEndPos = other.transform().position();
    magnetizeToPlayer = true;
    return;
  }
  // Off before the payout, so that a further touch fails the available check and the coin pays
  // once.
  setTriggerEnabled(false);
  collect();
  if (Animator* a = animator_.get()) a->setTrigger("GetCoin");
  if (GameObject* burst = coinHitVFX.get()) engine().instantiate(*burst, transform().position(), 0);
}

void GetCoin::update() {
  if (!magnetizeToPlayer) return;
  // The growing fraction is applied to the distance still left, not to the whole path, so the coin
  // closes in ever faster. At speed 2 and frames of 0.1 s the fractions are 0.2, 0.4, 0.6, leaving
  // 0.8, 0.48, 0.192 of the way to a ninja standing still. After half a second the fraction is 1
  // and the coin is on its target.
  lerpTime += time().deltaTime() * lerpSpeed;
  // A ninja that is gone leaves the coin flying to where it was last.
  if (GameObject* ninja = ourPlayerObj.get()) lerpEndPos = ninja->transform().position();
  const Vec2 at = Vec2::lerp(transform().position(), lerpEndPos, std::clamp(lerpTime, 0.0f, 1.0f));
  transform().setPosition(at);
  transform().setDepth(0);
  if (Vec2::distance(at, lerpEndPos) > kArrivalDistance) return;
  magnetizeToPlayer = false;
  setTriggerEnabled(false);
  collect();
  coinExplosion();
}

// Hides just the sprite and keeps the object, which reactivateCoin needs to show the ghost.
void GetCoin::coinExplosion() {
  if (GameObject* burst = coinExplosionVFX.get()) engine().instantiate(*burst, transform().position(), 0);
  if (SpriteRenderer* s = sprite_.get()) s->setEnabled(false);
  startRoutine(reactivateCoin());
}

// Leaves the trigger area alone: update switched it off on arrival, so the returning ghost cannot
// be taken.
Routine GetCoin::reactivateCoin() {
  if (ParticleEmitter* p = sparkles_.get()) p->stop();
  co_await wait(kReappearSeconds);
  if (SpriteRenderer* s = sprite_.get()) {
    s->color = kGhostColor;
    s->setEnabled(true);
  }
  transform().setPosition(initialPosition);
  transform().setDepth(0);
}

void GetCoin::reflect(TypeBuilder<GetCoin>& t) {
  t.field("coinNum", &GetCoin::coinNum)
      .field("coinExplosionVFX", &GetCoin::coinExplosionVFX)
      .field("coinHitVFX", &GetCoin::coinHitVFX)
      .field("initialPosition", &GetCoin::initialPosition)
      .field("isMagnetic", &GetCoin::isMagnetic)
      .field("magnetizeToPlayer", &GetCoin::magnetizeToPlayer)
      .field("ourPlayerObj", &GetCoin::ourPlayerObj)
      .field("lerpTime", &GetCoin::lerpTime)
      .field("lerpSpeed", &GetCoin::lerpSpeed)
      .field("lerpEndPos", &GetCoin::lerpEndPos)
      .op("makeMagnetic", &GetCoin::makeMagnetic)
      .op("removeMagnetic", &GetCoin::removeMagnetic)
      .op("coinExplosion", &GetCoin::coinExplosion);
}

TARVOLO_COMPONENT(GetCoin);

}  // namespace tarvolo
