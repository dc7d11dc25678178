#pragma once
// Position, rotation (degrees about the screen normal) and scale of an
// object, relative to its parent. World values are derived from the chain.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tarvolo {

class GameObject;

class Transform {
 public:
  explicit Transform(GameObject& owner) : owner_(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *owner_; }

  // Local space.
  Vec2 localPosition() const { return localPosition_; }
  void setLocalPosition(Vec2 p);
  float localRotation() const { return localRotation_; }
  void setLocalRotation(float degrees);
  Vec2 localScale() const { return localScale_; }
  void setLocalScale(Vec2 s);
  // Depth, used only to order drawing within the same sorting order.
  float depth() const { return depth_; }
  void setDepth(float d) { depth_ = d; }

  // World space.
  Vec2 position() const;
  void setPosition(Vec2 p);
  float rotation() const;
  void setRotation(float degrees);
  Vec2 lossyScale() const;
  void setPositionAndRotation(Vec2 p, float degrees);
  // The physics write-back's move of a transform without a parent to where
  // its body already is: the children are marked changed, the transform
  // itself is left unmarked. Returns whether it has children.
  bool placeTopLevel(Vec2 p, float degrees) {
    localPosition_ = p;
    localRotation_ = degrees;
    hasChanged = false;
    ++changeCount_;
    for (Transform* c : children_) c->markChanged();
    return !children_.empty();
  }
  void translate(Vec2 delta) { setPosition(position() + delta); }
  Vec2 right() const { return Vec2{1, 0}.rotated(rotation()); }
  Vec2 up() const { return Vec2{0, 1}.rotated(rotation()); }

  Vec2 transformPoint(Vec2 local) const;
  Vec2 inverseTransformPoint(Vec2 world) const;
  Vec2 transformDirection(Vec2 local) const { return local.rotated(rotation()); }
  Vec2 inverseTransformDirection(Vec2 world) const { return world.rotated(-rotation()); }

  // Hierarchy.
  Transform* parent() const { return parent_; }
  // Re-parents; with worldPositionStays the world pose is kept.
  void setParent(Transform* newParent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  size_t childCount() const { return children_.size(); }
  Transform* child(size_t i) const { return i < children_.size() ? children_[i] : nullptr; }
  // Finds a descendant by "name" or "a/b/c" path (inactive ones included).
  Transform* find(const std::string& path) const;
  Transform* root();
  bool isChildOf(const Transform& ancestor) const;
  int siblingIndex() const;
  void setSiblingIndex(int index);
  void detachChildren();

  // Set whenever this transform or an ancestor moves; cleared by whoever
  // consumes it (the physics sync).
  bool hasChanged = true;
  // Counts every change of any transform on this thread, so a consumer can
  // tell at once that nothing moved since it last looked.
  static std::uint64_t changeCount() { return changeCount_; }

 private:
  friend class Engine;
  void markChanged();
  static thread_local std::uint64_t changeCount_;
  GameObject* owner_;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vec2 localPosition_{};
  float localRotation_ = 0;
  Vec2 localScale_{1, 1};
  float depth_ = 0;
};

}  // namespace tarvolo
