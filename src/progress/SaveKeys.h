#pragma once
// Every key of the preference store, in one place. Game code names keys only
// through these constants and builders, so no key text is typed twice.
#include <string>

namespace tarvolo::keys {

// Navigation and mode.
inline constexpr const char* CurrentWorld = "CurrentWorld";
inline constexpr const char* CurrentLvl = "CurrentLvl";
inline constexpr const char* NewGamePlus = "NewGamePlus";
inline constexpr const char* MaxLvl = "MaxLvl";
inline constexpr const char* Mode = "MODE";
inline constexpr const char* FirstMenuLevel = "lvl 1";
inline constexpr const char* Agreement = "Agreement";

// Level results.
inline constexpr const char* ShieldOn = "ShieldOn";

// Wallet, experience and abilities.
inline constexpr const char* PlayerTotalCoins = "PlayerTotalCoins";
inline constexpr const char* PlayerTotalGems = "PlayerTotalGems";
inline constexpr const char* PlayerLives = "PlayerLives";
inline constexpr const char* SavedHeartTime = "SavedHeartTime";
inline constexpr const char* FirstTimePlay = "FirstTimePlay";
inline constexpr const char* NinjaRank = "NinjaRank";
inline constexpr const char* NinjaSkillPoints = "NinjaSkillPoints";
inline constexpr const char* SkillsTutorialP1 = "SkillsTutorialP1";
inline constexpr const char* ClickOnSamTut = "ClickOnSamTut";

// Ninjas, skins, worlds and shop.
inline constexpr const char* SamuraiSkinOwned = "SamuraiSkinOwned";
inline constexpr const char* OldManSkinOwned = "OldManSkinOwned";
inline constexpr const char* CyberNinjaSkinOwned = "CyberNinjaSkinOwned";
inline constexpr const char* NormalSkinEquipped = "NormalSkinEquipped";
inline constexpr const char* SamuraiSkinEquipped = "SamuraiSkinEquipped";
inline constexpr const char* OldManSkinEquipped = "OldManSkinEquipped";
inline constexpr const char* CyberNinjaSkinEquipped = "CyberNinjaSkinEquipped";
inline constexpr const char* CyberPunkPackBought = "CyberPunkPackBought";
inline constexpr const char* LavaWorldPackBought = "LavaWorldPackBought";
inline constexpr const char* VisitShopTimer = "VisitShopTimer";
inline constexpr const char* NeverVisitShop = "NeverVisitShop";

// Daily rewards.
inline constexpr const char* LastReward = "LastReward";
inline constexpr const char* LastRewardTime = "LastRewardTime";
inline constexpr const char* DebugTime = "DebugTime";

// Adverts, rating, sharing, news and settings.
inline constexpr const char* AdPopUpViewedToday = "AdPopUpViewedToday";
inline constexpr const char* RateMyGameTimer = "RateMyGameTimer";
inline constexpr const char* NeverRateGame = "NeverRateGame";
inline constexpr const char* HasFbShare = "HasFbShare";
inline constexpr const char* SoundOnOff = "SoundOnOff";
inline constexpr const char* MusicOnOff = "MusicOnOff";
inline constexpr const char* Notifications = "Notifications";
inline constexpr const char* NewsPanelOpened = "notificationRdy_12_02_19";

// World codes and the families they select.
inline constexpr int kCyberWorld = 999;
inline constexpr int kAlienWorld = 998;

enum class StarFamily { Regular, NewGamePlus, Cyber, CyberNewGamePlus, Alien, AlienNewGamePlus };
// The family in force for a world code and the New Game Plus flag (any value but 0 is on).
StarFamily starFamily(int worldCode, int newGamePlus);

// "Level.{0:0000}.StarsCount" and its five variants.
std::string levelStars(int level, StarFamily family);
// "CYBER", "ALIEN" or "" by world code.
std::string worldSuffix(int worldCode);
// "Level.{0:0000}.CoinArray" + suffix.
std::string coinArray(int level, int worldCode);
// "TotalCoins" + suffix + plain level number.
std::string totalCoins(int level, int worldCode);

enum class PersonalBest { Score, Time, Distance, Combo, NinjaLost };
// Plain level number + "HighScore" / "HighTime" / "HighDistance" / "HighCombo" / "NinjaLost";
// shared by every world and mode.
std::string personalBest(int level, PersonalBest which);

// "LvReward", "LvRewardCyber" or "LvRewardAlien" + plain level number.
std::string levelReward(int level, int worldCode);
// "LevelSelect" + world code: travel to that world has been paid for.
std::string worldUnlocked(int worldCode);
// Ninja type name + ability name, e.g. "basicDblJump".
std::string ability(const std::string& ninjaTypeName, const std::string& abilityName);
// Achievement type name + "AchievementCount" / "AchievementLv" / "AchievementRdy".
std::string achievementCount(const std::string& typeName);
std::string achievementLevel(const std::string& typeName);
std::string achievementReady(const std::string& typeName);

}  // namespace tarvolo::keys
