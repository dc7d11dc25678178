/*
 * Keeps the check mark in step with isOn; a direct write to isOn shows at the next lateUpdate but
 * runs no actions.
 */
#include "platform/ui/Toggle.h"

#include "platform/GameObject.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void Toggle::setIsOn(bool on) {
  if (on == isOn) return;
  isOn = on;
  showCheckmark();
  // Runs last, so actions see the new state.
  invokeAll(onValueChanged, *this);
}

void Toggle::showCheckmark() {
  if (GameObject* c = checkmark.get(); c && c->activeSelf() != isOn) c->setActive(isOn);
}

void Toggle::reflect(TypeBuilder<Toggle>& t) {
  reflectLook(t);
  t.field("isOn", &Toggle::isOn).field("checkmark", &Toggle::checkmark).field("onValueChanged", &Toggle::onValueChanged).op("toggle", &Toggle::toggle);
}

TARVOLO_COMPONENT(Toggle);

}  // namespace tarvolo
