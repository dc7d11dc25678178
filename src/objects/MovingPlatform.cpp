#include "objects/MovingPlatform.h"

#include <algorithm>

#include "ninja/Skull.h"
#include "objects/MakeChildOfParent.h"
#include "platform/Log.h"
#include "platform/input/PlayInput.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kOnMarker = 0.00001f;
constexpr float kDirectionSample = 0.5f;
}  // namespace

void MovingPlatform::start() {
  if (!parentingScript) parentingScript = gameObject().getComponentInChildren<MakeChildOfParent>(true);
  if (!parentingScript) log::warn("MovingPlatform '{}': no MakeChildOfParent; nothing rides it", gameObject().name());
  if (platformStartPos && platformEndPos && duration > 0) {
    movingVelocityFudgeFactor = Vec2::distance(platformStartPos->transform().position(), platformEndPos->transform().position()) / duration;
  }
  applyPowerStartRule();
  startRoutine(directionChecker());
}

void MovingPlatform::update() {
  if (poweredOn) moveFrame();
  jumpOffOnRelease();
}

void MovingPlatform::moveFrame() {
  if (!platform || !platformStartPos || !platformEndPos) return;
  elapsedTime += time().deltaTime();
  const Vec2 start = platformStartPos->transform().position();
  const Vec2 end = platformEndPos->transform().position();
  const Vec2 from = returning ? end : start;
  const Vec2 to = returning ? start : end;
  // A leg of no duration completes at once.
  const float fraction = duration > 0 ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
  const Vec2 at = Vec2::lerp(from, to, fraction);
  platform->transform().setPosition(at);
  checkElapTimeDuration();
  // Markers are compared in the plane: their depth is not the platform's.
  // Reaching the marker a hair before the leg's time is up also ends the
  // leg: the next one starts from its beginning rather than near its end.
  const bool legDone = fraction >= 1;
  if (legDone || Vec2::distance(at, to) < kOnMarker) {
    returning = !returning;
    elapsedTime = 0;
  }
}

void MovingPlatform::checkElapTimeDuration() {
  if (elapsedTime >= duration) elapsedTime = 0;
}

void MovingPlatform::jumpOffOnRelease() {
  if (!isMovingHorizontal || !parentingScript) return;
  Skull* ninja = parentingScript->rider();
  if (!ninja || !playPointerReleased(*this)) return;
  if (canJumpUp) {
    ninja->jumpFromMovingPlatformUp(movingRight ? movingVelocityFudgeFactor : -movingVelocityFudgeFactor);
  } else {
    ninja->jumpFromMovingPlatform(parentingScript->playerEnterVelocity.x >= 0);
  }
}

Routine MovingPlatform::directionChecker() {
  for (;;) {
    const float before = platform ? platform->transform().position().x : 0;
    co_await wait(kDirectionSample);
    movingRight = platform && platform->transform().position().x > before;
  }
}

void MovingPlatform::reflect(TypeBuilder<MovingPlatform>& t) {
  t.field("platformStartPos", &MovingPlatform::platformStartPos)
      .field("platformEndPos", &MovingPlatform::platformEndPos)
      .field("platform", &MovingPlatform::platform)
      .field("duration", &MovingPlatform::duration, FieldLimit::atLeast(0))
      .field("isMovingHorizontal", &MovingPlatform::isMovingHorizontal)
      .field("canJumpUp", &MovingPlatform::canJumpUp)
      .field("returning", &MovingPlatform::returning)
      .field("elapsedTime", &MovingPlatform::elapsedTime)
      .field("parentingScript", &MovingPlatform::parentingScript)
      .op("checkElapTimeDuration", &MovingPlatform::checkElapTimeDuration);
  reflectSwitchable(t);
}

TARVOLO_COMPONENT(MovingPlatform);

}  // namespace tarvolo
