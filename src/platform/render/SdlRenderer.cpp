#include "platform/Log.h"
#include "platform/render/Renderer.h"

namespace tarvolo {

std::unique_ptr<Renderer> makeSdlRenderer(bool, int, int) {
  log::error("This build has no SDL renderer yet");
  return nullptr;
}

}  // namespace tarvolo
