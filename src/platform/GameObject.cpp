/*
 * Keeps an object's effective active state in step with its own flag and its ancestors, and adds,
 * finds and calls components by type name. Activation and parent changes both end in one top-down
 * refresh, which runs the engine's activation steps only on live objects. Both ways of adding a
 * component meet in attach, so a detached object collects components without running them.
 */
#include "platform/GameObject.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"

namespace tarvolo {

GameObject::GameObject(Engine& engine, std::string name)
    : engine_(&engine), transform_(*this), name_(std::move(name)), instanceId_(engine.nextInstanceId_++) {}

GameObject::~GameObject() = default;

void GameObject::setActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  activeSelf_ = active;
  refreshActiveInHierarchy();
}

void GameObject::refreshActiveInHierarchy() {
  Transform* p = transform_.parent();
  // The parent's cached flag must be current first, hence the parent-to-child walk: an object
  // whose own flag is true under an inactive parent gets false.
  bool now = activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
  if (now == activeInHierarchy_) return;
  // Set before the hooks run, so a nested setActive compares against the new state.
  activeInHierarchy_ = now;
  engine_->noteComponentSetChanged();
  if (live_ && !destroyed_) {
    // Index loop: a hook may add components to this object.
    for (size_t i = 0; i < components_.size(); ++i) {
      Component& c = *components_[i];
      if (c.destroyed_) continue;
      if (now) engine_->componentBecameActive(c);
      else engine_->componentBecameInactive(c);
      if (activeInHierarchy_ != now) return;  // a hook flipped us back; that call finished the job
    }
  }
  for (size_t i = 0; i < transform_.childCount(); ++i) transform_.child(i)->gameObject().refreshActiveInHierarchy();
}

void GameObject::onParentChanged() {
  engine_->noteComponentSetChanged();
  if (Transform* p = transform_.parent(); p && live_) scene_ = p->gameObject().scene_;
  refreshActiveInHierarchy();
}

Component* GameObject::addComponent(const std::string& typeName) {
  const ComponentType* type = ComponentRegistry::instance().find(typeName);
  if (!type) {
    log::warn("Unknown component type '{}' asked for on '{}'", typeName, name_);
    return nullptr;
  }
  auto c = type->create();
  Component* raw = c.get();
  attach(std::move(c), type->typeId);
  return raw;
}

void GameObject::attach(std::unique_ptr<Component> c, std::type_index typeId) {
  Component& ref = *c;
  ref.gameObject_ = this;
  // May stay null for an unregistered type; findComponent and sendMessage then pass the component
  // over.
  if (!ref.type_) ref.type_ = ComponentRegistry::instance().find(typeId);
  components_.push_back(std::move(c));
  engine_->noteComponentSetChanged();
  if (live_ && !destroyed_) {
    engine_->registerLiveComponent(ref);
    if (activeInHierarchy_) engine_->componentBecameActive(ref);
  }
}

Component* GameObject::findComponent(const std::string& typeName) const {
  for (const auto& c : components_) {
    if (c->destroyed_) continue;
    for (const ComponentType* t = c->type_; t; t = t->base) {
      if (t->name == typeName) return c.get();
    }
  }
  return nullptr;
}

bool GameObject::sendMessage(const std::string& operation) {
  std::string typeName, op = operation;
  // Splits at the last dot: "Door.open" gives type "Door" and operation "open".
  if (auto dot = operation.rfind('.'); dot != std::string::npos) {
    typeName = operation.substr(0, dot);
    op = operation.substr(dot + 1);
  }
  bool answered = false;
  // The size is reread each pass, so components added by an operation are visited too.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->destroyed_ || !c->type_) continue;
    if (!typeName.empty() && !c->type_->isA(typeName)) continue;
    if (const OperationInfo* info = c->type_->findOperation(op)) {
      info->call(*c);
      answered = true;
      // A qualified call stops at the first component that answers; a bare name reaches every one
      // that has the operation.
      if (!typeName.empty()) break;
    }
  }
  if (!answered) log::warn("No component on '{}' has the operation '{}'", name_, operation);
  return answered;
}

}  // namespace tarvolo
