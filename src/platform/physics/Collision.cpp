/*
 * Follows collider pointers to objects and bodies, and fetches contact points on first need,
 * keeping them for later calls.
 */
#include "platform/physics/Collision.h"

#include "platform/physics/Collider2D.h"
#include "platform/physics/ContactTracker.h"
#include "platform/physics/PhysicsWorld.h"

namespace tarvolo {

GameObject& Collision2D::gameObject() const { return other_->gameObject(); }
Rigidbody2D* Collision2D::rigidbody() const { return other_->attachedRigidbody(); }
Rigidbody2D* Collision2D::ownRigidbody() const { return own_->attachedRigidbody(); }

void Collision2D::gather() const {
  if (gathered_) return;
  // Set even when no points turn up, so an empty result is not looked up again.
  gathered_ = true;
  count_ = hasContacts_ ? world_->contacts_->gatherContacts(*own_, *other_, points_.data(), kMaxContacts) : 0;
}

int Collision2D::contactCount() const {
  gather();
  return count_;
}

ContactPoint2D Collision2D::contact(int index) const {
  gather();
  // With count_ at 2, indices -1 and 2 both give a default point.
  return index >= 0 && index < count_ ? points_[static_cast<size_t>(index)] : ContactPoint2D{};
}

std::span<const ContactPoint2D> Collision2D::contacts() const {
  gather();
  // The span views this object's own array, so it must not outlive the collision.
  return {points_.data(), static_cast<size_t>(count_)};
}

Rigidbody2D* RaycastHit2D::rigidbody() const { return collider ? collider->attachedRigidbody() : nullptr; }
GameObject* RaycastHit2D::gameObject() const { return collider ? &collider->gameObject() : nullptr; }

}  // namespace tarvolo
