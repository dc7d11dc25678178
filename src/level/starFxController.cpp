/*
 * Reveals the earned stars one by one, each with a sound. The caller sets ea, the number to show,
 * then calls reset(); update() counts the delay down and lights the next star until ea is reached.
 */
#include "level/starFxController.h"

#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

starFxController* starFxController::myStarFxController(const Engine& engine) {
  return engine.instances().get<starFxController>();
}

// The newest reveal is the one in use.
void starFxController::awake() { engine().instances().replace(*this); }

// Here a sound manager set in the data wins, and the engine is asked only when there is none.
void starFxController::start() {
  if (!soundManager) soundManager = SoundManager::find(engine());
  reset();
}

void starFxController::reset() {
  for (auto& star : starFX) {
    if (GameObject* s = star.get()) s->setActive(false);
  }
  currentEa = 0;
  isEnd = false;
  currentDelay = delay;
}

// With delay 0.5 and ea 2, stars appear at about 0.5 and 1 s, and the reveal ends at about 1.5 s.
void starFxController::update() {
  if (isEnd) return;
  currentDelay -= time().deltaTime();
  if (currentDelay > 0) return;
  currentDelay = delay;
  if (currentEa >= ea) {
    isEnd = true;
    currentEa = 0;
    return;
  }
  // Guards the index below: ea 3 with two star objects shows two, then stops.
  if (currentEa < 0 || static_cast<size_t>(currentEa) >= starFX.size()) {
    log::warn("starFxController: {} stars to show but only {} star objects; the reveal stops", ea, starFX.size());
    isEnd = true;
    currentEa = 0;
    return;
  }
  // An empty slot still sounds and counts.
  if (GameObject* star = starFX[static_cast<size_t>(currentEa)].get()) star->setActive(true);
  if (SoundManager* s = soundManager.get()) s->getStar();
  ++currentEa;
}

void starFxController::onDestroy() { engine().instances().release(*this); }

void starFxController::reflect(TypeBuilder<starFxController>& t) {
  t.field("soundManager", &starFxController::soundManager)
      .field("starFX", &starFxController::starFX)
      .field("ea", &starFxController::ea)
      .field("currentEa", &starFxController::currentEa)
      .field("delay", &starFxController::delay)
      .field("currentDelay", &starFxController::currentDelay)
      .field("isEnd", &starFxController::isEnd)
      .field("idStar", &starFxController::idStar)
      .op("reset", &starFxController::reset);
}

TARVOLO_COMPONENT(starFxController);

}  // namespace tarvolo
