#include "worldmap/MapCamera.h"

#include <algorithm>

#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/input/Input.h"
#include "platform/scene/Registry.h"
#include "worldmap/LevelSelectLookup.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapProgressManager.h"

namespace tarvolo {

namespace {
// A press that travels this far (logical pixels) is a drag: releasing it
// over a marker does not choose the marker.
constexpr float kDragThreshold = 12;
}  // namespace

void MapCamera::awake() {
  levelSelectUI_.reset(findLevelSelectScreen(engine()));
  Bounds = MapBounds{};
  if (!camera) camera.reset(gameObject().getComponent<tarvolo::Camera>());
  // The very first visit keeps the map still until level 1 is won.
  const LevelsMap* map = LevelsMap::Instance(engine());
  StoredMapProgressManager stored(prefs());
  IMapProgressManager& records = map ? map->mapProgressManager() : stored;
  if (records.LoadLevelStarsCount(1) == 0) canMoveCamera = false;
}

void MapCamera::start() {
  // The level select screen may come after the map in the same frame.
  if (!levelSelectUI_) levelSelectUI_.reset(findLevelSelectScreen(engine()));
}

bool MapCamera::windowOpen() const {
  LevelSelectScreen* screen = levelSelectScreenOf(levelSelectUI_);
  return screen && screen->isWindowOpen();
}

void MapCamera::update() { HandleTouchInput(); }

void MapCamera::HandleTouchInput() {
  Input& in = input();
  // A fresh press starts undecided between tap and drag.
  if (in.rawPressedThisFrame()) {
    pressStart_ = in.pointerPosition();
    pressIsDrag_ = false;
  }
  if (in.rawHeld() && Vec2::distance(in.pointerPosition(), pressStart_) > kDragThreshold) pressIsDrag_ = true;

  if (!canMoveCamera) return;
  if (in.touchCount() > 0) {
    mouseDragging_ = false;
    // A finger on a button of the screen is not dragging the map.
    if (in.touchCount() != 1 || in.capturedByUI()) return;
    const Touch& t = in.touch(0);
    if (t.phase == TouchPhase::Began) {
      _prevPosition = t.position;
    } else if (t.phase == TouchPhase::Moved) {
      MoveCamera(_prevPosition, t.position);
      _prevPosition = t.position;
    }
    return;
  }
  // The mouse drags the same way; a press the UI took is not the map's.
  if (in.pointerPressedThisFrame()) {
    mouseDragging_ = true;
    _prevPosition = in.pointerPosition();
  } else if (mouseDragging_ && in.pointerHeld()) {
    if (in.pointerPosition() != _prevPosition) {
      MoveCamera(_prevPosition, in.pointerPosition());
      _prevPosition = in.pointerPosition();
    }
  } else {
    mouseDragging_ = false;
  }
}

void MapCamera::MoveCamera(Vec2 from, Vec2 to) {
  if (windowOpen()) return;
  tarvolo::Camera* cam = camera.get();
  if (!cam) return;
  const Vec2 delta = cam->screenToWorld(from) - cam->screenToWorld(to);
  SetPosition(cam->transform().position() + delta);
}

void MapCamera::SetPosition(Vec2 position) {
  tarvolo::Camera* cam = camera.get();
  Transform& t = cam ? cam->transform() : transform();
  const float depth = t.depth();
  t.setPosition(ApplyBounds(position));
  t.setDepth(depth);
}

Vec2 MapCamera::ApplyBounds(Vec2 position) const {
  const tarvolo::Camera* cam = camera.get();
  const float h = 2 * (cam ? cam->orthographicSize : 5.0f);
  const float w = h * static_cast<float>(engine().logicalWidth()) / static_cast<float>(engine().logicalHeight());
  // A view larger than the box stays on the box's centre.
  auto clampAxis = [](float v, float lo, float hi) { return lo <= hi ? std::clamp(v, lo, hi) : (lo + hi) / 2; };
  return {clampAxis(position.x, Bounds.min.x + w / 2, Bounds.max.x - w / 2),
          clampAxis(position.y, Bounds.min.y + h / 2, Bounds.max.y - h / 2)};
}

void MapCamera::reflect(TypeBuilder<MapCamera>& t) {
  t.field("Camera", &MapCamera::camera).field("canMoveCamera", &MapCamera::canMoveCamera);
}

TARVOLO_COMPONENT(MapCamera);

}  // namespace tarvolo
