#pragma once
// Rectangles of the UI. A canvas measures its children in canvas units, y
// up, origin at the bottom left of the screen; the canvas scale turns canvas
// units into logical screen pixels.
#include <functional>

#include "platform/Math.h"

namespace tarvolo {

class Canvas;
class GameObject;

struct UiRect {
  float x = 0, y = 0, width = 0, height = 0;  // bottom left corner and size
  Vec2 min() const { return {x, y}; }
  Vec2 max() const { return {x + width, y + height}; }
  Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  Vec2 pointAt(Vec2 fraction) const { return {x + width * fraction.x, y + height * fraction.y}; }
  bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
};

// Screen pixels per canvas unit for a screen of the given size.
float canvasScaleFor(const Canvas& canvas, float screenW, float screenH);

// The rectangle of `object` inside its parent's rectangle: from its
// RectTransform if it has one (else it fills the parent), then scaled by
// its local scale about its pivot.
UiRect childRect(const GameObject& object, const UiRect& parent);

// Visits the active objects of a canvas's hierarchy in drawing order
// (parent before children, siblings in order), with their rectangles.
void forEachUiObject(GameObject& canvasObject, const UiRect& canvasRect,
                     const std::function<void(GameObject&, const UiRect&)>& visit);

}  // namespace tarvolo
