/*
 * Each component here ends the object it sits on: TimedDestroy by its own countdown in update, the
 * other two when their single method is called from outside.
 */
#include "objects/EffectEnds.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void TimedDestroy::update() {
  // Removal may not be immediate, so ending_ keeps a later update from asking for it again. A
  // starting time of 0 or less ends the object on its first update.
  if (ending_) return;
  secondsTillDestory -= time().deltaTime();
  if (secondsTillDestory <= 0) {
    ending_ = true;
    engine().destroy(&gameObject());
  }
}

void TimedDestroy::reflect(TypeBuilder<TimedDestroy>& t) {
  t.field("secondsTillDestory", &TimedDestroy::secondsTillDestory);
}

// The object stays in the scene and can be activated again, unlike with destroyAfterAnimate.
void DeactivateAfterAnimate::deactivate() { gameObject().setActive(false); }

void DeactivateAfterAnimate::reflect(TypeBuilder<DeactivateAfterAnimate>& t) {
  t.op("deactivate", &DeactivateAfterAnimate::deactivate);
}

void destoryAfterAnimate::destroyAfterAnimate() { engine().destroy(&gameObject()); }

void destoryAfterAnimate::reflect(TypeBuilder<destoryAfterAnimate>& t) {
  t.op("destroyAfterAnimate", &destoryAfterAnimate::destroyAfterAnimate);
}

TARVOLO_COMPONENT(TimedDestroy);
TARVOLO_COMPONENT(DeactivateAfterAnimate);
TARVOLO_COMPONENT(destoryAfterAnimate);

}  // namespace tarvolo
