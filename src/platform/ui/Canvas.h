#pragma once
// The root of a screen-space UI. Its children are laid out in canvas units
// against the reference resolution, scaled to the actual screen: with
// matchWidthOrHeight 0 the width decides, with 1 the height, in between a
// blend, so the same layout works on landscape and portrait phones.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace tarvolo {

class Selectable;

class Canvas : public Component {
 public:
  Vec2 referenceResolution{1280, 720};
  float matchWidthOrHeight = 0.5f;
  // Overlay canvases draw over the world in sortingOrder; others sort with
  // the world's drawables by sortingLayerName and sortingOrder as one item.
  bool overlay = true;
  std::string sortingLayerName = "UI";
  int sortingOrder = 0;
  // A bar over the level (the top bar): only its controls take presses; a
  // press on its panels and labels goes on to whatever is behind them.
  bool onlyControlsTakePresses = false;

  // The control under the current press, until the release (UI input step).
  Ref<Selectable> pressedControl;

  static void reflect(TypeBuilder<Canvas>& t);
};

}  // namespace tarvolo
