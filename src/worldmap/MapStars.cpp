/*
 * Turns a level number into a star key and reads, writes or deletes the record under it, keeping
 * no state between calls. The lock test is built on the star lookup, so both follow the same
 * family.
 */
#include "worldmap/MapStars.h"

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"

namespace tarvolo::mapstars {

int stars(const PreferenceStore& prefs, int level) {
  const auto family = keys::starFamily(prefs.getInt(keys::CurrentWorld, 0), prefs.getInt(keys::NewGamePlus, 0));
  return prefs.getInt(keys::levelStars(level, family), 0);
}

int regularStars(const PreferenceStore& prefs, int level) {
  return prefs.getInt(keys::levelStars(level, keys::StarFamily::Regular), 0);
}

bool isLevelLocked(const PreferenceStore& prefs, int number) {
  // Numbers below 2 have no earlier level to ask. For 5, the count of level 4 decides: 0 locks it.
  if (number < 2) return false;
  return stars(prefs, number - 1) == 0;
}

void saveRegularStars(PreferenceStore& prefs, int level, int starsCount) {
  const std::string key = keys::levelStars(level, keys::StarFamily::Regular);
  log::info("{}   for saving", key);
  prefs.setInt(key, starsCount);
}

void clearRegular(PreferenceStore& prefs, int level) { prefs.deleteKey(keys::levelStars(level, keys::StarFamily::Regular)); }

}  // namespace tarvolo::mapstars
