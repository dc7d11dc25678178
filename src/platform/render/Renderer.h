#pragma once
// Draws the engine's scene. The null renderer draws nothing (tests, headless
// runs); the SDL renderer draws to a window or an offscreen image.
#include <memory>
#include <optional>
#include <string>

namespace tarvolo {

class Engine;

class Renderer {
 public:
  virtual ~Renderer() = default;
  // Draws one frame of the open scenes.
  virtual void render(Engine& engine) = 0;
  // Writes the last drawn frame as a PNG; false (logged) when there is none.
  virtual bool saveScreenshot(const std::string& path) = 0;
  // Pumps window events into the engine (input, resize, focus, quit).
  virtual void pollEvents(Engine& /*engine*/) {}
};

std::unique_ptr<Renderer> makeNullRenderer();
// SDL renderer: a resizable window when `window` is set, otherwise SDL's
// offscreen driver (for screenshots without a display). Null (logged) when
// SDL cannot start. SVG sprites rasterised once are kept in
// `spriteCacheFolder` for the next run (nullopt: the user's cache folder,
// SpriteRasterCache::defaultFolder(); empty: nowhere).
std::unique_ptr<Renderer> makeSdlRenderer(bool window, int logicalWidth, int logicalHeight,
                                          const std::optional<std::string>& spriteCacheFolder = std::nullopt);

}  // namespace tarvolo
