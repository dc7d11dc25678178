/*
 * Moves a platform between two markers on each powered frame and launches its rider when the play
 * pointer is released. The progress of the current leg sits in elapsedTime and returning, which go
 * to shuttleFrame together with the marker positions. At start the launch speed is worked out and
 * a sampling routine begins, which keeps movingRight current for the upward jump. The release
 * check runs after the move and also without power, so a rider can leave a platform that stands
 * still.
 */
#include "objects/MovingPlatform.h"

#include "ninja/Skull.h"
#include "objects/MakeChildOfParent.h"
#include "objects/MarkerShuttle.h"
#include "platform/Log.h"
#include "platform/input/PlayInput.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kDirectionSample = 0.5f;
}  // namespace

void MovingPlatform::start() {
  if (!parentingScript) parentingScript = gameObject().getComponentInChildren<MakeChildOfParent>(true);
  if (!parentingScript) log::warn("MovingPlatform '{}': no MakeChildOfParent; nothing rides it", gameObject().name());
  if (platformStartPos && platformEndPos && duration > 0) {
    // Markers 6 units apart with a duration of 2 give 3 units per second. A duration of 0 would
    // divide by zero, so the factor then stays 0.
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
  platform->transform().setPosition(shuttleFrame(platformStartPos->transform().position(), platformEndPos->transform().position(),
                                                 time().deltaTime(), duration, elapsedTime, returning));
}

void MovingPlatform::checkElapTimeDuration() {
  if (elapsedTime >= duration) elapsedTime = 0;
}

void MovingPlatform::jumpOffOnRelease() {
  if (!isMovingHorizontal || !parentingScript) return;
  Skull* ninja = parentingScript->rider();
  if (!ninja || !playPointerReleased(*this)) return;
  if (canJumpUp) {
    // The factor is a distance over time and has no sign, so movingRight supplies it: a speed of 3
    // is passed as -3 on the way left.
    ninja->jumpFromMovingPlatformUp(movingRight ? movingVelocityFudgeFactor : -movingVelocityFudgeFactor);
  } else {
    ninja->jumpFromMovingPlatform(parentingScript->playerEnterVelocity.x >= 0);
  }
}

Routine MovingPlatform::directionChecker() {
  for (;;) {
    const float before = platform ? platform->transform().position().x : 0;
    co_await wait(kDirectionSample);
    // The comparison is strict, so a platform that stood still for the sample, or is not set,
    // counts as not moving right.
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
