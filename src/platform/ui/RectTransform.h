#pragma once
// An anchored rectangle under a canvas. Anchors are fractions of the parent
// rectangle (0,0 bottom left, 1,1 top right); the size adds sizeDelta to the
// anchors' span; the pivot (fraction of the own rectangle) is placed at the
// anchor point plus the anchored position, which is the object's local
// position in canvas units (so animating the position moves UI too).
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/UiLayout.h"

namespace tarvolo {

class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 sizeDelta{100, 100};
  Vec2 pivot{0.5f, 0.5f};

  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 p);
  // The rectangle inside the parent's rectangle (before local scale).
  UiRect rectIn(const UiRect& parent) const;

  static void reflect(TypeBuilder<RectTransform>& t);
};

}  // namespace tarvolo
