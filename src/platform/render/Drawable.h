#pragma once
// Base of every component that draws. The frame builder meets drawables in
// scene order and asks each to add its triangles or text to the frame; the
// frame is then sorted by sorting layer, order in layer and depth.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class DrawContext;

class Drawable : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;
  // Texture offset in texture widths, set by a ScrollingMaterial on the same
  // object (or directly); textured drawables repeat their texture by it.
  Vec2 textureOffset{};

  // Adds this frame's drawing; called only while active and enabled.
  virtual void draw(DrawContext& /*ctx*/) {}
  // UI graphics are drawn in their canvas, placed by their rectangle.
  virtual bool isUiGraphic() const { return false; }

  template <typename T>
  static void reflectSorting(TypeBuilder<T>& t) {
    t.field("sortingLayerName", &T::sortingLayerName).field("sortingOrder", &T::sortingOrder);
  }
};

}  // namespace tarvolo
