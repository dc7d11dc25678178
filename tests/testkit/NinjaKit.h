#pragma once
// A level play world built in code the way the level play scene holds it:
// the persistent sound manager, a main camera with its intro camera (pan
// already over), the start point (ninja/LongBow: launch area, post and the
// first launch station), the level controller with the dot template, and the
// first ninja from the Skull template, with the level scene "Level <n>"
// loaded on top by the controller as in the game.
#include <memory>

#include "platform/Engine.h"

namespace tarvolo {
class Camera;
class GameController;
class LevelIntroCamera;
class NullAudio;
class ShootStation;
class Skull;
}  // namespace tarvolo

namespace tarvolo::testkit {

struct NinjaWorldOptions {
  Vec2 start{-5, -2};
  // 4.5 makes the view exactly 16 units wide at 1280x720: world points at
  // whole pixels survive the trip to the screen and back unchanged.
  float orthographicSize = 4.5f;
  Vec2 cameraAt{0, 0};
  bool withStartStation = true;
  int level = 1;
  std::uint64_t seed = 1;
  // Draw through SDL's offscreen renderer (for pictures) instead of nothing.
  bool offscreen = false;
};

struct NinjaWorld {
  std::unique_ptr<Engine> engine;
  GameController* controller = nullptr;
  Camera* camera = nullptr;
  LevelIntroCamera* intro = nullptr;
  GameObject* longBow = nullptr;
  ShootStation* station = nullptr;  // null without the start station
  Skull* ninja = nullptr;
  NullAudio* audio = nullptr;

  // Steps one frame of 1/60 s.
  void step(int frames = 1);
  void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }
};

// Builds the world and runs frames until the level scene has loaded and
// every start has run. Check `ninja` before use: null when the Skull
// template does not load.
NinjaWorld makeNinjaWorld(const NinjaWorldOptions& options = {});

}  // namespace tarvolo::testkit
