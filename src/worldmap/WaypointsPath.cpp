/*
 * Answers where the road's waypoints lie and what runs between them, as a straight line or a
 * spline. Both segment methods build on point, which accepts indices out of range.
 */
#include "worldmap/WaypointsPath.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

int WaypointsPath::indexOf(const GameObject* waypoint) const {
  if (!waypoint) return -1;
  for (size_t i = 0; i < Waypoints.size(); ++i) {
    if (Waypoints[i].get() == waypoint) return static_cast<int>(i);
  }
  return -1;
}

Vec2 WaypointsPath::point(int index) const {
  // Clamping lets the spline ask for neighbours past either end. On an empty path the index
  // becomes 0, which the next line catches.
  index = std::clamp(index, 0, std::max(0, count() - 1));
  if (index >= count()) return {};
  const GameObject* w = Waypoints[static_cast<size_t>(index)].get();
  return w ? w->transform().position() : Vec2{};
}

Vec2 WaypointsPath::pointOnSegment(int from, int to, float t) const {
  // Backwards is the forward curve mirrored, so both directions share one line: from 3 to 2 at
  // 0.25 is 2 to 3 at 0.75.
  if (to < from) return pointOnSegment(to, from, 1 - t);
  Vec2 p1 = point(from), p2 = point(to);
  if (!IsCurved) return p1 + (p2 - p1) * t;
  // Catmull-Rom through the neighbours; the ends repeat their own point.
  Vec2 p0 = point(from - 1), p3 = point(to + 1);
  const float t2 = t * t, t3 = t2 * t;
  // At t 0 this gives p1 and at t 1 it gives p2, so the curve passes through the waypoints.
  return (p1 * 2 + (p2 - p0) * t + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * t2 + (p1 * 3 - p0 - p2 * 3 + p3) * t3) * 0.5f;
}

float WaypointsPath::segmentLength(int from, int to) const {
  if (!IsCurved) return Vec2::distance(point(from), point(to));
  // The curve's length, summed over short chords.
  float length = 0;
  Vec2 previous = pointOnSegment(from, to, 0);
  for (int i = 1; i <= 16; ++i) {
    Vec2 next = pointOnSegment(from, to, static_cast<float>(i) / 16);
    length += Vec2::distance(previous, next);
    previous = next;
  }
  return length;
}

void WaypointsPath::reflect(TypeBuilder<WaypointsPath>& t) {
  t.field("Waypoints", &WaypointsPath::Waypoints).field("IsCurved", &WaypointsPath::IsCurved);
}

TARVOLO_COMPONENT(WaypointsPath);

}  // namespace tarvolo
