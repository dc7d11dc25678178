/*
 * Turns the targets table and the saved keys into values that the controller and the rows can use
 * without further checks. targetsFrom() fills all ten targets with at least 1, and readStored()
 * returns count, level and flag within their ranges. The switches give each type its separate
 * spellings for saved keys, table columns and translated texts. No state is kept here, but
 * readStored() can write, since it repairs the preferences it reads.
 */
#include "progress/AchievementRules.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"

namespace tarvolo::achievements {

// These strings go into the saved keys, so changing one would leave a player's existing progress
// under the old key.
const char* typeName(AchievementType type) {
  switch (type) {
    case AchievementType::Orb: return "Orb";
    case AchievementType::Monster: return "Monster";
    case AchievementType::Distance: return "Distance";
    case AchievementType::Score: return "Score";
    case AchievementType::Coins: return "Coins";
    case AchievementType::Rings: return "Rings";
    case AchievementType::Notification: return "Notification";
    case AchievementType::Ads: return "Ads";
  }
  return "";
}

const char* columnOf(AchievementType type) {
  switch (type) {
    case AchievementType::Orb: return "ORB";
    case AchievementType::Monster: return "ENEMY";
    case AchievementType::Distance: return "DISTANCE";
    case AchievementType::Score: return "SCORE";
    case AchievementType::Coins: return "COINS";
    case AchievementType::Rings: return "RINGS";
    default: return "";
  }
}

// Relies on the enum order: the counted types must have the values 0 to 5, which
// AchievementsControl also uses as list indexes.
bool isCounted(AchievementType type) {
  const auto v = static_cast<std::int64_t>(type);
  return v >= 0 && v < kCountedTypes;
}

Targets targetsFrom(const AchievementRows& rows, const std::string& column) {
  Targets targets{};
  // Carries the last accepted target forward. Cells of 10, missing, 25.5 and 50 give 10, 10, 10
  // and 50. A target lower than the one before it is accepted as it stands.
  std::int32_t before = 1;
  for (int level = 0; level < kLevels; ++level) {
    std::int32_t target = before;
    const auto at = static_cast<std::size_t>(level);
    const AchievementRow* row = at < rows.size() ? &rows[at] : nullptr;
    auto cell = row ? row->find(column) : AchievementRow::const_iterator{};
    // The row test must come first: without a row there is no end() to compare with.
    if (!row || cell == row->end()) {
      log::error("Achievements: no {} target for level {}; the target of the level before ({}) is used", column,
                 level, before);
    } else if (!std::isfinite(cell->second) || cell->second < 1 || cell->second != std::floor(cell->second)) {
      // The finite test is needed for positive infinity, which equals its own floor and would
      // otherwise pass as a whole number.
      log::error("Achievements: the {} target of level {} is {}, not a whole number of at least 1; {} is used",
                 column, level, cell->second, before);
    } else {
      constexpr double kMax = std::numeric_limits<std::int32_t>::max();
      if (cell->second > kMax) {
        log::warn("Achievements: the {} target of level {} is {}; it is read as {}", column, level, cell->second,
                  std::numeric_limits<std::int32_t>::max());
      }
      // The limit is applied before the cast because converting a double outside the 32-bit range
      // is undefined: 3000000000 becomes 2147483647.
      target = static_cast<std::int32_t>(std::fmin(cell->second, kMax));
    }
    targets[at] = target;
    before = target;
  }
  return targets;
}

namespace {

// Writes only when the value had to change, so a valid key is just read. With a maximum of 9, a
// stored 12 becomes 9 and -3 becomes 0.
std::int32_t readBounded(PreferenceStore& prefs, const std::string& key, std::int32_t max) {
  const std::int32_t stored = prefs.getInt(key);
  const std::int32_t valid = std::clamp<std::int32_t>(stored, 0, max);
  if (valid != stored) {
    log::warn("Achievements: \"{}\" holds {}, outside 0 to {}; it is read and stored as {}", key, stored, max, valid);
    prefs.setInt(key, valid);
  }
  return valid;
}

}  // namespace

Stored readStored(PreferenceStore& prefs, AchievementType type) {
  const std::string name = typeName(type);
  Stored s;
  // The upper bound is the type's own maximum, so only a negative count is corrected.
  s.count = readBounded(prefs, keys::achievementCount(name), std::numeric_limits<std::int32_t>::max());
  s.level = readBounded(prefs, keys::achievementLevel(name), kTopLevel);
  s.ready = readBounded(prefs, keys::achievementReady(name), 1) == 1;
  return s;
}

Words rowWords(AchievementType type) {
  switch (type) {
    case AchievementType::Orb: return {"Get", "Scrolls"};
    case AchievementType::Monster: return {"Defeat", "Enemies"};
    case AchievementType::Distance: return {"Travel", "Distance"};
    case AchievementType::Score: return {"Get", "Score"};
    case AchievementType::Coins: return {"Get", "Coins"};
    case AchievementType::Rings: return {"Get", "Rings"};
    default: return {"", ""};
  }
}

// Only the verb differs from the row: "Get 10 Coins" in the window is "Collect 10 Coins" in the
// notice, with the noun taken from rowWords() in both.
const char* noticeVerb(AchievementType type) {
  switch (type) {
    case AchievementType::Monster: return "Defeat";
    case AchievementType::Distance: return "Travel";
    case AchievementType::Score: return "Get";
    default: return "Collect";
  }
}

}  // namespace tarvolo::achievements
