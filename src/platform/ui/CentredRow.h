#pragma once
// Lays the shown children of a UI object out side by side, centred on the
// object, in their order, `spacing` canvas units apart: a row of buttons
// stays centred when some of them are hidden. Only the horizontal positions
// are set; each child keeps its height. Children are expected to be anchored
// at a horizontal point (anchorMin.x == anchorMax.x), as buttons are.
#include "platform/Component.h"

namespace tarvolo {

class CentredRow : public Component {
 public:
  float spacing = 20;

  // Places the children now (also done each frame after the updates).
  void layout();

  void onEnable() override { layout(); }
  void lateUpdate() override { layout(); }
  static void reflect(TypeBuilder<CentredRow>& t);
};

}  // namespace tarvolo
