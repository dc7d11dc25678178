#pragma once
// A ribbon behind a moving object: its world positions are recorded every
// minVertexDistance and fade out after `time` seconds; width and colour
// blend from the head (start) to the tail (end).
#include <string>
#include <vector>

#include "platform/render/DrawList.h"
#include "platform/render/Drawable.h"

namespace tarvolo {

class TrailRenderer : public Drawable {
 public:
  float time = 0.5f;
  float minVertexDistance = 0.1f;
  float startWidth = 0.3f;
  float endWidth = 0.0f;
  Color startColor = Color::white();
  Color endColor = Color::white().withAlpha(0);
  bool emitting = true;
  BlendMode blend = BlendMode::Alpha;

  // Forgets the recorded points (after a teleport, a respawn).
  void clear() { points_.clear(); }
  int pointCount() const { return static_cast<int>(points_.size()); }

  void onEnable() override;
  void lateUpdate() override;
  void draw(DrawContext& ctx) override;
  static void reflect(TypeBuilder<TrailRenderer>& t);

 private:
  struct Point {
    Vec2 position;
    double born;
  };
  std::vector<Point> points_;  // oldest first
};

}  // namespace tarvolo
