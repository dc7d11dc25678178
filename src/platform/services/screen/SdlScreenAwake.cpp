#include <SDL.h>

#include "platform/services/screen/ScreenAwake.h"

namespace tarvolo {

void SdlScreenAwake::setKeepAwake(bool keepAwake) {
  keepAwake_ = keepAwake;
  // Without a video subsystem (headless) SDL ignores these calls.
  if (keepAwake) {
    SDL_DisableScreenSaver();
  } else {
    SDL_EnableScreenSaver();
  }
}

}  // namespace tarvolo
