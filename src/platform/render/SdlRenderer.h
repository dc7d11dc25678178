#pragma once
// The SDL2 backend: a resizable, high-DPI window with vsync, or a window of
// SDL's offscreen driver for pictures without a display. Draws each frame's
// DrawList in logical pixels, letterboxed into the window.
#include <SDL.h>

#include <memory>
#include <string>

#include "platform/input/SdlInput.h"
#include "platform/render/DrawList.h"
#include "platform/render/FrameBuilder.h"
#include "platform/render/Renderer.h"
#include "platform/render/SoftwareTriangleFit.h"
#include "platform/render/WindowMapping.h"

namespace tarvolo {

class SdlTextures;
class SdlText;

class SdlRenderer final : public Renderer {
 public:
  SdlRenderer() = default;
  ~SdlRenderer() override;
  // False (logged) when SDL, the window or the renderer cannot start.
  // SVG rasters are kept in spriteCacheFolder between runs (empty: nowhere).
  bool start(bool window, int logicalW, int logicalH, const std::string& spriteCacheFolder = {});

  void render(Engine& engine) override;
  bool saveScreenshot(const std::string& path) override;
  void pollEvents(Engine& engine) override;

  const DrawList& lastFrame() const { return list_; }
  SDL_Renderer* sdlRenderer() const { return renderer_; }
  const WindowMapping& mapping() const { return mapping_; }
  // Drops every texture (as after a device reset); they are made again.
  void reloadTextures();

 private:
  void updateMapping();
  void execute(const DrawList& list, float rasterScale);
  void drawMeshes(const DrawList& list, size_t first, size_t last, float pixelScale);

  bool windowed_ = false;
  bool softwareRaster_ = false;  // SDL's software renderer: triangles are fitted to it
  bool videoStarted_ = false;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* capture_ = nullptr;  // logical-size target for screenshots
  WindowMapping mapping_;
  PointerMapping pointerMapping_;
  std::unique_ptr<SdlTextures> textures_;
  std::unique_ptr<SdlText> text_;
  std::unique_ptr<FrameBuilder> builder_;
  Engine* engine_ = nullptr;
  DrawList list_;
  std::vector<int> batch_;
  std::vector<size_t> batchItemEnds_;
  SoftwareTriangleFit softwareFit_;
  bool drewFrame_ = false;
};

}  // namespace tarvolo
