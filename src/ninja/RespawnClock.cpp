/*
 * Keeps the clock object beside its parent and its image at the matching canvas point. Each late
 * update moves the object first and then projects its new position, so the image would trail the
 * ninja if the two steps were swapped.
 */
#include "ninja/RespawnClock.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace tarvolo {

void RespawnClock::awake() { clockImage_ = gameObject().getComponentInChildren<Image>(true); }

void RespawnClock::lateUpdate() {
  followParent();
  placeImageOnScreen();
}

void RespawnClock::followParent() {
  // An explicit parentObj wins over the hierarchy; with neither, the clock stays where it is.
  // Setting rotation 0 keeps it upright while its parent tumbles.
  GameObject* parent = parentObj.get();
  if (!parent && transform().parent()) parent = &transform().parent()->gameObject();
  if (!parent) return;
  transform().setPositionAndRotation(parent->transform().position() + playerOffset, 0);
}

void RespawnClock::placeImageOnScreen() {
  Image* image = clockImage_.get();
  if (!image || !image->gameObject().activeInHierarchy()) return;
  auto* rect = image->gameObject().getComponent<RectTransform>();
  Canvas* canvas = image->gameObject().getComponentInParent<Canvas>();
  Camera* camera = engine().mainCamera();
  if (!rect || !canvas || !camera || camera->orthographicSize <= 0) return;
  // Screen pixels (y down) to canvas units (y up, origin bottom left).
  const float screenW = static_cast<float>(engine().logicalWidth());
  const float screenH = static_cast<float>(engine().logicalHeight());
  const float scale = canvasScaleFor(*canvas, screenW, screenH);
  if (scale <= 0) return;
  const Vec2 screen = engine().worldToScreen(transform().position());
  rect->anchorMin = rect->anchorMax = {0, 0};
  rect->setAnchoredPosition({screen.x / scale, (screenH - screen.y) / scale});
  // The view is 2 * orthographicSize world units high. With a clock of 0.55, an orthographicSize
  // of 5 and a 1000 pixel high screen this gives 55 pixels, or 27.5 canvas units at scale 2.
  const float pixels = clockWorldSize / (2 * camera->orthographicSize) * screenH;
  rect->sizeDelta = {pixels / scale, pixels / scale};
}

void RespawnClock::reflect(TypeBuilder<RespawnClock>& t) {
  t.field("parentObj", &RespawnClock::parentObj)
      .field("playerOffset", &RespawnClock::playerOffset)
      .field("clockWorldSize", &RespawnClock::clockWorldSize);
}

TARVOLO_COMPONENT(RespawnClock);

}  // namespace tarvolo
