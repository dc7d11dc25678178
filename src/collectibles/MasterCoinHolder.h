#pragma once
// The level's coin holder, on the scene object "CoinsHolder" with the level's
// coins as its children. It owns the level's coin memory in the preference
// store: which of the (up to) five coins have ever been taken. Coins taken in
// an earlier play start as ghosts; each coin of each level pays only once.
#include <cstdint>
#include <string>
#include <vector>

#include "level/CoinMagnet.h"
#include "level/CoinTally.h"
#include "platform/Component.h"

namespace tarvolo {

class PlayerCoinsCounter;
class SoundManager;

class MasterCoinHolder : public Component, public CoinTally, public CoinMagnet {
 public:
  static constexpr int kCoinSlots = 5;

  // Entry i is 1 once the coin with coinNum i+1 has been taken.
  std::vector<std::int32_t> levelCoinsArray = std::vector<std::int32_t>(kCoinSlots, 0);
  // The level's coins; position i holds the coin whose coinNum is i+1.
  std::vector<Ref<GameObject>> coins;
  Ref<PlayerCoinsCounter> playerCoinsCounter;  // on "TopHud", found at start
  Ref<SoundManager> soundManager;              // on "PersistentSoundManager", found at start
  std::int32_t tempCoinCollected = 0;          // coins taken in this play

  void start() override;

  // A coin of this level has been taken; coinID is its coinNum.
  void collectCoin(int coinID);

  // "Level.0007.CoinArray" + world suffix, for "CurrentLvl" (default 1).
  std::string GetLevelKey();
  // "CYBER" in world 999, "ALIEN" in world 998, empty otherwise.
  std::string getCurrentWorldSuffix();
  // The stored memory of this level; empty when none was ever stored or the
  // stored text does not decode (logged).
  std::vector<std::int32_t> LoadLevelCoinsCount() override;
  void SaveLevelCoinsCount();
  // "TotalCoins" + world suffix + level number: the count the world map shows.
  void setTotalCoinsGainedThisLv(int coinsGained);
  int coinsCollectedThisInstance() override { return tempCoinCollected; }

  void makeCoinsMagnetic() override;
  void removeCoinsMagnetic() override;

  static void reflect(TypeBuilder<MasterCoinHolder>& t);

 private:
  void checkCoinList();
  void payOneCoin();

  std::string reportedBadMemory_;  // the undecodable text already logged, so it is logged once
};

}  // namespace tarvolo
