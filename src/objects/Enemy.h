#pragma once
// A standing enemy with its own physics body. It dies when the ninja or a
// laser touches it, when a body moving at 0.7 units a second or more hits it
// upright, when it touches anything while toppled (turned 30 degrees or more,
// not on a planet), or when it is flung faster than 15 units a second. Every
// death scores 500 "Assassinate", counts down the level's objective once and
// leaves an explosion where the enemy stood.
#include <cstdint>

#include "ninja/KillableByShield.h"
#include "objects/LaserTarget.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class GameController;
class Rigidbody2D;
class SoundManager;

class Enemy : public Component, public KillableByShield, public LaserTarget {
 public:
  static constexpr float kDeathPoints = 500;
  static constexpr const char* kDeathTrick = "Assassinate";
  // An upright enemy survives bodies slower than this.
  static constexpr float kKillingSpeed = 0.7f;
  // Turned this far either way, the enemy has toppled.
  static constexpr float kToppledDegrees = 30;
  // Flung faster than this, the enemy is gone.
  static constexpr float kOutOfBoundsSpeed = 15;
  static constexpr float kSpeedWatchSeconds = 0.5f;
  static constexpr float kExplosionRise = 0.5f;

  Ref<GameObject> explosionSpawnLocation;
  Ref<GameController> gameController;
  Ref<SoundManager> soundManager;
  bool isDead = false;
  bool onPlanet = false;
  Ref<Rigidbody2D> rigid2D;

  void start() override;
  void fixedUpdate() override;
  void onCollisionEnter2D(const Collision2D& collision) override;

  // The three ways to die; each acts once, whichever comes first.
  // Die: a contact with `other` (the popup is keyed by it).
  void Die(const GameObject& other);
  void DieOutOfBounds();
  void killEnemy() override;
  // A deadly laser beam found the enemy (a shuttling enemy's body makes no
  // contact with the beam): as a touch of the beam.
  void hitByLaser(GameObject& beam) override { Die(beam); }

  // Strictly within 30 degrees of upright, counted on the body's own
  // rotation (a body turned past a full circle is toppled).
  bool upright() const;

  static void reflect(TypeBuilder<Enemy>& t);

 private:
  void die(std::uint32_t scoredId);
  Routine speedWatch();
  Vec2 explosionPosition() const;
  // The body's velocity before the current physics step: with the contact's
  // relative velocity it gives the other body's speed as it arrived.
  Vec2 velocityBeforeStep_{};
};

}  // namespace tarvolo
