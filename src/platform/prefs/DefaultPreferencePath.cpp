#include <cstdlib>
#include <filesystem>

#include "platform/prefs/PreferenceStore.h"

namespace tarvolo {

std::string defaultPreferencePath() {
  namespace fs = std::filesystem;
  // The XDG base directory rules say a relative XDG_DATA_HOME is to be ignored.
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome && fs::path(dataHome).is_absolute()) {
    return (fs::path(dataHome) / "tarvolo" / "prefs.sqlite").string();
  }
  const char* home = std::getenv("HOME");
  if (home && *home) return (fs::path(home) / ".local" / "share" / "tarvolo" / "prefs.sqlite").string();
  return "./tarvolo-prefs.sqlite";
}

}  // namespace tarvolo
