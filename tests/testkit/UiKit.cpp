/*
 * Lays out the object's whole canvas and picks its rectangle out of the walk over the canvas's
 * objects.
 */
#include "testkit/UiKit.h"

#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace tarvolo::testkit {

std::optional<Vec2> screenCenterOf(Engine& engine, GameObject& uiObject) {
  Canvas* canvas = uiObject.getComponentInParent<Canvas>();
  if (!canvas || !canvas->isActiveAndEnabled()) return std::nullopt;
  const float w = static_cast<float>(engine.logicalWidth()), h = static_cast<float>(engine.logicalHeight());
  float scale = 1;
  const UiRect root = ui::canvasRect(*canvas, w, h, &scale);
  std::optional<Vec2> found;
  forEachUiObject(canvas->gameObject(), root, [&](GameObject& o, const UiRect& r) {
    // Canvas units times the scale give logical pixels; y is taken from `h` because the layout
    // counts up from the bottom and the result counts down from the top.
    if (&o == &uiObject) found = Vec2{r.center().x * scale, h - r.center().y * scale};
  });
  return found;
}

}  // namespace tarvolo::testkit
