#pragma once
// The collider shapes: circle, box, capsule, edge chain and polygon. Sizes
// are in the object's local units (scaled by its transform) and may change
// at run time without ending contacts in progress.
#include <vector>

#include "platform/physics/Collider2D.h"

namespace tarvolo {

class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void setRadius(float r);
  static void reflect(TypeBuilder<CircleCollider2D>& t) {
    reflectCommon(t);
    t.field("radius", &CircleCollider2D::radius_, FieldLimit::within(physicsLimits::kWorldExtent));
  }

 protected:
  void buildShapes(ShapeSink& sink, Vec2 scale) const override;

 private:
  float radius_ = 0.5f;
};

class BoxCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 s);
  static void reflect(TypeBuilder<BoxCollider2D>& t) {
    reflectCommon(t);
    t.field("size", &BoxCollider2D::size_, FieldLimit::within(physicsLimits::kWorldExtent));
  }

 protected:
  void buildShapes(ShapeSink& sink, Vec2 scale) const override;

 private:
  Vec2 size_{1, 1};
};

enum class CapsuleDirection2D { Vertical, Horizontal };
TARVOLO_ENUM_NAMES(CapsuleDirection2D, "Vertical", "Horizontal");

// Two half circles joined by a box. A vertical capsule is size.x wide and
// size.y tall (a circle when size.y <= size.x); a horizontal one the other
// way round.
class CapsuleCollider2D : public Collider2D {
 public:
  Vec2 size() const { return size_; }
  void setSize(Vec2 s);
  CapsuleDirection2D direction() const { return direction_; }
  void setDirection(CapsuleDirection2D d);
  // Size and offset in one rebuild.
  void setSizeAndOffset(Vec2 size, Vec2 offset);
  static void reflect(TypeBuilder<CapsuleCollider2D>& t) {
    reflectCommon(t);
    t.field("size", &CapsuleCollider2D::size_, FieldLimit::within(physicsLimits::kWorldExtent)).field("direction", &CapsuleCollider2D::direction_);
  }

 protected:
  void buildShapes(ShapeSink& sink, Vec2 scale) const override;

 private:
  Vec2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

// An open chain of line segments, solid from both sides.
class EdgeCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);
  static void reflect(TypeBuilder<EdgeCollider2D>& t) {
    reflectCommon(t);
    t.field("points", &EdgeCollider2D::points_, FieldLimit::within(physicsLimits::kWorldExtent));
  }

 protected:
  void buildShapes(ShapeSink& sink, Vec2 scale) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

// A simple polygon (convex or not, either winding); concave outlines are
// split into triangles.
class PolygonCollider2D : public Collider2D {
 public:
  const std::vector<Vec2>& points() const { return points_; }
  void setPoints(std::vector<Vec2> points);
  static void reflect(TypeBuilder<PolygonCollider2D>& t) {
    reflectCommon(t);
    t.field("points", &PolygonCollider2D::points_, FieldLimit::within(physicsLimits::kWorldExtent));
  }

 protected:
  void buildShapes(ShapeSink& sink, Vec2 scale) const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace tarvolo
