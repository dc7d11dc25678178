/*
 * Shows a blocking SDL error dialog with no parent window; if that fails, the text goes to the log
 * instead.
 */
#include "platform/render/MessageBox.h"

#include <SDL.h>

#include "platform/Log.h"

namespace tarvolo {

bool showErrorMessage(const std::string& title, const std::string& text) {
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr) == 0) return true;
  log::warn("No message box could be shown ({}): {}", SDL_GetError(), text);
  return false;
}

}  // namespace tarvolo
