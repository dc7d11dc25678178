#pragma once
// A bubble pipe: every interval it releases a bubble at its spawn point,
// a little off centre, turned and sized at random, moving at shotBallSpeed
// along its shooting direction.
#include "objects/ProjectileShooter.h"

namespace tarvolo {

class BallShooter : public ProjectileShooter {
 public:
  // How far a bubble may be released from the spawn point on each axis, and
  // the range of its scale.
  static constexpr float kSpawnJitter = 0.2f;
  static constexpr float kMinScale = 0.25f;
  static constexpr float kMaxScale = 0.3f;

  void onEnable() override;
  void start() override;

  static void reflect(TypeBuilder<BallShooter>& t);

 protected:
  void release(const GameObject& original, Vec2 spawnAt) override;
};

}  // namespace tarvolo
