#pragma once
// One frame of a shuttle between two markers, shared by the moving platform
// and the moving enemy: the carried object goes from the start marker to the
// end marker in `duration` seconds, then back, and so on.
#include <algorithm>

#include "platform/Math.h"

namespace tarvolo {

// Advances the leg by `dt` and gives where the carried object stands now.
// A leg of no duration completes at once. Markers are compared in the plane
// (their depth is not the carried object's); reaching the marker a hair
// before the leg's time is up also ends the leg, so the next one starts from
// its beginning rather than near its end.
inline Vec2 shuttleFrame(Vec2 start, Vec2 end, float dt, float duration, float& elapsedTime, bool& returning) {
  constexpr float kOnMarker = 0.00001f;
  elapsedTime += dt;
  const Vec2 from = returning ? end : start;
  const Vec2 to = returning ? start : end;
  const float fraction = duration > 0 ? std::clamp(elapsedTime / duration, 0.0f, 1.0f) : 1.0f;
  const Vec2 at = Vec2::lerp(from, to, fraction);
  if (elapsedTime >= duration) elapsedTime = 0;
  if (fraction >= 1 || Vec2::distance(at, to) < kOnMarker) {
    returning = !returning;
    elapsedTime = 0;
  }
  return at;
}

}  // namespace tarvolo
