/*
 * Moves the enemy by writing its transform each frame, while a separate routine watches the
 * resulting movement to mirror the sprite. elapsedTime and returning hold the state of the current
 * leg and are handed to shuttleFrame with both marker positions. The two halves share only the
 * platform reference, so the sprite follows the real change in position and not the returning
 * flag.
 */
#include "objects/EnemyMoving.h"

#include "objects/MarkerShuttle.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kFlipSample = 0.1f;
}  // namespace

void EnemyMoving::start() {
  GameObject* moved = platform.get();
  if (!moved) {
    log::warn("EnemyMoving '{}': no enemy to move", gameObject().name());
    return;
  }
  // Only a warning: update then leaves the enemy in place, and flipSprite still runs.
  if (!platformStartPos || !platformEndPos) log::warn("EnemyMoving '{}': a marker is missing; the enemy stays", gameObject().name());
  rigid2D = moved->getComponent<Rigidbody2D>();
  ourPlayerSprite = moved->getComponentInChildren<SpriteRenderer>();
  startRoutine(flipSprite());
}

void EnemyMoving::update() { moveFrame(); }

// The same shuttle as the moving platform's, always powered.
void EnemyMoving::moveFrame() {
  GameObject* moved = platform.get();
  // Tested each frame because the enemy can be destroyed during play, while this component lives
  // on.
  if (!moved || !platformStartPos || !platformEndPos) return;
  moved->transform().setPosition(shuttleFrame(platformStartPos->transform().position(), platformEndPos->transform().position(),
                                               time().deltaTime(), duration, elapsedTime, returning));
}

void EnemyMoving::checkElapTimeDuration() {
  // Clears only the time and leaves the direction alone: with duration 2, an elapsedTime of 2
  // becomes 0 and 1.9 stays.
  if (elapsedTime >= duration) elapsedTime = 0;
}

Routine EnemyMoving::flipSprite() {
  for (;;) {
    GameObject* moved = platform.get();
    if (!moved) co_return;  // the enemy has died
    const float before = moved->transform().position().x;
    co_await wait(kFlipSample);
    // Fetched again because the enemy may have been destroyed during the wait, which would leave
    // the earlier pointer dangling.
    moved = platform.get();
    if (!moved) co_return;
    // Going from x 2.0 to 2.1 mirrors the sprite; moving left, straight up or not at all leaves it
    // unmirrored.
    if (SpriteRenderer* sprite = ourPlayerSprite.get()) sprite->flipX = moved->transform().position().x > before;
  }
}

void EnemyMoving::reflect(TypeBuilder<EnemyMoving>& t) {
  t.field("platformStartPos", &EnemyMoving::platformStartPos)
      .field("platformEndPos", &EnemyMoving::platformEndPos)
      .field("platform", &EnemyMoving::platform)
      .field("rigid2D", &EnemyMoving::rigid2D)
      .field("ourPlayerSprite", &EnemyMoving::ourPlayerSprite)
      .field("duration", &EnemyMoving::duration, FieldLimit::atLeast(0))
      .field("returning", &EnemyMoving::returning)
      .field("elapsedTime", &EnemyMoving::elapsedTime)
      .op("checkElapTimeDuration", &EnemyMoving::checkElapTimeDuration);
}

TARVOLO_COMPONENT(EnemyMoving);

}  // namespace tarvolo
