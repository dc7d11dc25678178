/*
 * Reads a stored integer as a yes or no: exactly 1 gives true, while 2 or -1 logs a warning and
 * gives false.
 */
#include "progress/StoredFlag.h"

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace tarvolo {

bool readStoredFlag(const PreferenceStore& prefs, const std::string& key) {
  const std::int32_t value = prefs.getInt(key);
  if (value != 0 && value != 1) {
    log::warn("Store: \"{}\" holds {}, not a flag (0 or 1); it is read as not set and left as it is", key, value);
  }
  return value == 1;
}

}  // namespace tarvolo
