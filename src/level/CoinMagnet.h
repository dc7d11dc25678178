#pragma once
// The coin magnet of the level's coin holder ("CoinsHolder", the component
// MasterCoinHolder): with it on, every coin of the level has a wider pickup
// area and flies to the ninja before it is taken. The ability set-up of the
// worn ninja switches it; MasterCoinHolder implements it.
namespace tarvolo {

class CoinMagnet {
 public:
  virtual ~CoinMagnet() = default;
  virtual void makeCoinsMagnetic() = 0;
  virtual void removeCoinsMagnetic() = 0;
};

}  // namespace tarvolo
