/*
 * Polls two keys in each update and passes a press on to the referenced trail; without a trail it
 * does nothing.
 */
#include "ninja/EnableTrailOnKeyDown.h"

#include "platform/render/SpriteTrail.h"

namespace tarvolo {

void EnableTrailOnKeyDown::update() {
  SpriteTrail* trail = m_Trail.get();
  if (!trail) return;
  if (input().keyPressedThisFrame(m_EnableKey)) trail->enableTrail();
  // Tested second, so the trail ends up off when both keys go down in the same frame.
  if (input().keyPressedThisFrame(m_DisableKey)) trail->disableTrail();
}

void EnableTrailOnKeyDown::reflect(TypeBuilder<EnableTrailOnKeyDown>& t) {
  t.field("m_EnableKey", &EnableTrailOnKeyDown::m_EnableKey)
      .field("m_DisableKey", &EnableTrailOnKeyDown::m_DisableKey)
      .field("m_Trail", &EnableTrailOnKeyDown::m_Trail);
}

TARVOLO_COMPONENT(EnableTrailOnKeyDown);

}  // namespace tarvolo
