/*
 * Hands text to SDL's clipboard, turning each failure into a warning and false.
 */
#include "platform/services/share/SdlClipboard.h"

#include <SDL.h>

#include "platform/Log.h"

namespace tarvolo {

bool copyToSdlClipboard(const std::string& text) {
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
    log::warn("clipboard: no video subsystem; nothing copied");
    return false;
  }
  // SDL returns 0 on success, so other values mean refusal.
  if (SDL_SetClipboardText(text.c_str()) != 0) {
    log::warn("clipboard: the system refused the text: {}", SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace tarvolo
