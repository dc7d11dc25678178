/*
 * Raises its object in a straight line from where it stood when enabled. onEnable resets the
 * start, the end and the clock, so every activation replays the rise, and the object must be
 * placed before it is activated.
 */
#include "level/ScoreTravelUp.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/Transform.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void ScoreTravelUp::onEnable() {
  startPosition = transform().position();
  endPosition = startPosition + Vec2{0, floatHeight};
  elapsedTime = 0;
}

void ScoreTravelUp::update() {
  if (elapsedTime >= duration) return;
  elapsedTime += time().deltaTime();
  // The clamp makes an overlong last frame land exactly on endPosition. With duration 2 and
  // floatHeight 1, half a second gives 0.25 of the way.
  const float t = duration > 0 ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
  transform().setPosition(startPosition + (endPosition - startPosition) * t);
  transform().setDepth(0);
}

void ScoreTravelUp::reflect(TypeBuilder<ScoreTravelUp>& t) {
  t.field("floatHeight", &ScoreTravelUp::floatHeight).field("duration", &ScoreTravelUp::duration);
}

TARVOLO_COMPONENT(ScoreTravelUp);

}  // namespace tarvolo
