/*
 * Reduces locale names to lower-case language codes and reads the user's one from the environment.
 */
#include <cctype>
#include <cstdlib>

#include "platform/services/localisation/Localisation.h"

namespace tarvolo {

std::string normaliseLanguageCode(const std::string& code) {
  std::string out;
  for (char c : code) {
    if (c == '.' || c == '@') break;  // encoding and modifier are not part of the language
    if (c == '_') c = '-';
    out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  if (out == "c" || out == "posix") return "";
  return out;
}

std::string languageFromEnvironment() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    // The first non-empty variable decides, even if it normalises to nothing: LC_ALL=C with
    // LANG=de_DE gives "", not "de-de".
    if (value && *value) return normaliseLanguageCode(value);
  }
  return "";
}

}  // namespace tarvolo
