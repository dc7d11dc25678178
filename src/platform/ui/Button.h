#pragma once
// A push button: a press and release over it runs its onClick actions. A
// press on a button (or on any UI image) is kept from the level behind it.
#include <vector>

#include "platform/ui/Selectable.h"
#include "platform/ui/UiAction.h"

namespace tarvolo {

class Button : public Selectable {
 public:
  std::vector<UiAction> onClick;

  // Runs the onClick actions as a click would (also when not interactable:
  // code that calls it has decided).
  void click();
  int clickCount() const { return clicks_; }

  static void reflect(TypeBuilder<Button>& t);

 protected:
  void clicked() override { click(); }

 private:
  int clicks_ = 0;
};

}  // namespace tarvolo
