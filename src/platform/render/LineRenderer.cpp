/*
 * Builds a line's geometry anew each frame from its points. draw takes the points in world space,
 * measures the distance along them, and uses that distance as a fraction of the total to blend
 * width and colour. With a sprite each segment becomes a textured quad of its own; without one the
 * segments form a single strip that shares its vertices at the joins.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderFields.h"

namespace tarvolo {

// A negative count is treated as zero and empties the line.
void LineRenderer::setPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(0, n))); }

void LineRenderer::setPosition(int index, Vec2 p) {
  if (index < 0 || index >= positionCount()) {
    log::warn("LineRenderer on '{}': point {} does not exist (it has {})", gameObject().name(), index, positionCount());
    return;
  }
  positions[static_cast<size_t>(index)] = p;
}

Vec2 LineRenderer::getPosition(int index) const {
  // Unlike setPosition, a bad index is not logged here; the caller gets a default Vec2.
  if (index < 0 || index >= positionCount()) return {};
  return positions[static_cast<size_t>(index)];
}

std::vector<Vec2> LineRenderer::worldPoints() const {
  if (useWorldSpace) return positions;
  std::vector<Vec2> out;
  out.reserve(positions.size());
  for (Vec2 p : positions) out.push_back(transform().transformPoint(p));
  return out;
}

void LineRenderer::draw(DrawContext& ctx) {
  if (!ctx.hasView() || positions.size() < 2) return;
  const std::vector<Vec2> world = worldPoints();
  // Points (0,0), (3,4), (3,6) give 0, 5, 7.
  std::vector<float> along{0};  // distance from the start, world units
  for (size_t i = 1; i < world.size(); ++i) along.push_back(along.back() + Vec2::distance(world[i - 1], world[i]));
  const float total = along.back();
  // When all points coincide there is no direction to draw in, and the divisions by total below
  // would fail.
  if (total <= 1e-6f) return;
  auto widthAt = [&](float f) { return mathf::lerp(startWidth, endWidth, f); };
  auto colorAt = [&](float f) { return Color::lerp(startColor, endColor, f); };

  const SpriteInfo* tex = ctx.sprite(sprite);
  if (tex) {
    // One textured quad per segment; u runs along the line.
    // Tiled: one texture length is the line's width times the texture's aspect.
    const float texLength = textureMode == LineTextureMode::Tile
                                ? std::max(1e-3f, std::max(startWidth, endWidth) * tex->width / tex->height)
                                : total;
    for (size_t i = 1; i < world.size(); ++i) {
      Vec2 a = world[i - 1], b = world[i];
      // The segment's direction turned a quarter left: a segment along (1,0) has the normal (0,1).
      // Half the width goes to each side.
      Vec2 n = Vec2{-(b - a).y, (b - a).x}.normalized();
      float fa = along[i - 1] / total, fb = along[i] / total;
      float wa = widthAt(fa) * 0.5f, wb = widthAt(fb) * 0.5f;
      QuadCorners q{ctx.toScreen(a - n * wa), ctx.toScreen(b - n * wb), ctx.toScreen(b + n * wb), ctx.toScreen(a + n * wa)};
      // u comes from the distance along the whole line, so the pattern carries on from one segment
      // to the next.
      Vec2 uv0{along[i - 1] / texLength + textureOffset.x, textureOffset.y};
      Vec2 uv1{along[i] / texLength + textureOffset.x, 1 + textureOffset.y};
      // A quad takes one colour, the blend at its middle, so a textured line changes colour in
      // steps, one per segment.
      ctx.quad(tex, q, Color::lerp(colorAt(fa), colorAt(fb), 0.5f), uv0, uv1, blend);
    }
    return;
  }

  // Plain colour: one strip with mitred joins.
  ctx.beginMesh(nullptr, 0, 0, blend);
  DrawList& list = ctx.list();
  int prevLeft = -1, prevRight = -1;
  for (size_t i = 0; i < world.size(); ++i) {
    // The first point has no incoming direction and the last no outgoing one; the zero vector
    // leaves the other to decide alone.
    Vec2 dirIn = i > 0 ? (world[i] - world[i - 1]).normalized() : Vec2{};
    Vec2 dirOut = i + 1 < world.size() ? (world[i + 1] - world[i]).normalized() : Vec2{};
    Vec2 dir = (dirIn + dirOut).normalized();
    // Where the line turns straight back the two directions cancel out, so the outgoing one is
    // used.
    if (dir.sqrLength() < 1e-6f) dir = dirOut.sqrLength() > 0 ? dirOut : dirIn;
    Vec2 normal{-dir.y, dir.x};
    float f = along[i] / total;
    float half = widthAt(f) * 0.5f;
    // Mitre: keep the strip's width across the join, limited for sharp turns.
    Vec2 seg = dirOut.sqrLength() > 0 ? dirOut : dirIn;
    // In a right-angled turn the join's normal is 45 degrees off the segment's, so the cosine is
    // about 0.71 and half grows by about 1.41. The floor of 0.25 stops a sharp turn from growing
    // it more than 4 times.
    float cosHalf = std::max(0.25f, std::fabs(Vec2::dot(normal, Vec2{-seg.y, seg.x})));
    half /= cosHalf;
    int l = list.vertex(ctx.toScreen(world[i] + normal * half), colorAt(f), {});
    int r = list.vertex(ctx.toScreen(world[i] - normal * half), colorAt(f), {});
    // The first point only stores its pair of vertices; each later one closes a quad with the pair
    // before it.
    if (prevLeft >= 0) list.quad(prevLeft, l, r, prevRight);
    prevLeft = l;
    prevRight = r;
  }
}

void LineRenderer::reflect(TypeBuilder<LineRenderer>& t) {
  reflectSorting(t);
  t.field("positions", &LineRenderer::positions)
      .field("useWorldSpace", &LineRenderer::useWorldSpace)
      .field("startWidth", &LineRenderer::startWidth)
      .field("endWidth", &LineRenderer::endWidth)
      .field("startColor", &LineRenderer::startColor)
      .field("endColor", &LineRenderer::endColor)
      .field("sprite", &LineRenderer::sprite)
      .field("textureMode", &LineRenderer::textureMode)
      .field("blend", &LineRenderer::blend);
}

TARVOLO_COMPONENT(LineRenderer);

}  // namespace tarvolo
