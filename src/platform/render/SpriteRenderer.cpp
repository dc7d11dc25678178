/*
 * Turns a sprite and its object's transform into one textured quad per draw. pose() gathers the
 * fields and the transform into a SpritePose, corners() works out four world points from it, and
 * draw() converts those to the screen. SpriteTrail keeps such poses and calls corners() later, so
 * the calculation must depend on the pose and the SpriteInfo alone.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/render/RenderFields.h"

namespace tarvolo {

bool SpritePose::corners(const SpriteInfo& info, Vec2 (&out)[4]) const {
  Vec2 s = size;
  // Only (0, 0) means unset; a size such as (2, 0) is refused below. 200 x 100 pixels at 100 per
  // unit give 2 x 1.
  if (s.x == 0 && s.y == 0) {
    float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : info.pixelsPerUnit;
    s = {info.width / ppu, info.height / ppu};
  }
  if (s.x == 0 || s.y == 0) return false;
  const Vec2 p = pivot.value_or(info.pivot);
  const Vec2 local[4] = {{-p.x * s.x, -p.y * s.y}, {(1 - p.x) * s.x, -p.y * s.y}, {(1 - p.x) * s.x, (1 - p.y) * s.y}, {-p.x * s.x, (1 - p.y) * s.y}};
  for (int i = 0; i < 4; ++i) {
    // The pivot is the local origin, so a change of sign mirrors about it: with pivot x 0 and
    // width 2, flipX moves the span 0..2 to -2..0. Scaling comes before rotation, along the
    // sprite's own axes.
    Vec2 l{local[i].x * scale.x * (flipX ? -1.0f : 1.0f), local[i].y * scale.y * (flipY ? -1.0f : 1.0f)};
    out[i] = position + l.rotated(rotation);
  }
  return true;
}

SpritePose SpriteRenderer::pose() const {
  const Transform& t = transform();
  // Filled by position, so the order must match SpritePose's members; swapped flips would still
  // compile.
  return {size, pixelsPerUnit, pivot, t.position(), t.rotation(), t.lossyScale(), flipX, flipY};
}

void SpriteRenderer::draw(DrawContext& ctx) {
  if (!ctx.hasView() || color.a <= 0) return;
  const SpriteInfo* info = ctx.sprite(sprite);
  if (!info) return;
  Vec2 world[4];
  if (!pose().corners(*info, world)) return;
  QuadCorners screen{ctx.toScreen(world[0]), ctx.toScreen(world[1]), ctx.toScreen(world[2]), ctx.toScreen(world[3])};
  ctx.quad(info, screen, color, textureOffset, textureOffset + Vec2{1, 1}, blend);
}

void SpriteRenderer::reflect(TypeBuilder<SpriteRenderer>& t) {
  reflectSorting(t);
  t.field("sprite", &SpriteRenderer::sprite)
      .field("color", &SpriteRenderer::color)
      .field("flipX", &SpriteRenderer::flipX)
      .field("flipY", &SpriteRenderer::flipY)
      .field("size", &SpriteRenderer::size)
      .field("pixelsPerUnit", &SpriteRenderer::pixelsPerUnit)
      .field("pivot", &SpriteRenderer::pivot)
      .field("blend", &SpriteRenderer::blend);
}

TARVOLO_COMPONENT(SpriteRenderer);

}  // namespace tarvolo
