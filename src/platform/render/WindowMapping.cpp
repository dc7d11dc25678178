/*
 * Fits the logical screen into the drawable area and centres it, falling back to scale 1 without
 * offsets when a size is not positive.
 */
#include "platform/render/WindowMapping.h"

#include <algorithm>

namespace tarvolo {

void WindowMapping::update(int windowW, int /*windowH*/, int drawableW, int drawableH) {
  pixelsPerPoint = windowW > 0 ? static_cast<float>(drawableW) / static_cast<float>(windowW) : 1.0f;
  if (logicalW <= 0 || logicalH <= 0 || drawableW <= 0 || drawableH <= 0) {
    scale = 1;
    offsetX = offsetY = 0;
    return;
  }
  // 1280x720 in 1920x1200: the smaller of 1.5 and 1.67 is taken, leaving 60 pixels above and
  // below.
  scale = std::min(static_cast<float>(drawableW) / static_cast<float>(logicalW),
                   static_cast<float>(drawableH) / static_cast<float>(logicalH));
  offsetX = (static_cast<float>(drawableW) - static_cast<float>(logicalW) * scale) * 0.5f;
  offsetY = (static_cast<float>(drawableH) - static_cast<float>(logicalH) * scale) * 0.5f;
}

}  // namespace tarvolo
