#pragma once
// A line through two or more points (the rubber band, lasers): width and
// colour blend from start to end; optionally textured, stretched once over
// the line or tiled every texture length, and scrolled by textureOffset.
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace tarvolo {

enum class LineTextureMode { Stretch, Tile };
TARVOLO_ENUM_NAMES(LineTextureMode, "Stretch", "Tile")

class LineRenderer : public Drawable {
 public:
  std::vector<Vec2> positions{{0, 0}, {1, 0}};
  // Points in world space; otherwise in the object's local space.
  bool useWorldSpace = true;
  float startWidth = 0.1f;
  float endWidth = 0.1f;
  Color startColor = Color::white();
  Color endColor = Color::white();
  std::string sprite;  // empty: plain colour
  LineTextureMode textureMode = LineTextureMode::Stretch;
  BlendMode blend = BlendMode::Alpha;

  int positionCount() const { return static_cast<int>(positions.size()); }
  void setPositionCount(int n);
  // Out-of-range indices are logged and ignored.
  void setPosition(int index, Vec2 p);
  Vec2 getPosition(int index) const;
  void setWidth(float w) { startWidth = endWidth = w; }
  void setColor(Color c) { startColor = endColor = c; }
  // The points in world space.
  std::vector<Vec2> worldPoints() const;

  void draw(DrawContext& ctx) override;
  static void reflect(TypeBuilder<LineRenderer>& t);
};

}  // namespace tarvolo
