/*
 * Composes the text of the save keys that depend on a level, world, ninja or achievement. A world
 * code either selects a star family or a suffix, or goes into the key as its plain number. The
 * functions share no state. The exact spelling matters: a changed format would name a new key and
 * leave values stored under the old one unread.
 */
#include "progress/SaveKeys.h"

#include <fmt/format.h>

namespace tarvolo::keys {

// A world code other than the two special ones counts as regular; starFamily(999, 1) gives
// CyberNewGamePlus.
StarFamily starFamily(int worldCode, int newGamePlus) {
  bool ngp = newGamePlus != 0;
  if (worldCode == kCyberWorld) return ngp ? StarFamily::CyberNewGamePlus : StarFamily::Cyber;
  if (worldCode == kAlienWorld) return ngp ? StarFamily::AlienNewGamePlus : StarFamily::Alien;
  return ngp ? StarFamily::NewGamePlus : StarFamily::Regular;
}

std::string levelStars(int level, StarFamily family) {
  const char* suffix = "";
  switch (family) {
    case StarFamily::Regular: suffix = ""; break;
    case StarFamily::NewGamePlus: suffix = "NGP"; break;
    case StarFamily::Cyber: suffix = "CYBER"; break;
    case StarFamily::CyberNewGamePlus: suffix = "CYBER_NGP"; break;
    case StarFamily::Alien: suffix = "ALIEN"; break;
    case StarFamily::AlienNewGamePlus: suffix = "ALIEN_NGP"; break;
  }
  // The level is padded with zeros to four digits: level 7 in the Alien family gives
  // "Level.0007.StarsCountALIEN".
  return fmt::format("Level.{:04d}.StarsCount{}", level, suffix);
}

std::string worldSuffix(int worldCode) {
  if (worldCode == kCyberWorld) return "CYBER";
  if (worldCode == kAlienWorld) return "ALIEN";
  return "";
}

std::string coinArray(int level, int worldCode) { return fmt::format("Level.{:04d}.CoinArray{}", level, worldSuffix(worldCode)); }

// Unlike in the coin array key, the suffix stands before an unpadded level: level 12 in world 998
// gives "TotalCoinsALIEN12".
std::string totalCoins(int level, int worldCode) { return fmt::format("TotalCoins{}{}", worldSuffix(worldCode), level); }

// The number leads here: level 5 with Score gives "5HighScore".
std::string personalBest(int level, PersonalBest which) {
  const char* name = "";
  switch (which) {
    case PersonalBest::Score: name = "HighScore"; break;
    case PersonalBest::Time: name = "HighTime"; break;
    case PersonalBest::Distance: name = "HighDistance"; break;
    case PersonalBest::Combo: name = "HighCombo"; break;
    case PersonalBest::NinjaLost: name = "NinjaLost"; break;
  }
  return fmt::format("{}{}", level, name);
}

std::string levelReward(int level, int worldCode) {
  const char* prefix = worldCode == kCyberWorld ? "LvRewardCyber" : worldCode == kAlienWorld ? "LvRewardAlien" : "LvReward";
  return fmt::format("{}{}", prefix, level);
}

std::string worldUnlocked(int worldCode) { return fmt::format("LevelSelect{}", worldCode); }

std::string ability(const std::string& ninjaTypeName, const std::string& abilityName) { return ninjaTypeName + abilityName; }

std::string achievementCount(const std::string& typeName) { return typeName + "AchievementCount"; }
std::string achievementLevel(const std::string& typeName) { return typeName + "AchievementLv"; }
std::string achievementReady(const std::string& typeName) { return typeName + "AchievementRdy"; }

}  // namespace tarvolo::keys
