/*
 * A click is counted before the onClick actions run, so an action already finds it in clickCount.
 */
#include "platform/ui/Button.h"

#include "platform/scene/Registry.h"

namespace tarvolo {

void Button::click() {
  ++clicks_;
  invokeAll(onClick, *this);
}

void Button::reflect(TypeBuilder<Button>& t) {
  reflectLook(t);
  t.field("onClick", &Button::onClick).op("click", &Button::click);
}

TARVOLO_COMPONENT(Button);

}  // namespace tarvolo
