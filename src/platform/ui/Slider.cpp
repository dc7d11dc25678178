/*
 * Shows a value by moving the horizontal anchors of the fill and the handle. Since apply() also
 * runs each frame, values written directly to the fields are clamped and shown too.
 */
#include "platform/ui/Slider.h"

#include <algorithm>

#include "platform/scene/Registry.h"
#include "platform/ui/RectTransform.h"

namespace tarvolo {

void Slider::setValue(float v) {
  value = v;
  apply();
}

float Slider::normalizedValue() const {
  if (maxValue <= minValue) return 0;
  return mathf::clamp01((value - minValue) / (maxValue - minValue));
}

void Slider::apply() {
  // An empty or reversed range collapses to minValue, because std::clamp needs ordered bounds. A
  // value of 30 in 20 to 60 puts the anchors at 0.25.
  value = maxValue > minValue ? std::clamp(value, minValue, maxValue) : minValue;
  const float f = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->anchorMin.x = 0;
    fill->anchorMax.x = f;
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->anchorMin.x = f;
    handle->anchorMax.x = f;
  }
}

void Slider::reflect(TypeBuilder<Slider>& t) {
  t.field("value", &Slider::value)
      .field("minValue", &Slider::minValue)
      .field("maxValue", &Slider::maxValue)
      .field("fillRect", &Slider::fillRect)
      .field("handleRect", &Slider::handleRect);
}

TARVOLO_COMPONENT(Slider);

}  // namespace tarvolo
