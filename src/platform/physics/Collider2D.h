#pragma once
// Base of the 2D colliders. A collider belongs to the nearest enabled
// Rigidbody2D on its object or up its parent chain; without one it is
// static. Shapes follow the transform's scale.
//
// Contacts of a collider are reported to the components of its object and,
// when the body sits on another object, to that object's components too:
// onCollision*2D for two solid colliders, onTrigger*2D when either is a
// trigger. Disabling the collider, deactivating or destroying its object,
// changing its trigger flag or its body's type ends its contacts at once
// (exit callbacks, once). Changing its size or offset does not.
#include <cstdint>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsLimits.h"
#include "platform/scene/Registry.h"

class b2Body;
class b2Fixture;

namespace tarvolo {

class PhysicsWorld;
class Rigidbody2D;

// Receives a collider's shapes in its object's frame, already scaled.
class ShapeSink {
 public:
  virtual ~ShapeSink() = default;
  virtual void circle(Vec2 center, float radius) = 0;
  // Convex polygon, up to 8 points, either winding.
  virtual void polygon(const Vec2* points, int count) = 0;
  virtual void edge(Vec2 a, Vec2 b) = 0;
  // An axis-aligned rectangle; the default sends its four corners.
  virtual void box(Vec2 center, Vec2 halfSize);
};

class Collider2D : public Component {
 public:
  Vec2 offset() const { return offset_; }
  void setOffset(Vec2 offset);
  bool isTrigger() const { return isTrigger_; }
  void setIsTrigger(bool trigger);
  float friction() const { return friction_; }
  void setFriction(float friction);
  float bounciness() const { return bounciness_; }
  void setBounciness(float bounciness);

  // The body this collider belongs to; null when it is static.
  Rigidbody2D* attachedRigidbody() const { return rigidbody_; }
  // Stable for the collider's life; colliders made earlier have lower ids.
  std::uint32_t id() const { return id_; }
  // True while the collider takes part in the world.
  bool isLive() const { return body_ != nullptr; }

  bool overlapPoint(Vec2 worldPoint) const;
  // True while a contact or trigger overlap with `other` is in progress.
  bool isTouching(const Collider2D& other) const;
  Bounds2D bounds() const;

  void onEnable() override;
  void onDisable() override;

 protected:
  // The collider's shapes, in its object's local frame scaled by `scale`
  // (the lossy scale; sizes use its absolute value).
  virtual void buildShapes(ShapeSink& sink, Vec2 scale) const = 0;
  // Subclasses call this after a size changes: the shapes are rebuilt and
  // contacts in progress carry on.
  void shapeChanged();

  template <typename T>
  static void reflectCommon(TypeBuilder<T>& t) {
    // Box2D mixes frictions as a square root: a negative one gives NaN.
    t.field("offset", &Collider2D::offset_, FieldLimit::within(physicsLimits::kWorldExtent))
        .field("isTrigger", &Collider2D::isTrigger_)
        .field("friction", &Collider2D::friction_, FieldLimit{0, physicsLimits::kMaxForce})
        .field("bounciness", &Collider2D::bounciness_, FieldLimit{0, physicsLimits::kMaxForce})
        .field("bounceThreshold", &Collider2D::bounceThreshold_, FieldLimit{0, physicsLimits::kMaxSpeed});
  }
  static Vec2 scaled(Vec2 v, Vec2 scale) { return {v.x * scale.x, v.y * scale.y}; }
  static Vec2 absScale(Vec2 s) { return {std::fabs(s.x), std::fabs(s.y)}; }

 private:
  friend class PhysicsWorld;
  friend class ContactTracker;

  Vec2 offset_;
  bool isTrigger_ = false;
  float friction_ = 0.4f;
  float bounciness_ = 0;
  // Impacts slower than this (m/s) do not bounce.
  float bounceThreshold_ = 1.0f;

  std::uint32_t id_ = 0;
  PhysicsWorld* world_ = nullptr;
  Rigidbody2D* rigidbody_ = nullptr;
  b2Body* body_ = nullptr;         // the body the fixtures are on
  b2Body* staticBody_ = nullptr;   // owned, when no Rigidbody2D holds it
  std::vector<b2Fixture*> fixtures_;
  // Placement of the shapes when they were built, to notice changes.
  Vec2 builtScale_;
  Vec2 builtRelativePosition_;
  float builtRelativeAngle_ = 0;
};

}  // namespace tarvolo
