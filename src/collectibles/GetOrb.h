#pragma once
// The scroll of a scroll level ("Orb", in New Game Plus "NGP Orb"). Touched
// by the ninja it scores an "Orb Pickup" and is taken: one objective done,
// a burst, and the scroll leaves the scene. With the scroll magnet on, its
// pickup area grows and a touched scroll first flies to the ninja, taken
// when it arrives (no points on that path). A touch of the ninja's shield
// takes it at once, magnet or not.
#include "level/ScrollMagnet.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class CircleCollider2D;
class GameController;
class SoundManager;

class GetOrb : public Component, public ScrollMagnet {
 public:
  static constexpr float kPickupPoints = 1000;
  static constexpr float kPickupRadius = 0.37f;
  static constexpr float kMagnetRadius = 1.0f;
  // The scroll is taken once the flight brings it this close to the ninja.
  static constexpr float kArrivalDistance = 0.1f;

  Ref<GameController> gameController;  // found at start when not set
  Ref<SoundManager> soundManager;      // found at start when not set
  bool isDead = false;
  bool isMagnetic = false;
  bool magnetizeToPlayer = false;
  Ref<GameObject> ourPlayerObj;  // the ninja the scroll flies to
  float lerpTime = 0;
  float lerpSpeed = 2;
  Vec2 lerpEndPos{};
  Ref<Collider2D> ourStoredCollision;  // the ninja's collider that started the flight

  void start() override;
  void update() override;
  void onTriggerEnter2D(Collider2D& other) override;

  void makeMagnetic() override;
  void removeMagnetic() override;
  // Takes the scroll: one objective done, the burst, the scroll removed.
  // Acts once.
  void Die();

  static void reflect(TypeBuilder<GetOrb>& t);

 private:
  CircleCollider2D* area();
  GameController* controller();
  void scorePickup();
  bool warnedNoController_ = false;
};

}  // namespace tarvolo
