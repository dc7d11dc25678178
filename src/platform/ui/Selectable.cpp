/*
 * Derives the look from the control's state, with disabled taking precedence over pressed, and
 * decides when a release counts as a click.
 */
#include "platform/ui/Selectable.h"

namespace tarvolo {

Color Selectable::currentTint() const {
  if (!interactable) return disabledColor;
  return pressed_ ? pressedColor : normalColor;
}

const std::string* Selectable::currentSprite() const {
  if (!interactable) return disabledSprite.empty() ? nullptr : &disabledSprite;
  if (pressed_ && !pressedSprite.empty()) return &pressedSprite;
  return nullptr;
}

void Selectable::pointerReleased(bool overThis) {
  bool wasPressed = pressed_;
  // Cleared before clicked() runs, so handlers already see the control released.
  pressed_ = false;
  if (wasPressed && overThis && interactable && isActiveAndEnabled()) clicked();
}

}  // namespace tarvolo
