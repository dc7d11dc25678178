/*
 * Writes a received gem amount into a label and fires the animator trigger that pops it.
 */
#include "progress/GetAnyGemsTextAlert.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"

namespace tarvolo {

void GetAnyGemsTextAlert::setAmountOfGems(int gemAmt) {
  // Label and animator are handled separately, so a missing one is logged and the other still does
  // its part.
  if (Text* label = gemsRecivedTxt.get()) {
    label->setText("+ " + std::to_string(gemAmt));
  } else {
    log::warn("GetAnyGemsTextAlert: no gem label; the amount {} is not shown", gemAmt);
  }
  // The animator is looked up on this component's own object at each call.
  if (Animator* anim = gameObject().getComponent<Animator>()) {
    anim->setTrigger("GetGems");
  } else {
    log::warn("GetAnyGemsTextAlert: '{}' has no animator to pop the gem alert", gameObject().name());
  }
}

void GetAnyGemsTextAlert::reflect(TypeBuilder<GetAnyGemsTextAlert>& t) {
  t.field("gemsRecivedTxt", &GetAnyGemsTextAlert::gemsRecivedTxt);
}

TARVOLO_COMPONENT(GetAnyGemsTextAlert);

}  // namespace tarvolo
