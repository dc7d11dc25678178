#pragma once
// Turns a term (the English text the game shows, rich-text tags included)
// into the player's language. A term without a translation reads as itself.
#include <string>

#include "platform/services/Service.h"

namespace tarvolo {

class Localisation : public Service {
 public:
  virtual std::string translate(const std::string& term) const = 0;
  // The language in use, as a lower-case code such as "en" or "pt-br".
  virtual std::string language() const = 0;
  // Switches the language (and remembers the choice where the service can).
  virtual void setLanguage(const std::string& code) = 0;
};

// "de_DE.UTF-8", "pt-BR", "FR" -> "de-de", "pt-br", "fr"; "C", "POSIX" and
// empty text -> "".
std::string normaliseLanguageCode(const std::string& code);
// The language of the user's locale: the first of LC_ALL, LC_MESSAGES and LANG
// that is set (POSIX order), normalised; "" when none names a language.
std::string languageFromEnvironment();

}  // namespace tarvolo
