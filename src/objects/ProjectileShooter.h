#pragma once
// What the bubble pipe and the fireball launcher share: a spawn point, a
// projectile template, a release rhythm and a direction. Every
// `shootBallRate` seconds of game time the emitter releases one projectile
// if it is powered; unpowered, it keeps its rhythm and releases nothing. A
// floor button may switch it; its lamp is the child "EnergyOnOffSprite".
#include "objects/IcanUseButton.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

enum class shootDirection { up = 0, down = 1, left = 2, right = 3 };
TARVOLO_ENUM_NAMES(shootDirection, "up", "down", "left", "right");

// The unit vector of a direction in world axes.
Vec2 shootDirectionVector(shootDirection direction);

class ProjectileShooter : public Component, public IcanUseButton {
 public:
  // The shortest interval the data may set: one release per few frames.
  static constexpr float kMinShootBallRate = 0.05f;

  Ref<GameObject> spawnPoint;
  Ref<GameObject> ballToSpawn;
  float shotBallSpeed = 1;  // the bubble pipe's release speed
  float shootBallRate = 1;  // seconds between releases
  shootDirection shootingDirection = shootDirection::up;

  void getEnergySprite() override;
  // Projectiles released since the emitter was made.
  int releasedCount() const { return released_; }

 protected:
  // Starts the endless release rhythm; the first release comes one interval
  // later. It stops when the emitter is deactivated or disabled.
  void startShooting();
  // Makes one projectile from `original` at the spawn point.
  virtual void release(const GameObject& original, Vec2 spawnAt) = 0;
  // One warning per emitter for data it cannot use (later faults stay quiet).
  void warnOnce(const char* what);

  template <typename T>
  static void reflectShooter(TypeBuilder<T>& t) {
    t.field("spawnPoint", &T::spawnPoint)
        .field("ballToSpawn", &T::ballToSpawn)
        .field("shotBallSpeed", &T::shotBallSpeed, FieldLimit::within(physicsLimits::kMaxSpeed))
        .field("shootBallRate", &T::shootBallRate, FieldLimit::atLeast(kMinShootBallRate))
        .field("shootingDirection", &T::shootingDirection);
    reflectSwitchable(t);
  }

 private:
  Routine shootBalls();
  void releaseOne();
  int released_ = 0;
  bool warned_ = false;
};

}  // namespace tarvolo
