/*
 * Turns a back press into a click on the first usable button in a list ordered by priority.
 */
#include "level/BackKey.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Button.h"

namespace tarvolo {

void BackKey::update() {
  if (input().backPressedThisFrame()) press();
}

Button* BackKey::press() {
  for (const Ref<GameObject>& ref : backButtons) {
    GameObject* object = ref.get();
    Button* button = object ? object->getComponent<Button>() : nullptr;
    // An empty reference or an object without a Button is passed over just like a hidden or
    // disabled one, and the search goes on.
    if (!button || !button->isActiveAndEnabled() || !button->interactable) continue;
    log::info("Back key: {}", object->name());
    button->click();
    return button;
  }
  return nullptr;
}

void BackKey::reflect(TypeBuilder<BackKey>& t) { t.field("backButtons", &BackKey::backButtons); }

TARVOLO_COMPONENT(BackKey);

}  // namespace tarvolo
