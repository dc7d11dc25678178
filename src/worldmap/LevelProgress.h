#pragma once
// The rules built on the star records: which family is in force, when a
// level is unlocked, and completing a level from the map. The world map
// forwards its IsLevelLocked / CompleteLevel / ClearAllProgress here, so
// every caller shares one rule whichever progress manager is in use.
#include <cstdint>
#include <span>

#include "progress/SaveKeys.h"

namespace tarvolo {

class IMapProgressManager;
class PreferenceStore;

class LevelProgress {
 public:
  LevelProgress(IMapProgressManager& manager, const PreferenceStore& prefs) : manager_(manager), prefs_(prefs) {}

  // Chosen from "CurrentWorld" (999 Cyber, 998 Alien, else regular) and
  // "NewGamePlus" (any value but 0), read at every call.
  keys::StarFamily family() const;

  // The stars of `level` in the given family, or in the one in force.
  std::int32_t stars(std::int32_t level, keys::StarFamily family) const;
  std::int32_t stars(std::int32_t level) const { return stars(level, family()); }
  void saveStars(std::int32_t level, keys::StarFamily family, std::int32_t starsCount);

  // Level 1 (and anything below 2) is always open; any other level is open
  // exactly when the level before it has stars in the family in force.
  bool IsLevelLocked(std::int32_t number) const;

  // Records a completion as the map's test controls do: refused (logged,
  // nothing stored) on a locked level or a count outside 1..3; otherwise the
  // regular record becomes the larger of the stored and the given count.
  // True when something was stored; the caller then refreshes the map.
  bool CompleteLevel(std::int32_t number, std::int32_t starsCount = 3);

  // Forgets the regular record of every listed level.
  void ClearAllProgress(std::span<const std::int32_t> numbers);

 private:
  IMapProgressManager& manager_;
  const PreferenceStore& prefs_;
};

}  // namespace tarvolo
