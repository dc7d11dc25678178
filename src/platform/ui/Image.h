#pragma once
// A UI picture filling its rectangle: simple (stretched, or with
// preserveAspect fitted), sliced (nine-slice by the sprite's border) or
// filled (horizontal, vertical or radial 360 by fillAmount: the rest clock).
// Without a sprite it is a plain coloured rectangle. With raycastTarget it
// catches presses, so a panel keeps them from the level behind it.
#include <string>

#include "platform/render/Drawable.h"
#include "platform/ui/UiGeometry.h"

namespace tarvolo {

struct SpriteInfo;

class Image : public Drawable {
 public:
  std::string sprite;
  Color color = Color::white();
  ImageType imageType = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Radial360;
  int fillOrigin = 0;
  float fillAmount = 1;
  bool fillClockwise = true;
  bool preserveAspect = false;
  float pixelsPerUnitMultiplier = 1;  // sliced: canvas units per sprite pixel
  bool raycastTarget = true;

  void setSprite(std::string path) { sprite = std::move(path); }
  void setFillAmount(float f) { fillAmount = mathf::clamp01(f); }

  // The mesh for a rectangle (canvas units); `info` may be null.
  UiMesh buildMesh(const UiRect& rect, const SpriteInfo* info) const;

  bool isUiGraphic() const override { return true; }
  void draw(DrawContext& ctx) override;
  static void reflect(TypeBuilder<Image>& t);
};

}  // namespace tarvolo
