#pragma once
// A scene object: name, tag, active flag, transform and components.
#include <cstdint>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Transform.h"

namespace tarvolo {

class Engine;
struct Scene;

class GameObject {
 public:
  GameObject(Engine& engine, std::string name);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  Engine& engine() const { return *engine_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }
  std::uint32_t instanceId() const { return instanceId_; }
  Scene* scene() const { return scene_; }

  const std::string& name() const { return name_; }
  void setName(std::string n) { name_ = std::move(n); }
  const std::string& tag() const { return tag_; }
  void setTag(std::string t) { tag_ = std::move(t); }
  bool compareTag(const std::string& t) const { return tag_ == t; }
  int layer() const { return layer_; }
  void setLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);
  // True once destroy has taken effect (the object is about to be freed).
  bool isDestroyed() const { return destroyed_; }
  // Templates are kept only to be copied; they never run.
  bool isTemplate() const { return isTemplate_; }

  // Components.
  template <typename T, typename... Args>
  T* addComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    noteStayHandlers<T>(*c);
    attach(std::move(c), std::type_index(typeid(T)));
    return raw;
  }
  // Adds a component of a registered type by its type name; null if unknown.
  Component* addComponent(const std::string& typeName);
  template <typename T>
  T* getComponent() const {
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponents() const {
    std::vector<T*> out;
    for (const auto& c : components_) {
      if (c->destroyed_) continue;
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    }
    return out;
  }
  // Searches this object, then its descendants depth first.
  template <typename T>
  T* getComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return nullptr;
    if (T* t = getComponent<T>()) return t;
    for (Transform* c : transform_.children()) {
      if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
    }
    return nullptr;
  }
  template <typename T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    collectInChildren<T>(out, includeInactive);
    return out;
  }
  // Searches this object, then its ancestors.
  template <typename T>
  T* getComponentInParent() const {
    for (const GameObject* o = this; o; o = o->transform_.parent() ? &o->transform_.parent()->gameObject() : nullptr) {
      if (T* t = o->getComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  Component* findComponent(const std::string& typeName) const;

  // Calls a registered operation "Type.op" or "op" on this object's
  // components; returns false (and logs) when nothing answers.
  bool sendMessage(const std::string& operation);

  std::weak_ptr<LifeToken> lifeToken() const { return token_; }

 private:
  friend class Engine;
  friend class Component;
  friend class Transform;
  friend class SceneLoader;
  template <typename T>
  void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !activeInHierarchy_ && !isTemplate_) return;
    for (auto* t : getComponents<T>()) out.push_back(t);
    for (Transform* c : transform_.children()) c->gameObject().collectInChildren<T>(out, includeInactive);
  }
  void attach(std::unique_ptr<Component> c, std::type_index type);
  void onParentChanged();
  void refreshActiveInHierarchy();

  Engine* engine_;
  Transform transform_;
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  std::uint32_t instanceId_;
  Scene* scene_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyed_ = false;
  bool destroyQueued_ = false;
  bool isTemplate_ = false;
  bool live_ = false;  // registered with the engine's frame loop
};

}  // namespace tarvolo
