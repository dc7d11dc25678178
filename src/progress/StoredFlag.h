#pragma once
// Reading the store's one-way flags (an ability learned, a ninja owned): 1 is
// set, a missing key or 0 is not. Any other value cannot come from the game's
// own writes; it is logged and read as not set, and left in the store
// untouched, so a later fix of the store loses nothing.
#include <string>

namespace tarvolo {

class PreferenceStore;

bool readStoredFlag(const PreferenceStore& prefs, const std::string& key);

}  // namespace tarvolo
