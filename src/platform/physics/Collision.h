#pragma once
// What the physics hands to game code: the collision passed to
// onCollisionEnter2D/Stay/Exit, contact points, query results.
#include <array>
#include <cstdint>
#include <span>

#include "platform/Math.h"

namespace tarvolo {

class Collider2D;
class GameObject;
class Rigidbody2D;
class PhysicsWorld;

struct ContactPoint2D {
  Vec2 point;              // world position
  Vec2 normal;             // unit; points from the other collider towards this one
  float separation = 0;    // negative while the shapes overlap
  float normalImpulse = 0;
  float tangentImpulse = 0;
};

// One side's view of a contact between two colliders. Valid only during the
// callback it is passed to: copy what you want to keep.
class Collision2D {
 public:
  static constexpr int kMaxContacts = 8;

  // The other collider, its object and its body (null for a static collider).
  Collider2D& collider() const { return *other_; }
  GameObject& gameObject() const;
  Rigidbody2D* rigidbody() const;
  // This side's collider and body.
  Collider2D& ownCollider() const { return *own_; }
  Rigidbody2D* ownRigidbody() const;

  // The other body's velocity minus this one's: at the moment the contact
  // began for an enter, at the end of the step for a stay, zero for an exit.
  Vec2 relativeVelocity() const { return relativeVelocity_; }

  // Contact points of the pair (none on exit). Worked out on first use.
  int contactCount() const;
  ContactPoint2D contact(int index) const;
  std::span<const ContactPoint2D> contacts() const;

 private:
  friend class ContactTracker;
  Collision2D(const PhysicsWorld& world, Collider2D& own, Collider2D& other, Vec2 relativeVelocity, bool hasContacts)
      : world_(&world), own_(&own), other_(&other), relativeVelocity_(relativeVelocity), hasContacts_(hasContacts) {}
  void gather() const;

  const PhysicsWorld* world_;
  Collider2D* own_;
  Collider2D* other_;
  Vec2 relativeVelocity_;
  bool hasContacts_;
  mutable bool gathered_ = false;
  mutable int count_ = 0;
  mutable std::array<ContactPoint2D, kMaxContacts> points_;  // filled on first use
};

// Result of a line or ray cast; false when nothing was hit.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;
  float distance = 0;  // from the start, world units
  float fraction = 0;  // 0 at the start, 1 at the end
  explicit operator bool() const { return collider != nullptr; }
  Rigidbody2D* rigidbody() const;
  GameObject* gameObject() const;
};

// Distance between two colliders and the closest points on each.
struct ColliderDistance2D {
  bool isValid = false;   // false when either collider has no shapes in the world
  float distance = 0;     // 0 when they overlap
  Vec2 pointA, pointB;    // closest points on the first and the second collider
  Vec2 normal;            // from pointA towards pointB (zero when they overlap)
  bool isOverlapped() const { return isValid && distance <= 0; }
};

// World-space axis-aligned box.
struct Bounds2D {
  Vec2 min, max;
  Vec2 center() const { return (min + max) * 0.5f; }
  Vec2 size() const { return max - min; }
  bool contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
};

enum class QueryTriggers { Include, Ignore };

}  // namespace tarvolo
