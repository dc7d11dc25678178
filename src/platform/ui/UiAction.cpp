/*
 * Resolves an action's target and sends it the operation: the direct reference wins, then a lookup
 * by name, then the calling component's own object.
 */
#include "platform/ui/UiAction.h"

#include "platform/Engine.h"
#include "platform/Log.h"

namespace tarvolo {

bool UiAction::invoke(Component& from) const {
  if (operation.empty()) return false;
  GameObject* to = target.get();
  if (!to && !targetName.empty()) to = from.engine().find(targetName);
  // A target that was set but is gone must not fall through to the caller's object, which would
  // then receive an operation meant for another.
  if (!to && target.isStale()) {
    log::warn("'{}': the object for '{}' is gone", from.gameObject().name(), operation);
    return false;
  }
  if (!to && !targetName.empty()) {
    log::warn("'{}': no active object '{}' for '{}'", from.gameObject().name(), targetName, operation);
    return false;
  }
  if (!to) to = &from.gameObject();
  return to->sendMessage(operation);
}

void UiAction::reflect(FieldList<UiAction>& f) {
  f.field("target", &UiAction::target).field("targetName", &UiAction::targetName).field("operation", &UiAction::operation);
}

void invokeAll(const std::vector<UiAction>& actions, Component& from) {
  // A copy: an action may change the list (or destroy its owner's object).
  const std::vector<UiAction> copy = actions;
  // Results are ignored, so a failed action does not stop the later ones.
  for (const auto& a : copy) a.invoke(from);
}

}  // namespace tarvolo
