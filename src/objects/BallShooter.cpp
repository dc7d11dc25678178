/*
 * Makes single bubbles for the shared shooter code: enabling the component starts the shooting,
 * and release() turns one template into one moving bubble.
 */
#include "objects/BallShooter.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo {

void BallShooter::onEnable() { startShooting(); }

void BallShooter::start() {
  getEnergySprite();
  applyPowerStartRule();
}

void BallShooter::release(const GameObject& original, Vec2 spawnAt) {
  Random& random = engine().random();
  // Each axis is drawn on its own, so bubbles start within a square 0.4 wide around spawnAt.
  const Vec2 offset{random.range(-kSpawnJitter, kSpawnJitter), random.range(-kSpawnJitter, kSpawnJitter)};
  const float rotation = static_cast<float>(random.range(0, 360));  // whole degrees, 0 to 359
  GameObject* bubble = engine().instantiate(original, spawnAt + offset, rotation);
  const float scale = random.range(kMinScale, kMaxScale);
  bubble->transform().setLocalScale({scale, scale});
  if (Rigidbody2D* body = bubble->getComponent<Rigidbody2D>()) {
    // The velocity comes from the shooting direction alone, so the bubble's random turn does not
    // bend its path.
    body->setVelocity(shootDirectionVector(shootingDirection) * shotBallSpeed);
  } else {
    warnOnce("the bubble template has no Rigidbody2D; its bubbles do not move");
  }
}

void BallShooter::reflect(TypeBuilder<BallShooter>& t) { reflectShooter(t); }

TARVOLO_COMPONENT(BallShooter);

}  // namespace tarvolo
