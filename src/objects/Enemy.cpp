/*
 * Watches one enemy for the events that kill it and reports its death. Contacts arrive through
 * onCollisionEnter2D, excess speed through the speedWatch routine, and other objects may call the
 * public methods; all of them end in the private die, where isDead lets only the first through.
 * fixedUpdate keeps the velocity that the contact test needs, so it has to run before the contacts
 * of a step are handled.
 */
#include "objects/Enemy.h"

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void Enemy::start() {
  if (!gameController) gameController = GameController::Instance(engine());
  if (!soundManager) soundManager = SoundManager::find(engine());
  if (!gameController) log::warn("Enemy '{}': no level controller; its death will not count", gameObject().name());
  if (!rigid2D) {
    log::warn("Enemy '{}': no body set; it dies only by the shield", gameObject().name());
  }
  if (!explosionSpawnLocation) {
    log::warn("Enemy '{}': no explosion spawn location; it explodes where it stands", gameObject().name());
  }
  startRoutine(speedWatch());
}

void Enemy::fixedUpdate() {
  if (Rigidbody2D* body = rigid2D.get()) velocityBeforeStep_ = body->velocity();
}

bool Enemy::upright() const {
  const Rigidbody2D* body = rigid2D.get();
  const float rotation = body ? body->rotation() : transform().rotation();
  // Both limits are excluded: 29.9 degrees is upright, 30 and -30 are toppled.
  return rotation > -kToppledDegrees && rotation < kToppledDegrees;
}

void Enemy::onCollisionEnter2D(const Collision2D& collision) {
  const GameObject& other = collision.gameObject();
  // Kills at any speed and angle. The tests below still run, but a second Die on the same contact
  // does nothing.
  if (other.compareTag(tags::Skull) || other.compareTag(tags::Lazer)) Die(other);
  // On a planet the rotation says nothing about having toppled, so such an enemy is judged by
  // speed at every angle.
  if (onPlanet || upright()) {
    const Rigidbody2D* hitter = collision.rigidbody();
    // A collider without a body, such as fixed ground, cannot kill an upright enemy.
    if (!hitter) return;
    // The hitter's speed as it arrived: after the step the contact has
    // already slowed it down.
    const float speed = (collision.relativeVelocity() + velocityBeforeStep_).length();
    // A standing enemy hit at (0.6, 0.4) gets a speed of about 0.72 and dies. One moving at (2, 0)
    // into a resting body gets (-2, 0) + (2, 0) = 0 and lives.
    if (speed >= kKillingSpeed) Die(other);
    return;
  }
  Die(other);  // toppled: any touch
}

void Enemy::Die(const GameObject& other) { die(other.instanceId()); }
void Enemy::DieOutOfBounds() { die(gameObject().instanceId()); }
void Enemy::killEnemy() { die(gameObject().instanceId()); }

void Enemy::die(std::uint32_t scoredId) {
  // Several contacts can report in one step before the object is removed; without this test each
  // would score and lower the enemy count.
  if (isDead) return;
  GameController* gc = gameController.get();
  if (gc) gc->ActivateScoreObj(kDeathPoints, transform().position(), static_cast<std::int32_t>(scoredId), kDeathTrick);
  isDead = true;
  if (gc) {
    gc->UpdateEnemyAmount();
    // The controller's enemy explosion plays the death sound ("killEnemy");
    // playing it here as well would sound it twice at once.
    gc->CreateEnemyExplosion(explosionPosition());
  } else if (SoundManager* s = soundManager.get()) {
    s->killEnemy();
  }
  engine().destroy(&gameObject());
}

Vec2 Enemy::explosionPosition() const {
  const GameObject* at = explosionSpawnLocation.get();
  return (at ? at->transform().position() : transform().position()) + Vec2{0, kExplosionRise};
}

Routine Enemy::speedWatch() {
  while (!isDead) {
    // Sampled every half second. A speed of exactly 15 is still allowed.
    if (const Rigidbody2D* body = rigid2D.get(); body && body->velocity().length() > kOutOfBoundsSpeed) DieOutOfBounds();
    co_await wait(kSpeedWatchSeconds);
  }
}

void Enemy::reflect(TypeBuilder<Enemy>& t) {
  t.field("explosionSpawnLocation", &Enemy::explosionSpawnLocation)
      .field("gameController", &Enemy::gameController)
      .field("soundManager", &Enemy::soundManager)
      .field("isDead", &Enemy::isDead)
      .field("onPlanet", &Enemy::onPlanet)
      .field("rigid2D", &Enemy::rigid2D)
      .op("DieOutOfBounds", &Enemy::DieOutOfBounds)
      .op("killEnemy", &Enemy::killEnemy);
}

TARVOLO_COMPONENT(Enemy);

}  // namespace tarvolo
