#pragma once
// What the level's screens read from the coin holder ("CoinsHolder", the
// component MasterCoinHolder): the level's coin memory and the coins taken
// in this play. MasterCoinHolder implements it; the screens find the holder
// by its object and component name, so they keep working (showing 0/0)
// while a level has none.
#include <cstdint>
#include <vector>

namespace tarvolo {

class CoinTally {
 public:
  virtual ~CoinTally() = default;
  // The level's stored coin memory, one entry per coin (non-zero: taken once).
  virtual std::vector<std::int32_t> LoadLevelCoinsCount() = 0;
  // Coins collected in this level play.
  virtual int coinsCollectedThisInstance() = 0;
};

}  // namespace tarvolo
