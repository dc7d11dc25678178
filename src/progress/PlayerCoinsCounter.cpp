/*
 * Keeps the coin balance in the preference store and mirrors it on a label. Every add or subtract
 * goes through change, which reads the store, writes the new sum and then calls getPlayersCoins to
 * refresh the field and the text.
 */
#include "progress/PlayerCoinsCounter.h"
#include <fmt/format.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

void PlayerCoinsCounter::start() { getPlayersCoins(); }

int PlayerCoinsCounter::getPlayersCoins() {
  // The field must be set before the label is refreshed, because updateCoinsUI prints the field
  // and does not read the store.
  playersCoins = wallet::readBalance(prefs(), keys::PlayerTotalCoins);
  updateCoinsUI();
  return playersCoins;
}

void PlayerCoinsCounter::change(std::int64_t delta) {
  // Re-read first: another counter (or another Part) may have changed the store.
  const std::int32_t current = wallet::readBalance(prefs(), keys::PlayerTotalCoins);
  // With 3 coins stored, a delta of -5 stores 0.
  prefs().setInt(keys::PlayerTotalCoins, wallet::clampedSum(current, delta));
  getPlayersCoins();
}

void PlayerCoinsCounter::addPlayersCoins() { change(1); }
void PlayerCoinsCounter::addPlayersCoinsAmt(int amt) { change(amt); }
// Widened before the minus sign, as negating the lowest int would overflow.
void PlayerCoinsCounter::subPlayersCoins(int coinAmt) { change(-static_cast<std::int64_t>(coinAmt)); }
void PlayerCoinsCounter::DEBUGaddPlayersCoins() { change(150); }
void PlayerCoinsCounter::DEBUGsubPlayersCoins() { change(-5); }

void PlayerCoinsCounter::updateCoinsUI() {
  if (Text* label = playerCoinsTxt.get()) label->setText(fmt::format("x{}", playersCoins));
}

void PlayerCoinsCounter::reflect(TypeBuilder<PlayerCoinsCounter>& t) {
  // The getPlayersCoins operation is bound to voidGet, which drops the returned balance.
  t.field("playersCoins", &PlayerCoinsCounter::playersCoins)
      .field("playerCoinsTxt", &PlayerCoinsCounter::playerCoinsTxt)
      .op("getPlayersCoins", &PlayerCoinsCounter::voidGet)
      .op("addPlayersCoins", &PlayerCoinsCounter::addPlayersCoins)
      .op("updateCoinsUI", &PlayerCoinsCounter::updateCoinsUI)
      .op("DEBUGaddPlayersCoins", &PlayerCoinsCounter::DEBUGaddPlayersCoins)
      .op("DEBUGsubPlayersCoins", &PlayerCoinsCounter::DEBUGsubPlayersCoins);
}

TARVOLO_COMPONENT(PlayerCoinsCounter);

}  // namespace tarvolo
