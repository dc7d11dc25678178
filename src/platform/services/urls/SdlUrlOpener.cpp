/*
 * Passes an address to the system through SDL and reports whether that worked.
 */
#include "platform/services/urls/SdlUrlOpener.h"

#include <SDL.h>

#include "platform/Log.h"

namespace tarvolo {

bool SdlUrlOpener::launch(const std::string& url, Target target) {
  // The target only changes this log text.
  log::info("url: opening {}{}", url, target == Target::Store ? " (store page)" : "");
  if (SDL_OpenURL(url.c_str()) != 0) {
    log::warn("url: the system could not open {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace tarvolo
