#pragma once
// An on/off switch: a click flips isOn, shows or hides its check mark
// object and runs onValueChanged.
#include <vector>

#include "platform/Ref.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/UiAction.h"

namespace tarvolo {

class Toggle : public Selectable {
 public:
  bool isOn = false;
  Ref<GameObject> checkmark;
  std::vector<UiAction> onValueChanged;

  void setIsOn(bool on);
  void toggle() { setIsOn(!isOn); }

  void start() override { showCheckmark(); }
  void lateUpdate() override { showCheckmark(); }
  static void reflect(TypeBuilder<Toggle>& t);

 protected:
  void clicked() override { toggle(); }

 private:
  void showCheckmark();
};

}  // namespace tarvolo
