#pragma once
// The world map's camera: the player drags the map sideways with one finger
// or the mouse; the view never leaves Bounds. Dragging stays off on a first
// visit (level 1 not yet won) and while a window of the level select
// covers the map.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class Camera;

struct MapBounds {
  Vec2 min{-15, -3.8f};
  Vec2 max{138, 3.8f};
};

class MapCamera : public Component {
 public:
  Ref<tarvolo::Camera> camera;  // "Camera" in data
  MapBounds Bounds;
  bool canMoveCamera = true;

  void SetPosition(Vec2 position);
  Vec2 ApplyBounds(Vec2 position) const;
  // Moves the view so that the world point under screen point `from` comes
  // under `to` (the map follows the finger).
  void MoveCamera(Vec2 from, Vec2 to);
  void HandleTouchInput();
  // The current press has moved far enough to be a drag, not a tap.
  bool pressIsDrag() const { return pressIsDrag_; }

  void awake() override;
  void start() override;
  void update() override;
  static void reflect(TypeBuilder<MapCamera>& t);

 private:
  bool windowOpen() const;
  Vec2 _prevPosition{};
  Vec2 pressStart_{};
  bool pressIsDrag_ = false;
  bool mouseDragging_ = false;
  Ref<Component> levelSelectUI_;
};

}  // namespace tarvolo
