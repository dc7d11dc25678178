/*
 * Turns the settings of each collider kind into circles, boxes, edges and convex polygons for a
 * ShapeSink. Setters store a value and call shapeChanged; buildShapes works only from the stored
 * values and the scale it is given. Offsets and points take the signed scale, so a mirrored object
 * mirrors its shapes, while sizes and radii take its absolute value.
 */
#include "platform/physics/Colliders.h"

#include <algorithm>
#include <box2d/box2d.h>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Polygon2D.h"

namespace tarvolo {

// ------------------------------------------------------------------ circle

void CircleCollider2D::setRadius(float r) {
  if (r == radius_) return;
  radius_ = r;
  shapeChanged();
}

void CircleCollider2D::buildShapes(ShapeSink& sink, Vec2 scale) const {
  Vec2 s = absScale(scale);
  // The shape stays a circle under uneven scale, and the larger axis decides: radius 0.5 at scale
  // (2, -3) becomes 1.5, and an offset of (1, 1) lands at (2, -3).
  sink.circle(scaled(offset(), scale), std::fabs(radius_) * std::max(s.x, s.y));
}

// --------------------------------------------------------------------- box

void BoxCollider2D::setSize(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  shapeChanged();
}

void BoxCollider2D::buildShapes(ShapeSink& sink, Vec2 scale) const {
  Vec2 half = scaled(absScale(size_), absScale(scale)) * 0.5f;
  sink.box(scaled(offset(), scale), half);
}

// ----------------------------------------------------------------- capsule

void CapsuleCollider2D::setSize(Vec2 s) {
  if (s == size_) return;
  size_ = s;
  shapeChanged();
}

void CapsuleCollider2D::setDirection(CapsuleDirection2D d) {
  if (d == direction_) return;
  direction_ = d;
  shapeChanged();
}

void CapsuleCollider2D::setSizeAndOffset(Vec2 size, Vec2 offset) {
  if (size == size_ && offset == this->offset()) return;
  // The size must be stored before either branch, since both lead to a rebuild that reads it.
  // setOffset returns early on an equal offset, which is why that case calls shapeChanged itself.
  size_ = size;
  if (offset == this->offset()) shapeChanged();
  else setOffset(offset);  // rebuilds once
}

void CapsuleCollider2D::buildShapes(ShapeSink& sink, Vec2 scale) const {
  Vec2 s = scaled(absScale(size_), absScale(scale));
  Vec2 c = scaled(offset(), scale);
  bool vertical = direction_ == CapsuleDirection2D::Vertical;
  float radius = (vertical ? s.x : s.y) * 0.5f;
  // A vertical capsule of 1 by 3 gets radius 0.5 and halfLength 1: two circles 1 above and below
  // the centre, joined by a box 1 wide and 2 high.
  float halfLength = (vertical ? s.y : s.x) * 0.5f - radius;  // from the centre to a cap's centre
  // When the size along the axis is no more than the width, halfLength is zero or negative and no
  // box can be made. A vertical 2 by 1 gives -0.5 and becomes a single circle of radius 1.
  if (halfLength <= b2_linearSlop) {
    sink.circle(c, radius);
    return;
  }
  Vec2 axis = vertical ? Vec2{0, halfLength} : Vec2{halfLength, 0};
  sink.circle(c + axis, radius);
  sink.circle(c - axis, radius);
  sink.box(c, vertical ? Vec2{radius, halfLength} : Vec2{halfLength, radius});
}

// -------------------------------------------------------------------- edge

void EdgeCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void EdgeCollider2D::buildShapes(ShapeSink& sink, Vec2 scale) const {
  if (points_.size() < 2) {
    log::warn("EdgeCollider2D on '{}' needs at least two points", gameObject().name());
    return;
  }
  // Four points make three edges; the line is closed only if the last point repeats the first.
  for (size_t i = 1; i < points_.size(); ++i) {
    sink.edge(scaled(points_[i - 1] + offset(), scale), scaled(points_[i] + offset(), scale));
  }
}

// ----------------------------------------------------------------- polygon

void PolygonCollider2D::setPoints(std::vector<Vec2> points) {
  points_ = std::move(points);
  shapeChanged();
}

void PolygonCollider2D::buildShapes(ShapeSink& sink, Vec2 scale) const {
  std::vector<Vec2> outline;
  outline.reserve(points_.size());
  for (Vec2 p : points_) outline.push_back(scaled(p + offset(), scale));
  if (outline.size() < 3) {
    log::warn("PolygonCollider2D on '{}' needs at least three points", gameObject().name());
    return;
  }
  // Both conditions count: a convex outline with more points than Box2D allows in one polygon is
  // cut into triangles just like a concave one.
  if (outline.size() <= b2_maxPolygonVertices && polygon2d::isConvex(outline)) {
    sink.polygon(outline.data(), static_cast<int>(outline.size()));
    return;
  }
  std::vector<Vec2> triangles;
  if (!polygon2d::triangulate(outline, triangles)) {
    log::warn("PolygonCollider2D on '{}': the outline crosses itself; it has no shape", gameObject().name());
    return;
  }
  // Each three points in a row are one triangle. Adding to i, not subtracting from the unsigned
  // size, keeps an empty list from wrapping round.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) sink.polygon(&triangles[i], 3);
}

TARVOLO_COMPONENT(CircleCollider2D);
TARVOLO_COMPONENT(BoxCollider2D);
TARVOLO_COMPONENT(CapsuleCollider2D);
TARVOLO_COMPONENT(EdgeCollider2D);
TARVOLO_COMPONENT(PolygonCollider2D);

}  // namespace tarvolo
