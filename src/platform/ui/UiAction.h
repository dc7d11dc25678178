#pragma once
// One entry of a button's onClick (or a toggle's onValueChanged): an
// operation "Type.operation" (or just "operation") sent to a target object.
// The target is a scene reference checked when the scene loads; for an
// object of another scene (a sound manager kept across loads) name it in
// targetName, found when the action runs. With neither, the action goes to
// the object that carries the button.
#include <string>
#include <vector>

#include "platform/Ref.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class Component;
class GameObject;

struct UiAction {
  Ref<GameObject> target;
  std::string targetName;
  std::string operation;

  // Sends the operation; false (logged) when the target is missing or does
  // not answer.
  bool invoke(Component& from) const;
  static void reflect(FieldList<UiAction>& f);
};

void invokeAll(const std::vector<UiAction>& actions, Component& from);

}  // namespace tarvolo
