/*
 * Registers a canvas's settings by name and works out the single factor that fits its reference
 * size to the screen.
 */
#include "platform/ui/Canvas.h"

#include <cmath>

#include "platform/scene/Registry.h"

namespace tarvolo {

void Canvas::reflect(TypeBuilder<Canvas>& t) {
  t.field("referenceResolution", &Canvas::referenceResolution)
      .field("matchWidthOrHeight", &Canvas::matchWidthOrHeight)
      .field("overlay", &Canvas::overlay)
      .field("sortingLayerName", &Canvas::sortingLayerName)
      .field("sortingOrder", &Canvas::sortingOrder)
      .field("onlyControlsTakePresses", &Canvas::onlyControlsTakePresses);
}

float canvasScaleFor(const Canvas& canvas, float screenW, float screenH) {
  const Vec2 ref = canvas.referenceResolution;
  // The logarithms below need sizes above zero; otherwise the scale is left at 1.
  if (ref.x <= 0 || ref.y <= 0 || screenW <= 0 || screenH <= 0) return 1.0f;
  // Blend in log space so that doubling one side and halving the other cancels.
  float logW = std::log2(screenW / ref.x), logH = std::log2(screenH / ref.y);
  // At twice the reference width and half its height the logs are 1 and -1: a match of 0.5 gives
  // scale 1, and a match of 0 follows the width and gives 2.
  return std::exp2(mathf::lerp(logW, logH, canvas.matchWidthOrHeight));
}

TARVOLO_COMPONENT(Canvas);

}  // namespace tarvolo
