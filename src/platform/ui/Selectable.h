#pragma once
// Base of the pressable UI controls. The UI input step presses and releases
// them; their look (tint and, optionally, another sprite for the pressed and
// disabled states) is applied by the Image on the same object.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class Selectable : public Component {
 public:
  bool interactable = true;
  Color normalColor = Color::white();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  std::string pressedSprite;   // empty: the image's own sprite
  std::string disabledSprite;

  bool isPressed() const { return pressed_ && interactable; }
  Color currentTint() const;
  // The sprite for the current state, or null for the image's own.
  const std::string* currentSprite() const;

  // Called by the UI input step.
  virtual void pointerPressed() { pressed_ = true; }
  virtual void pointerReleased(bool overThis);
  void onDisable() override { pressed_ = false; }

  template <typename T>
  static void reflectLook(TypeBuilder<T>& t) {
    t.field("interactable", &T::interactable)
        .field("normalColor", &T::normalColor)
        .field("pressedColor", &T::pressedColor)
        .field("disabledColor", &T::disabledColor)
        .field("pressedSprite", &T::pressedSprite)
        .field("disabledSprite", &T::disabledSprite);
  }

 protected:
  // A completed press and release over the control.
  virtual void clicked() {}

 private:
  bool pressed_ = false;
};

}  // namespace tarvolo
