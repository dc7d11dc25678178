/*
 * Advances a texture offset over time and hands it to the drawables on the same object, to be used
 * when they draw. Changes made through setOffset, start and update all pass through apply.
 */
#include "platform/render/ScrollingMaterial.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Drawable.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void ScrollingMaterial::setOffset(Vec2 o) {
  offset = o;
  apply();
}

// Whole repeats are dropped: 1.25 becomes 0.25, and -0.25 becomes 0.75, so scrolling backwards
// wraps too.
void ScrollingMaterial::apply() {
  // Kept within one repeat so the numbers stay small over long runs.
  offset = {offset.x - std::floor(offset.x), offset.y - std::floor(offset.y)};
  for (Drawable* d : gameObject().getComponents<Drawable>()) d->textureOffset = offset;
}

// Makes the configured offset take effect before the first update.
void ScrollingMaterial::start() { apply(); }

void ScrollingMaterial::update() {
  const float dt = useUnscaledTime ? time().unscaledDeltaTime() : time().deltaTime();
  offset += scrollSpeed * dt;
  apply();
}

void ScrollingMaterial::reflect(TypeBuilder<ScrollingMaterial>& t) {
  t.field("scrollSpeed", &ScrollingMaterial::scrollSpeed)
      .field("offset", &ScrollingMaterial::offset)
      .field("useUnscaledTime", &ScrollingMaterial::useUnscaledTime);
}

TARVOLO_COMPONENT(ScrollingMaterial);

}  // namespace tarvolo
