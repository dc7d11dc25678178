/*
 * Draws a ribbon through the recent positions of an object. lateUpdate removes points older than
 * `time` and records new ones; draw() builds a strip of quads through them, oldest first, working
 * on a copy so that drawing never changes the record. With emitting off nothing is recorded but
 * points still expire, so the ribbon shrinks away from its tail.
 */
#include "platform/render/TrailRenderer.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderFields.h"

namespace tarvolo {

// Without this, a ribbon would stretch from where the object was disabled to where it is enabled
// again.
void TrailRenderer::onEnable() { points_.clear(); }

void TrailRenderer::lateUpdate() {
  const double now = engine().time().time();
  std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
  if (!emitting) return;
  const Vec2 here = transform().position();
  // A minVertexDistance of 0 records a point every frame, even at rest.
  if (points_.empty() || Vec2::distance(points_.back().position, here) >= minVertexDistance) points_.push_back({here, now});
}

void TrailRenderer::draw(DrawContext& ctx) {
  if (!ctx.hasView() || points_.empty() || time <= 0) return;
  const double now = engine().time().time();
  // The head follows the object between recorded points.
  std::vector<Point> pts = points_;
  const Vec2 head = transform().position();
  // A head almost on top of the last point is left out, as the segment between them would have no
  // usable direction.
  if (emitting && Vec2::distance(pts.back().position, head) > 1e-4f) pts.push_back({head, now});
  if (pts.size() < 2) return;

  ctx.beginMesh(nullptr, 0, 0, blend);
  DrawList& list = ctx.list();
  int prevL = -1, prevR = -1;
  for (size_t i = 0; i < pts.size(); ++i) {
    // Age fraction: 0 at the head, 1 when the point is about to expire.
    const float f = mathf::clamp01(static_cast<float>((now - pts[i].born) / time));
    // The last point has no next one and takes the direction of the segment before it; the check
    // for two points above guarantees that one exists.
    Vec2 dir = i + 1 < pts.size() ? pts[i + 1].position - pts[i].position : pts[i].position - pts[i - 1].position;
    dir = dir.normalized();
    const Vec2 n{-dir.y, dir.x};
    // Half the width goes to each side: 0.3 to 0 at f 0.5 is 0.15 wide, so 0.075 each way.
    const float half = mathf::lerp(startWidth, endWidth, f) * 0.5f;
    const Color c = Color::lerp(startColor, endColor, f);
    int l = list.vertex(ctx.toScreen(pts[i].position + n * half), c, {});
    int r = list.vertex(ctx.toScreen(pts[i].position - n * half), c, {});
    // Neighbouring quads share two vertices, which leaves no gaps at bends.
    if (prevL >= 0) list.quad(prevL, l, r, prevR);
    prevL = l;
    prevR = r;
  }
}

void TrailRenderer::reflect(TypeBuilder<TrailRenderer>& t) {
  reflectSorting(t);
  t.field("time", &TrailRenderer::time)
      .field("minVertexDistance", &TrailRenderer::minVertexDistance)
      .field("startWidth", &TrailRenderer::startWidth)
      .field("endWidth", &TrailRenderer::endWidth)
      .field("startColor", &TrailRenderer::startColor)
      .field("endColor", &TrailRenderer::endColor)
      .field("emitting", &TrailRenderer::emitting)
      .field("blend", &TrailRenderer::blend)
      .op("clear", &TrailRenderer::clear);
}

TARVOLO_COMPONENT(TrailRenderer);

}  // namespace tarvolo
