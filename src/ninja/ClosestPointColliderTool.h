#pragma once
// The point of a collider closest to a world point, found with a small
// temporary circle placed at the point.
#include "platform/Math.h"

namespace tarvolo {

class Collider2D;

struct ClosestPointColliderTool {
  // The point on `collider` nearest to `point`; `point` itself when the
  // physics cannot measure (the collider has no shape in the world).
  static Vec2 ClosestPoint(Collider2D& collider, Vec2 point);
};

}  // namespace tarvolo
