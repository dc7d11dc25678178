#pragma once
// Helpers for drawing, UI and picture tests (and the render benchmark): the
// frame's draw order without a device, an engine that renders offscreen,
// UI builders, a pointer in screen pixels and PNG reading.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/DrawList.h"

namespace tarvolo {
class RectTransform;
}

namespace tarvolo::testkit {

// Builds this frame's drawing the way the renderer would (no device).
DrawList buildFrame(Engine& engine, float rasterScale = 1.0f);
// The components in the order they draw (one entry per drawn item).
std::vector<const Component*> drawOrder(Engine& engine);

// An engine whose renderer is SDL's offscreen driver; null (logged) if SDL
// cannot start. SVG rasters are kept in spriteCacheFolder between engines
// (empty: nowhere, so tests leave the user's cache alone).
std::unique_ptr<Engine> makeOffscreenEngine(std::uint64_t seed = 1, const std::string& spriteCacheFolder = {});

// A camera object tagged MainCamera at `centre`.
GameObject* addCamera(Engine& engine, Vec2 centre = {0, 0}, float orthographicSize = 5);
// A screen-space canvas with the default reference resolution.
GameObject* addCanvas(Engine& engine, const std::string& name = "Canvas");
// An anchored rectangle under `parent`, at `position` (canvas units).
GameObject* addUiRect(Engine& engine, GameObject& parent, const std::string& name, Vec2 anchorMin, Vec2 anchorMax,
                      Vec2 pivot, Vec2 position, Vec2 size);

// The primary pointer in logical screen pixels (origin top left).
class ScreenPointer {
 public:
  explicit ScreenPointer(Engine& engine) : engine_(engine) {}
  void down(Vec2 screen);
  void move(Vec2 screen);
  void up(Vec2 screen);
  // Down and up one frame apart, stepping both frames.
  void tap(Vec2 screen);

 private:
  void send(PointerAction a, Vec2 screen);
  Engine& engine_;
};

// A decoded picture, RGBA bytes.
struct Picture {
  int width = 0, height = 0;
  std::vector<std::uint8_t> rgba;
  Color at(int x, int y) const;
};
bool readPng(const std::string& path, Picture& out, std::string& error);
// Largest difference of the r, g, b channels (0..1).
float colorDistance(Color a, Color b);

// A colour written "#RRGGBB" or "#RRGGBBAA" (tests spell expected colours so).
Color hex(const char* text);

// One expected colour at a pixel, within a tolerance of colorDistance.
struct ColorProbe {
  const char* what;
  int x, y;
  Color expected;
  float tolerance;
};
// One line per probe the picture misses ("what at x,y: got #.., expected #.."); empty when all match.
std::string pixelMisses(const Picture& picture, const std::vector<ColorProbe>& probes);

}  // namespace tarvolo::testkit
