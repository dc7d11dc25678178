#pragma once
// Opens web addresses and the game's store page in the system's browser or
// store app. Only http and https addresses with a host are opened; anything
// else (file:, javascript:, custom schemes, control characters, spaces) is
// refused with a log line, so no text can make the system run a handler or
// open a local file.
#include <string>
#include <string_view>

#include "platform/services/Service.h"

namespace tarvolo {

// True for an absolute http or https address with a host; otherwise false
// with the reason in `reason` (when given).
bool isOpenableUrl(std::string_view url, std::string* reason = nullptr);

class UrlOpener : public Service {
 public:
  // False when refused or when the system could not open it.
  bool openUrl(const std::string& url);
  // The store page of the game (on a desktop, its web page).
  bool openStorePage(const std::string& storeUrl);

 protected:
  enum class Target { Browser, Store };
  // Called only with addresses that passed isOpenableUrl.
  virtual bool launch(const std::string& url, Target target) = 0;

 private:
  bool open(const std::string& url, Target target);
};

}  // namespace tarvolo
