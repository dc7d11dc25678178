/*
 * Holds a collider's settings, passes changes on to PhysicsWorld and answers point and bounds
 * queries from the Box2D fixtures. Setters store the new value before they notify the world, which
 * is handed only the collider. Until onEnable has set world_, they just store.
 */
#include "platform/physics/Collider2D.h"

#include <box2d/box2d.h>

#include "platform/Engine.h"
#include "platform/physics/Box2dConvert.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"

namespace tarvolo {

void ShapeSink::box(Vec2 c, Vec2 h) {
  const Vec2 corners[4] = {{c.x - h.x, c.y - h.y}, {c.x + h.x, c.y - h.y}, {c.x + h.x, c.y + h.y}, {c.x - h.x, c.y + h.y}};
  polygon(corners, 4);
}

void Collider2D::onEnable() {
  world_ = &engine().physics();
  world_->colliderEnabled(*this);
}

void Collider2D::onDisable() {
  if (world_) world_->colliderDisabled(*this);
}

void Collider2D::shapeChanged() {
  if (world_ && body_) world_->colliderShapeChanged(*this);
}

void Collider2D::setOffset(Vec2 offset) {
  if (offset == offset_) return;
  offset_ = offset;
  shapeChanged();
}

void Collider2D::setIsTrigger(bool trigger) {
  if (trigger == isTrigger_) return;
  isTrigger_ = trigger;
  if (world_ && body_) world_->colliderTriggerChanged(*this);
}

void Collider2D::setFriction(float friction) {
  // Written as a negated range test so that NaN, which fails both comparisons, is refused too. A
  // refused value leaves the old one in place.
  if (!(friction >= 0 && friction <= physicsLimits::kMaxForce)) {
    return physicsLimits::refuse(typeName() + " on '" + gameObject().name() + "'", "friction", friction);
  }
  friction_ = friction;
  if (world_) world_->colliderMaterialChanged(*this);
}

void Collider2D::setBounciness(float bounciness) {
  if (!(bounciness >= 0 && bounciness <= physicsLimits::kMaxForce)) {
    return physicsLimits::refuse(typeName() + " on '" + gameObject().name() + "'", "bounciness", bounciness);
  }
  bounciness_ = bounciness;
  if (world_) world_->colliderMaterialChanged(*this);
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
  // Box2D's edge shapes have no inside, so TestPoint is false for them everywhere.
  for (const b2Fixture* f : fixtures_) {
    if (f->TestPoint(b2conv::toB2(worldPoint))) return true;
  }
  return false;
}

bool Collider2D::isTouching(const Collider2D& other) const {
  return world_ && body_ && other.body_ && world_->contacts_->touching(*this, other);
}

Bounds2D Collider2D::bounds() const {
  // Without fixtures the result is a box of zero size, at the object's position while it is live
  // and at the origin otherwise.
  if (fixtures_.empty()) {
    Vec2 p = body_ ? transform().position() : Vec2{};
    return {p, p};
  }
  // Starts from a real fixture's box, so that the union does not stretch to take in the origin.
  b2AABB box = fixtures_.front()->GetAABB(0);
  for (const b2Fixture* f : fixtures_) box.Combine(f->GetAABB(0));
  return {b2conv::fromB2(box.lowerBound), b2conv::fromB2(box.upperBound)};
}

}  // namespace tarvolo
