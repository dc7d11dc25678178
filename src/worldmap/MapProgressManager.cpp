/*
 * Turns a level number and a star family into a preference key, then reads, writes or deletes the
 * integer under that key. Load, save and clear all take their key from the same GetLevelKey
 * functions, so a count saved for one family is found by the matching load. The six saves meet in
 * one private helper that logs and stores, while the loads go straight to the store.
 */
#include "worldmap/MapProgressManager.h"

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

using keys::StarFamily;

// The six key functions differ only in the family they pass on. The wording of the key is left to
// keys::levelStars, which mapstars uses too, so both reach the same regular records; a format
// changed in only one place would split them.
std::string StoredMapProgressManager::GetLevelKey(std::int32_t number) { return keys::levelStars(number, StarFamily::Regular); }
std::string StoredMapProgressManager::GetLevelKeyNGP(std::int32_t number) {
  return keys::levelStars(number, StarFamily::NewGamePlus);
}
std::string StoredMapProgressManager::GetLevelKeyCYBER(std::int32_t number) { return keys::levelStars(number, StarFamily::Cyber); }
std::string StoredMapProgressManager::GetLevelKeyCYBER_NGP(std::int32_t number) {
  return keys::levelStars(number, StarFamily::CyberNewGamePlus);
}
std::string StoredMapProgressManager::GetLevelKeyALIEN(std::int32_t number) { return keys::levelStars(number, StarFamily::Alien); }
std::string StoredMapProgressManager::GetLevelKeyALIEN_NGP(std::int32_t number) {
  return keys::levelStars(number, StarFamily::AlienNewGamePlus);
}

// The default of 0 makes a level that was never saved look the same as one saved with 0 stars,
// here and in the five loads below.
std::int32_t StoredMapProgressManager::LoadLevelStarsCount(std::int32_t level) { return prefs_.getInt(GetLevelKey(level), 0); }
std::int32_t StoredMapProgressManager::LoadLevelStarsCountNGP(std::int32_t level) { return prefs_.getInt(GetLevelKeyNGP(level), 0); }
std::int32_t StoredMapProgressManager::LoadLevelStarsCountCYBER(std::int32_t level) {
  return prefs_.getInt(GetLevelKeyCYBER(level), 0);
}
std::int32_t StoredMapProgressManager::LoadLevelStarsCountCYBER_NGP(std::int32_t level) {
  return prefs_.getInt(GetLevelKeyCYBER_NGP(level), 0);
}
std::int32_t StoredMapProgressManager::LoadLevelStarsCountALIEN(std::int32_t level) {
  return prefs_.getInt(GetLevelKeyALIEN(level), 0);
}
std::int32_t StoredMapProgressManager::LoadLevelStarsCountALIEN_NGP(std::int32_t level) {
  return prefs_.getInt(GetLevelKeyALIEN_NGP(level), 0);
}

// The note goes to the log only; the key alone decides which record is written.
void StoredMapProgressManager::save(const std::string& key, const char* note, std::int32_t starsCount) {
  log::debug("{}   {}", key, note);
  prefs_.setInt(key, starsCount);
}

void StoredMapProgressManager::SaveLevelStarsCount(std::int32_t level, std::int32_t starsCount) {
  save(GetLevelKey(level), "for saving", starsCount);
}
void StoredMapProgressManager::SaveLevelStarsCountNGP(std::int32_t level, std::int32_t starsCount) {
  save(GetLevelKeyNGP(level), "for saving NGP stars", starsCount);
}
void StoredMapProgressManager::SaveLevelStarsCountCYBER(std::int32_t level, std::int32_t starsCount) {
  save(GetLevelKeyCYBER(level), "for saving CYBER stars", starsCount);
}
void StoredMapProgressManager::SaveLevelStarsCountCYBER_NGP(std::int32_t level, std::int32_t starsCount) {
  save(GetLevelKeyCYBER_NGP(level), "for saving ngp CYBER stars", starsCount);
}
void StoredMapProgressManager::SaveLevelStarsCountALIEN(std::int32_t level, std::int32_t starsCount) {
  save(GetLevelKeyALIEN(level), "for saving ALIEN stars", starsCount);
}
void StoredMapProgressManager::SaveLevelStarsCountALIEN_NGP(std::int32_t level, std::int32_t starsCount) {
  save(GetLevelKeyALIEN_NGP(level), "for saving ngp ALIEN stars", starsCount);
}

// Removes the key instead of writing 0, though a later load gives 0 either way. Clearing level 4
// also makes mapstars::isLevelLocked report level 5 as locked while the regular family is in
// force.
void StoredMapProgressManager::ClearLevelProgress(std::int32_t level) { prefs_.deleteKey(GetLevelKey(level)); }

}  // namespace tarvolo
