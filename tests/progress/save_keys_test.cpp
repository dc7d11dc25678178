// Key texts are stored data: they must never change.
#include <gtest/gtest.h>

#include "progress/SaveKeys.h"

namespace tarvolo::keys {
namespace {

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

}  // namespace
}  // namespace tarvolo::keys
