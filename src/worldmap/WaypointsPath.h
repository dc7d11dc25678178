#pragma once
// The drawn road of a world map: its waypoints in walking order (each level
// marker's PathPivot is one of them) and whether the road curves through them
// (a Catmull-Rom spline, the curve the map art draws) or runs straight.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class WaypointsPath : public Component {
 public:
  std::vector<Ref<GameObject>> Waypoints;
  bool IsCurved = true;

  int count() const { return static_cast<int>(Waypoints.size()); }
  // Position of `waypoint` in the list; -1 when it is not on the path.
  int indexOf(const GameObject* waypoint) const;
  Vec2 point(int index) const;
  // A point of the segment from waypoint `from` to its neighbour `to`
  // (one index apart, either direction), t from 0 at `from` to 1 at `to`.
  Vec2 pointOnSegment(int from, int to, float t) const;
  float segmentLength(int from, int to) const;

  static void reflect(TypeBuilder<WaypointsPath>& t);
};

}  // namespace tarvolo
