#pragma once
// The player's coins, shown on the top bar. The store ("PlayerTotalCoins") is
// the only truth: every operation re-reads it, so any number of counters show
// the same balance. Callers check the balance before spending; the counter
// only keeps it from going below zero.
#include <cstdint>

#include "platform/Component.h"

namespace tarvolo {

class Text;

class PlayerCoinsCounter : public Component {
 public:
  std::int32_t playersCoins = 0;  // last value read from the store
  Ref<Text> playerCoinsTxt;       // may be absent

  void start() override;

  // Reads the store into playersCoins, refreshes the label, returns the value.
  int getPlayersCoins();
  // One coin picked up in a level.
  void addPlayersCoins();
  void addPlayersCoinsAmt(int amt);
  // A result below zero is stored as 0.
  void subPlayersCoins(int coinAmt);
  // "x" followed by the value, e.g. "x125".
  void updateCoinsUI();

  // Developer controls: +150, -5.
  void DEBUGaddPlayersCoins();
  void DEBUGsubPlayersCoins();

  static void reflect(TypeBuilder<PlayerCoinsCounter>& t);

 private:
  void voidGet() { getPlayersCoins(); }
  void change(std::int64_t delta);
};

}  // namespace tarvolo
