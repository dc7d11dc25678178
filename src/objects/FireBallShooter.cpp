/*
 * Supplies what is particular to fireballs on top of ProjectileShooter: the start-up order in
 * onEnable and, in release, the heading and push of each new fireball. Both come from
 * shootingDirection, so the fireball faces the way it is driven.
 */
#include "objects/FireBallShooter.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/ConstantForce2D.h"

namespace tarvolo {

float FireBallShooter::headingOf(shootDirection direction) {
  switch (direction) {
    case shootDirection::up: return 90;
    case shootDirection::down: return -90;
    case shootDirection::left: return 180;
    case shootDirection::right: return 0;
  }
  // Reached only by a value outside the four directions, which is then treated as right.
  return 0;
}

// The lamp and the power state are applied each time the launcher becomes
// active, with its rhythm started first.
void FireBallShooter::onEnable() {
  startShooting();
  getEnergySprite();
  applyPowerStartRule();
}

void FireBallShooter::release(const GameObject& original, Vec2 spawnAt) {
  GameObject* fireball = engine().instantiate(original, spawnAt, 0);
  fireball->transform().setRotation(headingOf(shootingDirection));
  if (auto* push = fireball->getComponent<ConstantForce2D>()) {
    // Written on the new copy, so the template keeps its own force.
    push->force = shootDirectionVector(shootingDirection) * kPush;
  } else {
    // Every shot from such a template would hit this branch, hence a single warning.
    warnOnce("the fireball template has no ConstantForce2D; its fireballs do not fly");
  }
}

void FireBallShooter::reflect(TypeBuilder<FireBallShooter>& t) { reflectShooter(t); }

TARVOLO_COMPONENT(FireBallShooter);

}  // namespace tarvolo
