#include "platform/ui/UiSystem.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

namespace tarvolo::ui {

namespace {

// The control a press on `o` belongs to: on it or on an ancestor.
Selectable* selectableFor(GameObject* o) {
  for (; o; o = o->transform().parent() ? &o->transform().parent()->gameObject() : nullptr) {
    if (Selectable* s = o->getComponent<Selectable>(); s && s->enabled()) return s;
  }
  return nullptr;
}

// Whether a press on `o` stops at it: a raycast target does (seen or not, so
// an invisible panel still keeps presses from the level), except on a canvas
// where only controls take presses, whose panels, bars and labels, however
// wide, let a press through to the pieces behind them.
bool catchesPointer(GameObject& o, const Canvas& canvas) {
  bool target = false;
  for (const auto& c : o.components()) {
    if (c->isDestroyed() || !c->enabled()) continue;
    if (auto* img = dynamic_cast<const Image*>(c.get()); img && img->raycastTarget) target = true;
    if (auto* txt = dynamic_cast<const Text*>(c.get()); txt && txt->raycastTarget) target = true;
  }
  if (!target) return false;
  return !canvas.onlyControlsTakePresses || selectableFor(&o) != nullptr;
}

}  // namespace

std::vector<Canvas*> canvasesInDrawOrder(Engine& engine) {
  std::vector<Canvas*> out;
  for (Canvas* c : engine.findObjectsOfType<Canvas>()) {
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
    if (a->overlay != b->overlay) return !a->overlay;
    return a->sortingOrder < b->sortingOrder;
  });
  return out;
}

UiRect canvasRect(const Canvas& canvas, float screenW, float screenH, float* scaleOut) {
  float scale = canvasScaleFor(canvas, screenW, screenH);
  if (scaleOut) *scaleOut = scale;
  return {0, 0, screenW / scale, screenH / scale};
}

GameObject* hitTest(Engine& engine, Vec2 screen) {
  const float w = static_cast<float>(engine.logicalWidth()), h = static_cast<float>(engine.logicalHeight());
  GameObject* top = nullptr;
  for (Canvas* canvas : canvasesInDrawOrder(engine)) {
    float scale = 1;
    UiRect root = canvasRect(*canvas, w, h, &scale);
    const Vec2 p{screen.x / scale, (h - screen.y) / scale};
    forEachUiObject(canvas->gameObject(), root, [&](GameObject& o, const UiRect& r) {
      if (r.contains(p) && catchesPointer(o, *canvas)) top = &o;
    });
  }
  return top;
}

void dispatchPointer(Engine& engine) {
  Input& input = engine.input();
  const bool press = input.rawPressedThisFrame(), release = input.rawReleasedThisFrame();
  if (!press && !release) return;

  const std::vector<Canvas*> canvases = canvasesInDrawOrder(engine);
  GameObject* hit = hitTest(engine, input.pointerPosition());
  if (press && hit) {
    input.captureForUI();
    Selectable* s = selectableFor(hit);
    Canvas* owner = hit->getComponentInParent<Canvas>();
    if (s && owner && s->interactable && s->isActiveAndEnabled()) {
      s->pointerPressed();
      owner->pressedControl.reset(s);
    }
  }
  if (release) {
    for (Canvas* c : canvases) {
      Selectable* s = c->pressedControl.get();
      c->pressedControl.reset();
      if (s) s->pointerReleased(selectableFor(hit) == s);
    }
  }
}

}  // namespace tarvolo::ui
