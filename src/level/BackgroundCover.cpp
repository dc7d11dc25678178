/*
 * Scales a background picture evenly so that it covers the camera's view, working the scale out
 * again only when the view size or the picture changes.
 */
#include "level/BackgroundCover.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"

namespace tarvolo {

void BackgroundCover::lateUpdate() {
  Camera* cam = engine().mainCamera();
  SpriteRenderer* sprite = gameObject().getComponent<SpriteRenderer>();
  if (!cam || !sprite) return;
  const Vec2 view = cam->viewSize();
  if (view == fittedView_ && sprite->sprite == fittedSprite_) return;
  // Remembered before the size is known, so a picture without usable size data is not looked up
  // again every frame.
  fittedView_ = view;
  fittedSprite_ = sprite->sprite;

  Vec2 art = sprite->size;
  if (art.x <= 0 || art.y <= 0) {
    SpriteLibrary library(engine().assets());
    const SpriteInfo* info = library.get(sprite->sprite);
    if (!info) return;
    const float ppu = sprite->pixelsPerUnit > 0 ? sprite->pixelsPerUnit : info->pixelsPerUnit;
    if (ppu <= 0) return;
    art = {info->width / ppu, info->height / ppu};
  }
  if (art.x <= 0 || art.y <= 0) return;
  // The larger ratio covers both directions: a 20 by 10 view over 16 by 10 art gives 1.25. The 1
  // keeps art that is already large enough from shrinking.
  const float scale = std::max({1.0f, view.x / art.x, view.y / art.y});
  transform().setLocalScale({scale, scale});
}

void BackgroundCover::reflect(TypeBuilder<BackgroundCover>&) {}

TARVOLO_COMPONENT(BackgroundCover);

}  // namespace tarvolo
