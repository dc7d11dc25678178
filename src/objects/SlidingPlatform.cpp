/*
 * Derives the platform's position from elapsedTime alone, as a blend between two markers that are
 * read again on each update. Once elapsedTime has passed duration, update() leaves the platform
 * alone.
 */
#include "objects/SlidingPlatform.h"

#include <algorithm>

#include "platform/Time.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void SlidingPlatform::start() { applyPowerStartRule(); }

void SlidingPlatform::update() {
  // With a duration of 2, a step from 1.99 to 2.01 still places the platform, clamped to the end
  // marker; the next update returns here.
  if (!poweredOn || elapsedTime > duration) return;
  if (!platform || !platformStartPos || !platformEndPos) return;
  elapsedTime += time().deltaTime();
  // A slide of no duration arrives at once.
  const float fraction = duration > 0 ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
  // Any value above the duration ends the slide, even if this frame's deltaTime was 0.
  if (duration <= 0) elapsedTime = 1;  // arrived for good
  platform->transform().setPosition(Vec2::lerp(platformStartPos->transform().position(), platformEndPos->transform().position(), fraction));
}

void SlidingPlatform::reflect(TypeBuilder<SlidingPlatform>& t) {
  t.field("platformStartPos", &SlidingPlatform::platformStartPos)
      .field("platformEndPos", &SlidingPlatform::platformEndPos)
      .field("platform", &SlidingPlatform::platform)
      .field("duration", &SlidingPlatform::duration, FieldLimit::atLeast(0))
      .field("elapsedTime", &SlidingPlatform::elapsedTime);
  reflectSwitchable(t);
}

TARVOLO_COMPONENT(SlidingPlatform);

}  // namespace tarvolo
