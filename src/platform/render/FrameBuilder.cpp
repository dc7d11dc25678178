/*
 * Walks the active objects from the scene roots down, opens a draw item with a sort key for each
 * enabled drawable, lets it add its geometry, and sorts the result. One sequence counter runs
 * through the whole walk, so world drawables with equal layer, order and depth draw in the order
 * they were met. An enabled canvas takes over its whole subtree, and its UI graphics share one
 * key, differing only in sub.
 */
#include "platform/render/FrameBuilder.h"

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/render/DrawContext.h"
#include "platform/render/Drawable.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace tarvolo {

namespace {
// Overlay canvases come after every world layer.
constexpr int kOverlayLayer = 1 << 20;
}  // namespace

FrameBuilder::FrameBuilder(Assets& assets) : sprites_(assets), layers_(assets) {}

void FrameBuilder::build(Engine& engine, DrawList& out, float rasterScale) {
  out.clear();
  const float w = static_cast<float>(engine.logicalWidth()), h = static_cast<float>(engine.logicalHeight());
  DrawContext ctx(out, sprites_, layers_, rasterScale, w, h);
  // Without a main camera the context gets no view, and drawables that test hasView(), such as
  // lines and particles, add nothing. Canvases are still visited.
  if (Camera* cam = engine.mainCamera()) {
    ctx.setView(cam->transform().position(), cam->orthographicSize);
    out.clearColor = cam->backgroundColor;
  } else {
    out.clearColor = Color::black();
  }
  std::uint32_t sequence = 0;
  for (GameObject* o : engine.allObjects()) {
    // Only roots start a walk. Children are reached through visit, so starting from them as well
    // would draw them twice.
    if (o->transform().parent() || !o->activeInHierarchy() || o->isDestroyed()) continue;
    visit(*o, ctx, sequence);
  }
  out.sort();
}

void FrameBuilder::visit(GameObject& o, DrawContext& ctx, std::uint32_t& sequence) {
  // The return keeps the canvas's children out of the world walk below. With a disabled canvas the
  // object and its children are walked as ordinary world objects.
  if (Canvas* canvas = o.getComponent<Canvas>(); canvas && canvas->enabled()) {
    drawCanvas(o, ctx, sequence);
    return;
  }
  for (const auto& c : o.components()) {
    auto* d = dynamic_cast<Drawable*>(c.get());
    if (!d || d->isDestroyed() || !d->enabled()) continue;
    ctx.begin(d, {ctx.layerIndex(d->sortingLayerName), d->sortingOrder, o.transform().depth(), sequence++, 0});
    d->draw(ctx);
  }
  for (Transform* child : o.transform().children()) {
    GameObject& g = child->gameObject();
    if (g.activeInHierarchy() && !g.isDestroyed()) visit(g, ctx, sequence);
  }
}

void FrameBuilder::drawCanvas(GameObject& o, DrawContext& ctx, std::uint32_t& sequence) {
  Canvas& canvas = *o.getComponent<Canvas>();
  float scale = 1;
  const UiRect root = ui::canvasRect(canvas, ctx.screenWidth(), ctx.screenHeight(), &scale);
  SortKey canvasKey{canvas.overlay ? kOverlayLayer : ctx.layerIndex(canvas.sortingLayerName), canvas.sortingOrder, 0,
                    sequence++, 0};
  std::uint32_t sub = 0;
  forEachUiObject(o, root, [&](GameObject& node, const UiRect& rect) {
    for (const auto& c : node.components()) {
      auto* d = dynamic_cast<Drawable*>(c.get());
      if (!d || d->isDestroyed() || !d->enabled()) continue;
      if (d->isUiGraphic()) {
        SortKey k = canvasKey;
        // Counts up in hierarchy order, so a later graphic draws over an earlier one of the same
        // canvas.
        k.sub = ++sub;
        ctx.begin(d, k);
        ctx.enterUi(scale);
        ctx.setUiRect(rect);
        d->draw(ctx);
        ctx.leaveUi();
      } else {  // a world drawable kept under the canvas draws in the world
        ctx.begin(d, {ctx.layerIndex(d->sortingLayerName), d->sortingOrder, node.transform().depth(), sequence++, 0});
        d->draw(ctx);
      }
    }
  });
}

}  // namespace tarvolo
