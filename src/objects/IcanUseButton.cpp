/*
 * Sends every power change through setPower, which stores the state, colours the lamp and only
 * then calls the object's own hook.
 */
#include "objects/IcanUseButton.h"

namespace tarvolo {

namespace {
constexpr Color kLampOn{0, 1, 0, 1};
constexpr Color kLampOff{1, 0, 0, 1};
}  // namespace

void IcanUseButton::checkPowerOn() {
  applied_ = false;
  setPower(poweredOn);
}

void IcanUseButton::applyPowerStartRule() {
  if (isControlledByButton) {
    checkPowerOn();
  } else if (SpriteRenderer* lamp = energySprite.get()) {
    lamp->setEnabled(false);
  }
}

void IcanUseButton::setPower(bool on) {
  // poweredOn starts as true, so without applied_ the first request for power would look like a
  // repeat and never reach onPowerOn.
  if (applied_ && poweredOn == on) return;
  applied_ = true;
  poweredOn = on;
  if (SpriteRenderer* lamp = energySprite.get()) lamp->color = on ? kLampOn : kLampOff;
  if (on) {
    onPowerOn();
  } else {
    onPowerOff();
  }
}

}  // namespace tarvolo
