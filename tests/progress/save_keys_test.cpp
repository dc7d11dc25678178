// Key texts are stored data: they must never change.
#include <gtest/gtest.h>

#include "progress/SaveKeys.h"

namespace tarvolo::keys {
namespace {

// World and ngp together choose the suffix: 999 gives CYBER, 998 gives ALIEN, and a non-zero ngp
// adds the NGP part, so 1 and 2 end alike. Ordinary worlds append NGP directly while the two
// special ones put an underscore before it. The level is padded to four digits but not cut, so 7
// becomes 0007 and 12345 keeps its five digits.
TEST(SaveKeys, StarKeysPerFamily) {
  struct Case { int world, ngp, level; const char* key; };
  const Case cases[] = {
      {1, 0, 7, "Level.0007.StarsCount"},          {3, 1, 7, "Level.0007.StarsCountNGP"},
      {999, 0, 150, "Level.0150.StarsCountCYBER"}, {999, 2, 1, "Level.0001.StarsCountCYBER_NGP"},
      {998, 0, 12, "Level.0012.StarsCountALIEN"},  {998, 1, 12, "Level.0012.StarsCountALIEN_NGP"},
      {0, 0, 12345, "Level.12345.StarsCount"},
  };
  for (const Case& c : cases) EXPECT_EQ(levelStars(c.level, starFamily(c.world, c.ngp)), c.key);
}

// The formats differ from key to key and cannot share one formatter. Only the Level keys pad the
// number; the others write a plain 7 or 12. The world tag follows CoinArray but stands before the
// number in TotalCoinsALIEN7, and the reward key spells it Cyber, not CYBER.
TEST(SaveKeys, CoinBestRewardAndWorldKeys) {
  EXPECT_EQ(coinArray(7, 1), "Level.0007.CoinArray");
  EXPECT_EQ(coinArray(7, 999), "Level.0007.CoinArrayCYBER");
  EXPECT_EQ(totalCoins(7, 1), "TotalCoins7");
  EXPECT_EQ(totalCoins(7, 998), "TotalCoinsALIEN7");
  EXPECT_EQ(personalBest(12, PersonalBest::Score), "12HighScore");
  EXPECT_EQ(personalBest(7, PersonalBest::NinjaLost), "7NinjaLost");
  EXPECT_EQ(levelReward(5, 999), "LvRewardCyber5");
  EXPECT_EQ(levelReward(5, 4), "LvReward5");
  EXPECT_EQ(worldUnlocked(998), "LevelSelect998");
  EXPECT_EQ(ability("samurai", "GroundSlam2"), "samuraiGroundSlam2");
  EXPECT_EQ(achievementReady("Orb"), "OrbAchievementRdy");
}

// Every fixed key exactly as the store holds it: a changed text would lose a
// player's progress on update.
TEST(SaveKeys, FixedKeysKeepTheirStoredText) {
  const std::pair<const char*, const char*> keys[] = {
      {CurrentWorld, "CurrentWorld"},
      {CurrentLvl, "CurrentLvl"},
      {NewGamePlus, "NewGamePlus"},
      {MaxLvl, "MaxLvl"},
      {Mode, "MODE"},
      {FirstMenuLevel, "lvl 1"},
      {Agreement, "Agreement"},
      {ShieldOn, "ShieldOn"},
      {PlayerTotalCoins, "PlayerTotalCoins"},
      {PlayerTotalGems, "PlayerTotalGems"},
      {PlayerLives, "PlayerLives"},
      {SavedHeartTime, "SavedHeartTime"},
      {FirstTimePlay, "FirstTimePlay"},
      {NinjaRank, "NinjaRank"},
      {NinjaSkillPoints, "NinjaSkillPoints"},
      {SkillsTutorialP1, "SkillsTutorialP1"},
      {ClickOnSamTut, "ClickOnSamTut"},
      {SamuraiSkinOwned, "SamuraiSkinOwned"},
      {OldManSkinOwned, "OldManSkinOwned"},
      {CyberNinjaSkinOwned, "CyberNinjaSkinOwned"},
      {NormalSkinEquipped, "NormalSkinEquipped"},
      {SamuraiSkinEquipped, "SamuraiSkinEquipped"},
      {OldManSkinEquipped, "OldManSkinEquipped"},
      {CyberNinjaSkinEquipped, "CyberNinjaSkinEquipped"},
      {CyberPunkPackBought, "CyberPunkPackBought"},
      {LavaWorldPackBought, "LavaWorldPackBought"},
      {VisitShopTimer, "VisitShopTimer"},
      {NeverVisitShop, "NeverVisitShop"},
      {LastReward, "LastReward"},
      {LastRewardTime, "LastRewardTime"},
      {DebugTime, "DebugTime"},
      {AdPopUpViewedToday, "AdPopUpViewedToday"},
      {RateMyGameTimer, "RateMyGameTimer"},
      {NeverRateGame, "NeverRateGame"},
      {HasFbShare, "HasFbShare"},
      {SoundOnOff, "SoundOnOff"},
      {MusicOnOff, "MusicOnOff"},
      {Notifications, "Notifications"},
      {NewsPanelOpened, "notificationRdy_12_02_19"},
  };
  // Both sides are const char pointers, so EXPECT_STREQ is needed to compare the characters;
  // EXPECT_EQ would compare addresses.
  for (const auto& [constant, stored] : keys) EXPECT_STREQ(constant, stored);
}

// The parts are joined as they are, with no separator and no check for a repeated word, which is
// why cyber with CyberDash1 gives cyberCyberDash1. Unlike the star and coin keys, the unlock key
// holds the world's number even for 999.
TEST(SaveKeys, AbilityAndAchievementKeys) {
  EXPECT_EQ(ability("basic", "DblJump"), "basicDblJump");
  EXPECT_EQ(ability("oldman", "NextLvShield"), "oldmanNextLvShield");
  EXPECT_EQ(ability("cyber", "CyberDash1"), "cyberCyberDash1");
  EXPECT_EQ(achievementCount("Notification"), "NotificationAchievementCount");
  EXPECT_EQ(achievementLevel("Ads"), "AdsAchievementLv");
  EXPECT_EQ(worldUnlocked(1), "LevelSelect1");
  EXPECT_EQ(worldUnlocked(999), "LevelSelect999");
}

}  // namespace
}  // namespace tarvolo::keys
