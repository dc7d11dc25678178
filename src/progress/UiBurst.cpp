/*
 * Each update turns the elapsed time into a progress from 0 to 1, which drives both scale and
 * opacity and triggers the removal at 1.
 */
#include "progress/UiBurst.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace tarvolo {

void UiBurst::update() {
  elapsed_ += time().unscaledDeltaTime();
  // With the defaults, 0.3 s gives t = 0.5, scale 1.0 and alpha 0.5. A duration of zero or less
  // avoids the division and ends the burst on its first update.
  const float t = duration > 0 ? std::clamp(elapsed_ / duration, 0.0f, 1.0f) : 1.0f;
  const float scale = startScale + (endScale - startScale) * t;
  transform().setLocalScale({scale, scale});
  for (Image* image : gameObject().getComponentsInChildren<Image>()) image->color.a = 1.0f - t;
  if (t >= 1.0f) engine().destroy(&gameObject());
}

void UiBurst::reflect(TypeBuilder<UiBurst>& t) {
  t.field("duration", &UiBurst::duration).field("startScale", &UiBurst::startScale).field("endScale", &UiBurst::endScale);
}

TARVOLO_COMPONENT(UiBurst);

}  // namespace tarvolo
