#pragma once
// The contract of every powered level object: a floor button (or anything
// else) switches it on and off. The common rules live here: a button-wired
// object shows its power lamp (green on, red off) and applies its stored
// power state at start; an unwired one hides the lamp. Power changes are
// idempotent: a held button asks for the same state every step, and only a
// real change reaches the object's own reaction (no restarted animations or
// repeated sounds).
#include "platform/Ref.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class IcanUseButton {
 public:
  virtual ~IcanUseButton() = default;

  bool isControlledByButton = false;
  bool poweredOn = true;
  Ref<SpriteRenderer> energySprite;

  void powerOn() { setPower(true); }
  void powerOff() { setPower(false); }
  // Applies the stored poweredOn even when it has been applied before.
  void checkPowerOn();
  // Finds the lamp; objects whose lamp is set in the level data do nothing.
  virtual void getEnergySprite() {}

 protected:
  // The common start rule; call from the object's start().
  void applyPowerStartRule();
  // The object's own reaction to a real power change.
  virtual void onPowerOn() {}
  virtual void onPowerOff() {}

 private:
  void setPower(bool on);
  bool applied_ = false;  // poweredOn has reached the object at least once
};

// Registers the contract's fields and operations on an implementer.
template <typename T>
void reflectSwitchable(TypeBuilder<T>& t) {
  t.field("isControlledByButton", &T::isControlledByButton)
      .field("poweredOn", &T::poweredOn)
      .field("energySprite", &T::energySprite)
      .op("powerOn", &T::powerOn)
      .op("powerOff", &T::powerOff)
      .op("checkPowerOn", &T::checkPowerOn)
      .op("getEnergySprite", &T::getEnergySprite);
}

}  // namespace tarvolo
