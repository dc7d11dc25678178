/*
 * Takes a scroll by touch or at the end of a flight and reports it to the level controller.
 * onTriggerEnter2D either scores and calls Die or marks the scroll as flying; update then carries
 * it to the ninja and calls Die without scoring. Every path ends in Die, whose isDead flag keeps
 * further touches, frames and calls from counting the scroll again.
 */
#include "collectibles/GetOrb.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void GetOrb::start() {
  // Called for its effect, not its result: the controller is stored, or its absence logged, now
  // rather than at the first pickup.
  controller();
  if (!soundManager) soundManager = SoundManager::find(engine());
  if (!area()) log::warn("Scroll '{}' has no circle trigger area; it cannot be picked up", gameObject().name());
}

CircleCollider2D* GetOrb::area() { return gameObject().getComponent<CircleCollider2D>(); }

// Looks again on each call until a controller is found, so one that appears after start is still
// used. The flag limits the warning to one per scroll.
GameController* GetOrb::controller() {
  if (!gameController) gameController = GameController::Instance(engine());
  GameController* gc = gameController.get();
  if (!gc && !warnedNoController_) {
    log::warn("Scroll '{}': no level controller; taking it counts toward no objective", gameObject().name());
    warnedNoController_ = true;
  }
  return gc;
}

void GetOrb::makeMagnetic() {
  isMagnetic = true;
  if (CircleCollider2D* a = area()) a->setRadius(kMagnetRadius);
}

void GetOrb::removeMagnetic() {
  isMagnetic = false;
  if (CircleCollider2D* a = area()) a->setRadius(kPickupRadius);
}

void GetOrb::onTriggerEnter2D(Collider2D& other) {
  if (isDead) return;
  GameObject& toucher = other.gameObject();
  // The shield branch does not look at the flight state, so it also takes a scroll already on its
  // way, and that one does score.
  if (toucher.compareTag(tags::Shield)) {
    scorePickup();
    Die();
  } else if (toucher.compareTag(tags::Skull)) {
    if (!isMagnetic) {
      scorePickup();
      Die();
    } else if (!magnetizeToPlayer) {
      ourPlayerObj = &toucher;
      ourStoredCollision = &other;
      lerpEndPos = toucher.transform().position();
      magnetizeToPlayer = true;
    }
  }
}

void GetOrb::update() {
  if (!magnetizeToPlayer || isDead) return;
  // The fraction applies to the distance left. At speed 2 and frames of 0.25 s, the first frame
  // covers half of it and the second, at fraction 1, all the rest, so a flight lasts about half a
  // second at most.
  lerpTime += time().deltaTime() * lerpSpeed;
  // A ninja gone meanwhile leaves the scroll flying to where it was last.
  if (GameObject* ninja = ourPlayerObj.get()) lerpEndPos = ninja->transform().position();
  const Vec2 at = Vec2::lerp(transform().position(), lerpEndPos, std::clamp(lerpTime, 0.0f, 1.0f));
  transform().setPosition(at);
  transform().setDepth(0);
  if ((at - lerpEndPos).length() <= kArrivalDistance) {
    magnetizeToPlayer = false;
    if (CircleCollider2D* a = area()) a->setEnabled(false);
    Die();
  }
}

void GetOrb::scorePickup() {
  if (GameController* gc = controller()) {
    gc->ActivateScoreObj(kPickupPoints, transform().position(), static_cast<std::int32_t>(gameObject().instanceId()),
                         "Orb Pickup");
  }
}

void GetOrb::Die() {
  if (isDead) return;
  // Set before the controller is called, so a call that leads back into Die does nothing.
  isDead = true;
  // The controller's burst plays the pickup sound; playing it here as well
  // would start the same clip twice at once.
  if (GameController* gc = controller()) {
    gc->UpdateEnemyAmount();
    gc->CreateOrbExplosionEffect(transform().position());
  } else if (SoundManager* s = soundManager.get()) {
    s->getOrb();
  }
  engine().destroy(&gameObject());
}

void GetOrb::reflect(TypeBuilder<GetOrb>& t) {
  t.field("gameController", &GetOrb::gameController)
      .field("soundManager", &GetOrb::soundManager)
      .field("isDead", &GetOrb::isDead)
      .field("isMagnetic", &GetOrb::isMagnetic)
      .field("magnetizeToPlayer", &GetOrb::magnetizeToPlayer)
      .field("ourPlayerObj", &GetOrb::ourPlayerObj)
      .field("lerpTime", &GetOrb::lerpTime)
      .field("lerpSpeed", &GetOrb::lerpSpeed)
      .field("lerpEndPos", &GetOrb::lerpEndPos)
      .field("ourStoredCollision", &GetOrb::ourStoredCollision)
      .op("makeMagnetic", &GetOrb::makeMagnetic)
      .op("removeMagnetic", &GetOrb::removeMagnetic)
      .op("Die", &GetOrb::Die);
}

TARVOLO_COMPONENT(GetOrb);

}  // namespace tarvolo
