/*
 * Turns a ninja's contact into a shake with the pad's own amount and time, wherever the contact
 * point is.
 */
#include "objects/BouncePad.h"

#include "ninja/Skull.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void BouncePad::onNinjaContact(Skull& ninja, const ContactPoint2D&) { ninja.shake(shakeAmount, shakeTime); }

void BouncePad::reflect(TypeBuilder<BouncePad>& t) {
  t.field("shakeAmount", &BouncePad::shakeAmount).field("shakeTime", &BouncePad::shakeTime);
}

TARVOLO_COMPONENT(BouncePad);

}  // namespace tarvolo
