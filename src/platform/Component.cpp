/*
 * Gives components their shortcuts to the engine's parts, their enabled state, and operations
 * called by name. The shortcuts go through the owning object, so they need the component to be
 * attached. Calls by name look the operation up in the registered type and log a warning when it
 * is not found.
 */
#include "platform/Component.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

Transform& Component::transform() const { return gameObject_->transform(); }
Engine& Component::engine() const { return gameObject_->engine(); }
Time& Component::time() const { return engine().time(); }
Input& Component::input() const { return engine().input(); }
PreferenceStore& Component::prefs() const { return engine().prefs(); }

std::string Component::typeName() const { return type_ ? type_->name : std::string("Component"); }

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::setEnabled(bool on) {
  if (enabled_ == on) return;
  enabled_ = on;
  // On an inactive or not yet live object only the flag changes; the engine reads it when the
  // object is activated.
  if (!gameObject_ || !gameObject_->live_ || destroyed_ || !gameObject_->activeInHierarchy()) return;
  // Switching off runs onDisable but leaves routines going; those stop when the engine deactivates
  // or destroys the component.
  if (on) engine().componentBecameActive(*this);
  else if (enabledCalled_) {
    // Cleared before the hook, so an onDisable that enables the component again gets a fresh
    // onEnable.
    enabledCalled_ = false;
    onDisable();
  }
}

RoutineHandle Component::startRoutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) {
    log::warn("A routine of {} on '{}' could not start: the object is inactive", typeName(),
              gameObject_ ? gameObject_->name() : std::string("?"));
    return {};
  }
  return engine().routines().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineHandle& handle) {
  engine().routines().stop(handle);
  handle.reset();
}

void Component::stopAllRoutines() { engine().routines().stopOwnedBy(*this); }

bool Component::callOperation(const std::string& name) {
  const OperationInfo* op = type_ ? type_->findOperation(name) : nullptr;
  if (!op) {
    log::warn("{} has no operation '{}'", typeName(), name);
    return false;
  }
  op->call(*this);
  return true;
}

std::optional<OpValue> Component::invokeOperation(const std::string& name, const std::vector<OpValue>& args) {
  if (type_) {
    // An operation of this name with another number of arguments is passed over, and a call
    // without arguments can still reach the parameterless operations below.
    if (const InvocableInfo* op = type_->findInvocable(name); op && op->arity == args.size()) {
      // An empty result here means the argument kinds did not fit; a void operation still returns
      // a value, holding nothing.
      if (auto result = op->invoke(*this, args)) return result;
      log::warn("{}: the arguments given to '{}' are not of the kinds it takes", typeName(), name);
      return std::nullopt;
    }
    if (args.empty()) {
      if (const OperationInfo* op = type_->findOperation(name)) {
        op->call(*this);
        return OpValue{};
      }
    }
  }
  log::warn("{} has no operation '{}' taking {} arguments", typeName(), name, args.size());
  return std::nullopt;
}

GameObject* Component::referencedObject(const std::string& field) const {
  const FieldInfo* info = type_ ? type_->findField(field) : nullptr;
  return info && info->referencedObject ? info->referencedObject(*this) : nullptr;
}

}  // namespace tarvolo
