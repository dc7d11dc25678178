#pragma once
// A fireball launcher: every interval it releases a fireball at its spawn
// point, turned to face its shooting direction and pushed that way by the
// fireball's constant force (always kPush: shotBallSpeed plays no part; the
// fireball's mass and drag turn the push into its flight).
#include "objects/ProjectileShooter.h"

namespace tarvolo {

class FireBallShooter : public ProjectileShooter {
 public:
  static constexpr float kPush = 5;

  // The fireball's heading (degrees about the depth axis) for a direction.
  static float headingOf(shootDirection direction);

  void onEnable() override;

  static void reflect(TypeBuilder<FireBallShooter>& t);

 protected:
  void release(const GameObject& original, Vec2 spawnAt) override;
};

}  // namespace tarvolo
