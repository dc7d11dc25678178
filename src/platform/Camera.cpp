/*
 * Converts points between the world and the logical screen, using the camera position as centre
 * and orthographicSize as half the view height.
 */
#include "platform/Camera.h"

#include "platform/Engine.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

float Camera::aspect() const {
  const Engine& e = engine();
  // A screen without height counts as square, which avoids a division by zero.
  return e.logicalHeight() > 0 ? static_cast<float>(e.logicalWidth()) / static_cast<float>(e.logicalHeight()) : 1.0f;
}

Vec2 Camera::worldToScreen(Vec2 world) const {
  const Engine& e = engine();
  Vec2 c = transform().position();
  float halfW = orthographicSize * aspect(), halfH = orthographicSize;
  // With size 5, a 1000x500 screen and the camera at the origin, world (5, 2.5) becomes (750,
  // 125); y flips because screen y grows downwards.
  return {((world.x - c.x) / halfW * 0.5f + 0.5f) * static_cast<float>(e.logicalWidth()),
          (0.5f - (world.y - c.y) / halfH * 0.5f) * static_cast<float>(e.logicalHeight())};
}

Vec2 Camera::screenToWorld(Vec2 screen) const {
  const Engine& e = engine();
  Vec2 c = transform().position();
  float halfW = orthographicSize * aspect(), halfH = orthographicSize;
  return {c.x + (screen.x / static_cast<float>(e.logicalWidth()) - 0.5f) * 2.0f * halfW,
          c.y + (0.5f - screen.y / static_cast<float>(e.logicalHeight())) * 2.0f * halfH};
}

void Camera::reflect(TypeBuilder<Camera>& t) {
  t.field("orthographicSize", &Camera::orthographicSize).field("backgroundColor", &Camera::backgroundColor);
}

TARVOLO_COMPONENT(Camera);

}  // namespace tarvolo
