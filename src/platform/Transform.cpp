/*
 * Stores position, rotation and scale relative to the parent and works out world values on demand
 * by walking up the parents. World setters convert into the parent's space first. Changes to these
 * values or to the parent pass through markChanged(), which flags the whole subtree, since a
 * child's world values depend on its ancestors.
 */
#include "platform/Transform.h"

#include <algorithm>

#include "platform/GameObject.h"

namespace tarvolo {

thread_local std::uint64_t Transform::changeCount_ = 0;

void Transform::markChanged() {
  hasChanged = true;
  // Counts each transform marked, descendants included, in one total per thread.
  ++changeCount_;
  for (Transform* c : children_) c->markChanged();
}

void Transform::setLocalPosition(Vec2 p) { localPosition_ = p; markChanged(); }
void Transform::setLocalRotation(float degrees) { localRotation_ = degrees; markChanged(); }
void Transform::setLocalScale(Vec2 s) { localScale_ = s; markChanged(); }

Vec2 Transform::position() const { return parent_ ? parent_->transformPoint(localPosition_) : localPosition_; }

void Transform::setPosition(Vec2 p) { setLocalPosition(parent_ ? parent_->inverseTransformPoint(p) : p); }

// Plain sum of the angles up the chain, not wrapped to a single turn.
float Transform::rotation() const { return parent_ ? parent_->rotation() + localRotation_ : localRotation_; }

void Transform::setRotation(float degrees) { setLocalRotation(parent_ ? degrees - parent_->rotation() : degrees); }

void Transform::setPositionAndRotation(Vec2 p, float degrees) {
  if (parent_) {
    localPosition_ = parent_->inverseTransformPoint(p);
    localRotation_ = degrees - parent_->rotation();
  } else {
    localPosition_ = p;
    localRotation_ = degrees;
  }
  // Both fields are set directly so the subtree is marked once, not twice.
  markChanged();
}

// Multiplies scales axis by axis and ignores rotations between the levels.
Vec2 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vec2 ps = parent_->lossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y};
}

Vec2 Transform::transformPoint(Vec2 local) const {
  // The order is scale, rotate, then move. With scale 2, rotation 90 and position (5, 0), the
  // point (1, 0) becomes (2, 0), (0, 2), then (5, 2).
  Vec2 scaled{local.x * localScale_.x, local.y * localScale_.y};
  Vec2 inParent = scaled.rotated(localRotation_) + localPosition_;
  return parent_ ? parent_->transformPoint(inParent) : inParent;
}

Vec2 Transform::inverseTransformPoint(Vec2 world) const {
  Vec2 inParent = parent_ ? parent_->inverseTransformPoint(world) : world;
  Vec2 unrotated = (inParent - localPosition_).rotated(-localRotation_);
  // Undoes the steps in reverse order. An axis with zero scale cannot be inverted and gives 0.
  return {localScale_.x != 0 ? unrotated.x / localScale_.x : 0, localScale_.y != 0 ? unrotated.y / localScale_.y : 0};
}

void Transform::setParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent_) return;
  for (Transform* p = newParent; p; p = p->parent_) {
    if (p == this) return;  // would make a cycle
  }
  // World values must be read before relinking, as they depend on the old parent.
  Vec2 worldPos = position();
  float worldRot = rotation();
  Vec2 worldScale = lossyScale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->inverseTransformPoint(worldPos) : worldPos;
    localRotation_ = parent_ ? worldRot - parent_->rotation() : worldRot;
    Vec2 ps = parent_ ? parent_->lossyScale() : Vec2{1, 1};
    // A world scale of 3 under a parent scale of 2 becomes 1.5 locally; a zero parent scale leaves
    // the world value undivided.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : worldScale.x, ps.y != 0 ? worldScale.y / ps.y : worldScale.y};
  }
  markChanged();
  owner_->onParentChanged();
}

// Matches one path part per level among direct children. When several share a name, the search
// moves on to the next if the rest of the path is not found below the first.
Transform* Transform::find(const std::string& path) const {
  size_t slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (Transform* c : children_) {
    if (c->gameObject().name() != head) continue;
    if (slash == std::string::npos) return c;
    if (Transform* t = c->find(path.substr(slash + 1))) return t;
  }
  return nullptr;
}

Transform* Transform::root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return t;
}

bool Transform::isChildOf(const Transform& ancestor) const {
  for (const Transform* p = this; p; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

int Transform::siblingIndex() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Transform::setSiblingIndex(int index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  std::erase(siblings, this);
  // The range is taken after removal, so the highest index means last: moving A to 2 in A, B, C
  // gives B, C, A.
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

// setParent() removes the child from children_, so the loop rereads the list each time instead of
// iterating over it.
void Transform::detachChildren() {
  while (!children_.empty()) children_.back()->setParent(nullptr, true);
}

}  // namespace tarvolo
