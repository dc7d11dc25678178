/*
 * Turns a timer loop into guarded calls of release(), which each concrete shooter supplies. The
 * loop waits, checks the power, and releaseOne() resolves both references before handing over the
 * template and a world position. The loop runs once startShooting() has been called.
 */
#include "objects/ProjectileShooter.h"

#include "objects/PowerLamp.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"

namespace tarvolo {

Vec2 shootDirectionVector(shootDirection direction) {
  switch (direction) {
    case shootDirection::up: return {0, 1};
    case shootDirection::down: return {0, -1};
    case shootDirection::left: return {-1, 0};
    case shootDirection::right: return {1, 0};
  }
  return {0, 1};
}

void ProjectileShooter::getEnergySprite() { energySprite = powerlamp::findOn(gameObject(), typeName()); }

void ProjectileShooter::startShooting() { startRoutine(shootBalls()); }

Routine ProjectileShooter::shootBalls() {
  for (;;) {
    // The rate is read afresh on each pass, so a changed shootBallRate counts from the next
    // interval.
    co_await wait(shootBallRate);
    if (poweredOn) releaseOne();
  }
}

void ProjectileShooter::releaseOne() {
  const GameObject* original = ballToSpawn.get();
  const GameObject* at = spawnPoint.get();
  if (!original) return warnOnce("no ballToSpawn; nothing is released");
  if (!at) return warnOnce("no spawnPoint; nothing is released");
  release(*original, at->transform().position());
  ++released_;
}

// Both messages share one flag: an emitter lacking both references reports just ballToSpawn.
void ProjectileShooter::warnOnce(const char* what) {
  if (warned_) return;
  warned_ = true;
  log::warn("{} '{}': {}", typeName(), gameObject().name(), what);
}

}  // namespace tarvolo
