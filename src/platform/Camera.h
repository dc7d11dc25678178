#pragma once
// Orthographic camera. Its object's position is the view centre; the view is
// 2 * orthographicSize world units tall and as wide as the screen's aspect.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class Camera : public Component {
 public:
  float orthographicSize = 5.0f;
  Color backgroundColor{0.2f, 0.45f, 0.75f, 1.0f};

  // Screen points are logical pixels with the origin at the top left.
  Vec2 worldToScreen(Vec2 world) const;
  Vec2 screenToWorld(Vec2 screen) const;
  float aspect() const;
  Vec2 viewSize() const { return {orthographicSize * 2 * aspect(), orthographicSize * 2}; }

  static void reflect(TypeBuilder<Camera>& t);
};

}  // namespace tarvolo
