#pragma once
// A bar that shows a value (display only: the score target's progress). The
// fill rectangle stretches from the left to the value; the handle, if any,
// sits at the value.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class RectTransform;

class Slider : public Component {
 public:
  float value = 0;
  float minValue = 0;
  float maxValue = 1;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;

  void setValue(float v);
  // 0..1 across the bar.
  float normalizedValue() const;

  void start() override { apply(); }
  void lateUpdate() override { apply(); }
  static void reflect(TypeBuilder<Slider>& t);

 private:
  void apply();
};

}  // namespace tarvolo
