#pragma once
// The rules the achievement controller and its window rows share: the type
// names behind the saved keys, the table column of each counted type, the ten
// targets of a type read from the table, the stored state of a type read with
// its bounds, and the texts of a reached target.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/scene/Registry.h"
#include "progress/AchievementCounter.h"
#include "progress/AchievementTargetsSource.h"

namespace tarvolo {

class PreferenceStore;

TARVOLO_ENUM_NAMES(AchievementType, "Orb", "Monster", "Distance", "Score", "Coins", "Rings", "Notification", "Ads");

namespace achievements {

inline constexpr int kLevels = 10;                // levels 0 to 9
inline constexpr int kTopLevel = kLevels - 1;     // claiming here stays here
inline constexpr int kCountedTypes = 6;           // Orb .. Rings have table targets
inline constexpr std::int32_t kAdsTarget = 3;     // adverts to watch
inline constexpr int kAdsIcon = 6;                // icon index of the Ads row and notice

using Targets = std::array<std::int32_t, kLevels>;

// "Orb", "Monster", ... "Ads": the prefix of the type's saved keys.
const char* typeName(AchievementType type);
// "ORB", "ENEMY", "DISTANCE", "SCORE", "COINS", "RINGS"; empty for the others.
const char* columnOf(AchievementType type);
// True for Orb .. Rings.
bool isCounted(AchievementType type);

// The ten targets of a column. A row or cell that is missing, or a number that
// is not a whole positive number, is logged once with its row and column and
// replaced by the level before it (1 for level 0), so a bad table never makes a
// target reached for nothing; numbers beyond 32 bits are clamped.
Targets targetsFrom(const AchievementRows& rows, const std::string& column);

struct Stored {
  std::int32_t count = 0;
  int level = 0;       // 0 .. kTopLevel
  bool ready = false;
};
// The type's count, level and ready flag. A stored value out of its range
// (a negative count, a level outside 0 to 9, a flag other than 0 or 1) is
// logged, read as the nearest valid value and written back.
Stored readStored(PreferenceStore& prefs, AchievementType type);

// The word pair of a row's header ("Get" "Scrolls"), for the localisation.
struct Words {
  const char* verb;
  const char* noun;
};
Words rowWords(AchievementType type);
// The verb of the in-level notice ("Collect" for scrolls, coins and rings).
const char* noticeVerb(AchievementType type);

}  // namespace achievements
}  // namespace tarvolo
