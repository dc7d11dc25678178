#pragma once
// The desktop opener: SDL_OpenURL hands the address to the system browser.
#include "platform/services/urls/UrlOpener.h"

namespace tarvolo {

class SdlUrlOpener : public UrlOpener {
 protected:
  bool launch(const std::string& url, Target target) override;
};

}  // namespace tarvolo
