#pragma once
// Conversions between the engine's value types and Box2D's (inside the
// physics code only).
#include <box2d/box2d.h>

#include "platform/Math.h"
#include "platform/physics/Rigidbody2D.h"

namespace tarvolo::b2conv {

inline b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

inline b2BodyType toB2(RigidbodyType2D t) {
  switch (t) {
    case RigidbodyType2D::Kinematic: return b2_kinematicBody;
    case RigidbodyType2D::Static: return b2_staticBody;
    case RigidbodyType2D::Dynamic: break;
  }
  return b2_dynamicBody;
}

}  // namespace tarvolo::b2conv

namespace tarvolo {
class Collider2D;
namespace b2conv {
// Each fixture carries the collider it was made for.
inline Collider2D* colliderOf(const b2Fixture* f) {
  return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}
}  // namespace b2conv
}  // namespace tarvolo
