/*
 * Provides a renderer that draws nothing and refuses screenshots with a warning, so an engine can
 * run headless through the same Renderer interface.
 */
#include "platform/Log.h"
#include "platform/render/Renderer.h"

namespace tarvolo {

namespace {
class NullRenderer final : public Renderer {
 public:
  void render(Engine&) override {}
  bool saveScreenshot(const std::string& path) override {
    log::warn("No screenshot written to {}: the game runs without a renderer", path);
    return false;
  }
};
}  // namespace

std::unique_ptr<Renderer> makeNullRenderer() { return std::make_unique<NullRenderer>(); }

}  // namespace tarvolo
