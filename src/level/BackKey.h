#pragma once
// Escape, and the phone's back button, in the level play scene: a press does
// what the open page's way back does, by clicking that page's close or back
// button, so its sound and its rules (pausing only while the level is
// undecided, a heart asked for before leaving) are the button's own.
//
// `backButtons` lists the way back of each page, the page drawn on top
// first; the pause button comes last, so with no page open the key pauses
// the level whenever the pause button is shown. A press clicks the first
// listed button that is shown and can be pressed; with none, nothing happens.
#include <vector>

#include "platform/Component.h"

namespace tarvolo {

class Button;

class BackKey : public Component {
 public:
  std::vector<Ref<GameObject>> backButtons;

  void update() override;
  // What one press does: the button it clicked, or null.
  Button* press();

  static void reflect(TypeBuilder<BackKey>& t);
};

}  // namespace tarvolo
