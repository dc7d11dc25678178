/*
 * Copies the source label's text to the label on its own object in lateUpdate, writing only when
 * the two differ and doing nothing if either is missing.
 */
#include "level/LabelMirror.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"

namespace tarvolo {

void LabelMirror::lateUpdate() {
  Text* from = source.get();
  Text* to = gameObject().getComponent<Text>();
  if (from && to && to->getText() != from->getText()) to->setText(from->getText());
}

void LabelMirror::reflect(TypeBuilder<LabelMirror>& t) { t.field("source", &LabelMirror::source); }

TARVOLO_COMPONENT(LabelMirror);

}  // namespace tarvolo
