/*
 * Puts one set of rules over the progress manager's separate star records. The preferences decide
 * the family, the family decides which load or save of the manager is called, and the lock test
 * reads the level before through that same path. Completing and clearing skip the choice and call
 * the manager directly. No stars are cached here, so each question is answered from the manager
 * afresh.
 */
#include "worldmap/LevelProgress.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "worldmap/MapProgressManager.h"

namespace tarvolo {

using keys::StarFamily;

StarFamily LevelProgress::family() const {
  return keys::starFamily(prefs_.getInt(keys::CurrentWorld), prefs_.getInt(keys::NewGamePlus));
}

std::int32_t LevelProgress::stars(std::int32_t level, StarFamily family) const {
  switch (family) {
    case StarFamily::Regular: return manager_.LoadLevelStarsCount(level);
    case StarFamily::NewGamePlus: return manager_.LoadLevelStarsCountNGP(level);
    case StarFamily::Cyber: return manager_.LoadLevelStarsCountCYBER(level);
    case StarFamily::CyberNewGamePlus: return manager_.LoadLevelStarsCountCYBER_NGP(level);
    case StarFamily::Alien: return manager_.LoadLevelStarsCountALIEN(level);
    case StarFamily::AlienNewGamePlus: return manager_.LoadLevelStarsCountALIEN_NGP(level);
  }
  // Reached when the value matches none of the cases; zero stars then keep the following level
  // locked.
  return 0;
}

// The count is stored as given: the 1 to 3 check and the keeping of the better result belong to
// CompleteLevel.
void LevelProgress::saveStars(std::int32_t level, StarFamily family, std::int32_t starsCount) {
  switch (family) {
    case StarFamily::Regular: manager_.SaveLevelStarsCount(level, starsCount); break;
    case StarFamily::NewGamePlus: manager_.SaveLevelStarsCountNGP(level, starsCount); break;
    case StarFamily::Cyber: manager_.SaveLevelStarsCountCYBER(level, starsCount); break;
    case StarFamily::CyberNewGamePlus: manager_.SaveLevelStarsCountCYBER_NGP(level, starsCount); break;
    case StarFamily::Alien: manager_.SaveLevelStarsCountALIEN(level, starsCount); break;
    case StarFamily::AlienNewGamePlus: manager_.SaveLevelStarsCountALIEN_NGP(level, starsCount); break;
  }
}

bool LevelProgress::IsLevelLocked(std::int32_t number) const {
  // Tested first, so the manager is never asked here for level 0 or below.
  if (number < 2) return false;
  return stars(number - 1) == 0;
}

bool LevelProgress::CompleteLevel(std::int32_t number, std::int32_t starsCount) {
  if (IsLevelLocked(number)) {
    log::info("Can't complete locked level {}.", number);
    return false;
  }
  if (starsCount < 1 || starsCount > 3) {
    log::info("Can't complete level {}. Invalid stars count {}.", number, starsCount);
    return false;
  }
  // The map's test control always writes the regular record, whatever the
  // family in force; it never lowers a result.
  const std::int32_t stored = manager_.LoadLevelStarsCount(number);
  // With 2 stored, a count of 1 writes 2 again and a count of 3 writes 3.
  manager_.SaveLevelStarsCount(number, std::max(stored, starsCount));
  return true;
}

void LevelProgress::ClearAllProgress(std::span<const std::int32_t> numbers) {
  for (std::int32_t number : numbers) manager_.ClearLevelProgress(number);
}

}  // namespace tarvolo
