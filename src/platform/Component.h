#pragma once
// Base of every piece of game behaviour. A component lives on one object and
// overrides only the hooks it needs; the engine calls them in the frame order
// documented in Engine.h.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "platform/Ref.h"
#include "platform/Routine.h"

namespace tarvolo {

class Engine;
class GameObject;
class Transform;
class Time;
class Input;
class PreferenceStore;
class Collider2D;
class Collision2D;
struct ComponentType;
template <typename T>
class TypeBuilder;
// A value handed to or returned by an operation called by name (Registry.h).
using OpValue = std::variant<std::monostate, bool, std::int64_t, double, std::string>;

class Component {
 public:
  Component() = default;
  virtual ~Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  GameObject& gameObject() const { return *gameObject_; }
  Transform& transform() const;
  Engine& engine() const;
  Time& time() const;
  Input& input() const;
  PreferenceStore& prefs() const;

  // The registered type (name, fields, operations); null for unregistered
  // component classes.
  const ComponentType* type() const { return type_; }
  std::string typeName() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool isActiveAndEnabled() const;
  bool isDestroyed() const { return destroyed_; }

  // Runs the routine now until its first wait; it then resumes each frame
  // after update. It stops when this component's object is destroyed or
  // deactivated, or by handle.
  RoutineHandle startRoutine(Routine routine);
  void stopRoutine(RoutineHandle& handle);
  void stopAllRoutines();

  // Calls a registered parameterless operation of this component by name.
  bool callOperation(const std::string& name);
  // Calls a registered operation by name with arguments (bools, whole
  // numbers, numbers, texts; enums as whole numbers) and returns its result
  // (empty for a void operation). Nothing when no operation of that name
  // takes these arguments (logged).
  std::optional<OpValue> invokeOperation(const std::string& name, const std::vector<OpValue>& args = {});
  // The object a registered reference field points at now; null when the
  // field is unset, stale or not a reference.
  GameObject* referencedObject(const std::string& field) const;

  std::weak_ptr<LifeToken> lifeToken() const { return token_; }

  // Whether this component's class overrides a stay hook; stays are sent
  // only to components that do. Set when the component is made by type
  // (addComponent, the registry); true for any other, to be safe.
  bool handlesCollisionStay() const { return handlesCollisionStay_; }
  bool handlesTriggerStay() const { return handlesTriggerStay_; }

  // Hooks.
  virtual void awake() {}
  virtual void onEnable() {}
  virtual void start() {}
  virtual void fixedUpdate() {}
  virtual void update() {}
  virtual void lateUpdate() {}
  virtual void onDisable() {}
  virtual void onDestroy() {}
  virtual void onCollisionEnter2D(const Collision2D&) {}
  virtual void onCollisionStay2D(const Collision2D&) {}
  virtual void onCollisionExit2D(const Collision2D&) {}
  virtual void onTriggerEnter2D(Collider2D&) {}
  virtual void onTriggerStay2D(Collider2D&) {}
  virtual void onTriggerExit2D(Collider2D&) {}
  virtual void onPointerDown() {}
  virtual void onPointerUp() {}
  virtual void onPointerUpAsButton() {}
  virtual void onPointerEnter() {}
  virtual void onPointerExit() {}
  virtual void onApplicationPause(bool /*paused*/) {}

 private:
  friend class GameObject;
  friend class Engine;
  friend class ComponentRegistry;
  friend class SceneLoader;
  GameObject* gameObject_ = nullptr;
  const ComponentType* type_ = nullptr;
  std::shared_ptr<LifeToken> token_ = std::make_shared<LifeToken>();
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool destroyed_ = false;
  bool enabledCalled_ = false;  // onEnable has run without a matching onDisable
  bool handlesCollisionStay_ = true;
  bool handlesTriggerStay_ = true;

  template <typename T>
  friend void noteStayHandlers(Component& c);
};

// Records which stay hooks the class T overrides (seen from the type of the
// member: it names Component only when no class below overrides it).
template <typename T>
void noteStayHandlers(Component& c) {
  c.handlesCollisionStay_ = !std::is_same_v<decltype(&T::onCollisionStay2D), void (Component::*)(const Collision2D&)>;
  c.handlesTriggerStay_ = !std::is_same_v<decltype(&T::onTriggerStay2D), void (Component::*)(Collider2D&)>;
}

}  // namespace tarvolo
