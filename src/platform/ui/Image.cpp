/*
 * Turns a sprite and its settings into triangles on the shared draw list. Drawing first settles
 * the colour and sprite, letting an enabled Selectable on the same object alter both, then builds
 * the mesh in canvas units and converts each vertex to screen coordinates as it is added. The
 * geometry itself comes from the mesh builders, chosen by image type.
 */
#include "platform/ui/Image.h"

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/render/DrawContext.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/Selectable.h"

namespace tarvolo {

UiMesh Image::buildMesh(const UiRect& rect, const SpriteInfo* info) const {
  UiRect r = rect;
  if (preserveAspect && info && info->width > 0 && info->height > 0 && imageType != ImageType::Sliced) {
    float aspect = info->width / info->height;
    // A rectangle wider than the sprite's shape keeps its height and loses width, otherwise the
    // reverse; the slack is split evenly. A square sprite in a 200 by 100 rectangle becomes 100
    // wide, moved right by 50.
    if (r.width / std::max(1e-4f, r.height) > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * 0.5f;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * 0.5f;
      r.height = h;
    }
  }
  switch (imageType) {
    case ImageType::Sliced:
      // Without sprite info or a border there is nothing to slice, so the image is stretched as a
      // plain quad.
      if (info && info->hasBorder()) return slicedMesh(r, info->width, info->height, info->border, pixelsPerUnitMultiplier);
      return simpleMesh(r);
    case ImageType::Filled:
      return filledMesh(r, {fillMethod, fillOrigin, fillAmount, fillClockwise});
    case ImageType::Simple: break;
  }
  return simpleMesh(r);
}

void Image::draw(DrawContext& ctx) {
  if (!ctx.inUi()) return;  // an image is placed by its canvas
  Color c = color;
  const std::string* spritePath = &sprite;
  if (const Selectable* s = gameObject().getComponent<Selectable>(); s && s->enabled()) {
    Color tint = s->currentTint();
    c = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
    if (const std::string* other = s->currentSprite()) spritePath = other;
  }
  // Nothing is drawn at zero alpha, but presses are still caught, since hit testing looks at
  // raycastTarget and not at the colour.
  if (c.a <= 0) return;
  const SpriteInfo* info = ctx.sprite(*spritePath);
  const UiRect& rect = ctx.uiRect();
  UiMesh mesh = buildMesh(rect, info);
  // A filled image with fillAmount 0 ends here, as its mesh has no triangles.
  if (mesh.empty()) return;
  int rw = 0, rh = 0;
  if (info) {
    const float scale = ctx.uiScale();
    if (imageType == ImageType::Sliced && info->hasBorder()) {
      // Borders keep their size: rasterise at the sprite's size on screen.
      std::tie(rw, rh) = ctx.rasterSize(*info, info->width * pixelsPerUnitMultiplier * scale, info->height * pixelsPerUnitMultiplier * scale);
    } else {
      std::tie(rw, rh) = ctx.rasterSize(*info, rect.width * scale, rect.height * scale);
    }
  }
  ctx.beginMesh(info, rw, rh);
  DrawList& list = ctx.list();
  // Mesh indices count from 0, so they are shifted by the vertices already in the list.
  const int base = static_cast<int>(list.vertices.size());
  for (size_t i = 0; i < mesh.positions.size(); ++i) list.vertex(ctx.uiToScreen(mesh.positions[i]), c, info ? mesh.uvs[i] : Vec2{});
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    list.triangle(base + mesh.indices[i], base + mesh.indices[i + 1], base + mesh.indices[i + 2]);
  }
}

void Image::reflect(TypeBuilder<Image>& t) {
  t.field("sprite", &Image::sprite)
      .field("color", &Image::color)
      .field("imageType", &Image::imageType)
      .field("fillMethod", &Image::fillMethod)
      .field("fillOrigin", &Image::fillOrigin)
      .field("fillAmount", &Image::fillAmount)
      .field("fillClockwise", &Image::fillClockwise)
      .field("preserveAspect", &Image::preserveAspect)
      .field("pixelsPerUnitMultiplier", &Image::pixelsPerUnitMultiplier)
      .field("raycastTarget", &Image::raycastTarget);
}

TARVOLO_COMPONENT(Image);

}  // namespace tarvolo
