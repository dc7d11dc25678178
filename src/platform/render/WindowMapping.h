#pragma once
// Where the logical screen is drawn in a window of any shape: scaled to fit
// and centred (letterboxed), in drawable pixels, which differ from window
// points on high-DPI displays. Kept up to date on every resize. (Pointer
// positions are converted by the input module's PointerMapping.)
#include "platform/Math.h"

namespace tarvolo {

struct WindowMapping {
  int logicalW = 1280, logicalH = 720;
  float pixelsPerPoint = 1;  // drawable pixels per window point
  float scale = 1;           // drawable pixels per logical pixel
  float offsetX = 0, offsetY = 0;  // drawable pixels

  void update(int windowW, int windowH, int drawableW, int drawableH);
};

}  // namespace tarvolo
