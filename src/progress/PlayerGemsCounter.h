#pragma once
// The player's gems, shown on the top bar. The store ("PlayerTotalGems") is
// the only truth: every operation re-reads it, so any number of counters show
// the same balance. Callers check the balance before spending; the counter
// only keeps it from going below zero.
#include <cstdint>

#include "platform/Component.h"

namespace tarvolo {

class Text;

class PlayerGemsCounter : public Component {
 public:
  std::int32_t playersGems = 0;  // last value read from the store
  Ref<Text> playerGemsTxt;       // may be absent

  void start() override;

  // Reads the store into playersGems, refreshes the label, returns the value.
  int getPlayersGems();
  void addPlayersGems(int gemAmt);
  // A result below zero is stored as 0.
  void subPlayersGems(int gemAmt);
  // "x" followed by the value, e.g. "x40".
  void updateGemsUI();

  // Developer controls: +5, -5.
  void DEBUGaddPlayersGems();
  void DEBUGsubPlayersGems();

  static void reflect(TypeBuilder<PlayerGemsCounter>& t);

 private:
  void voidGet() { getPlayersGems(); }
  void change(std::int64_t delta);
};

}  // namespace tarvolo
