#pragma once
// Draws one sprite at its object's transform: tinted by `color` (alpha
// included), mirrored by flipX / flipY about its pivot, scaled by the
// object's scale. The sprite is an asset path and may be swapped at any
// time (sprite frames of an animation).
#include <optional>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace tarvolo {

struct SpriteInfo;

// How a sprite is placed in the world: its own size or an override, a pivot,
// and a pose. Gives the corners bottom left, bottom right, top right, top
// left (before flipping); false when the sprite has no size.
struct SpritePose {
  Vec2 size{0, 0};
  float pixelsPerUnit = 0;
  std::optional<Vec2> pivot;
  Vec2 position{};
  float rotation = 0;
  Vec2 scale{1, 1};
  bool flipX = false, flipY = false;
  bool corners(const SpriteInfo& info, Vec2 (&out)[4]) const;
};

class SpriteRenderer : public Drawable {
 public:
  std::string sprite;  // "art/sandbox/ball.svg"
  Color color = Color::white();
  bool flipX = false;
  bool flipY = false;
  // World size; (0, 0) takes the sprite's size over its pixels per unit.
  Vec2 size{0, 0};
  // 0 takes the sprite's own pixels per unit.
  float pixelsPerUnit = 0;
  // Fraction of the size from the bottom left; unset takes the sprite's.
  std::optional<Vec2> pivot;
  BlendMode blend = BlendMode::Alpha;

  void setSprite(std::string path) { sprite = std::move(path); }
  const std::string& getSprite() const { return sprite; }

  // Where the sprite is drawn now.
  SpritePose pose() const;

  void draw(DrawContext& ctx) override;
  static void reflect(TypeBuilder<SpriteRenderer>& t);
};

}  // namespace tarvolo
