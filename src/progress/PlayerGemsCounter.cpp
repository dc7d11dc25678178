/*
 * Keeps the gem balance in the preference store and mirrors it on a label. Gains and spending both
 * end in change, which reads the store, writes the sum and reloads the field and label through
 * getPlayersGems.
 */
#include "progress/PlayerGemsCounter.h"
#include <fmt/format.h>

#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

void PlayerGemsCounter::start() { getPlayersGems(); }

int PlayerGemsCounter::getPlayersGems() {
  // Comes before updateGemsUI, which prints the field rather than the store.
  playersGems = wallet::readBalance(prefs(), keys::PlayerTotalGems);
  updateGemsUI();
  return playersGems;
}

void PlayerGemsCounter::change(std::int64_t delta) {
  // Re-read first: another counter (or another Part) may have changed the store.
  const std::int32_t current = wallet::readBalance(prefs(), keys::PlayerTotalGems);
  // With 40 gems stored, spending 15 arrives as a delta of -15 and stores 25.
  prefs().setInt(keys::PlayerTotalGems, wallet::clampedSum(current, delta));
  getPlayersGems();
}

void PlayerGemsCounter::addPlayersGems(int gemAmt) { change(gemAmt); }
// The cast comes before the negation so that even the lowest int can be negated without overflow.
void PlayerGemsCounter::subPlayersGems(int gemAmt) { change(-static_cast<std::int64_t>(gemAmt)); }
void PlayerGemsCounter::DEBUGaddPlayersGems() { change(5); }
void PlayerGemsCounter::DEBUGsubPlayersGems() { change(-5); }

void PlayerGemsCounter::updateGemsUI() {
  // Without a label the text is skipped, while the field and store stay up to date.
  if (Text* label = playerGemsTxt.get()) label->setText(fmt::format("x{}", playersGems));
}

void PlayerGemsCounter::reflect(TypeBuilder<PlayerGemsCounter>& t) {
  // voidGet stands in for getPlayersGems here and discards its return value.
  t.field("playersGems", &PlayerGemsCounter::playersGems)
      .field("playerGemsTxt", &PlayerGemsCounter::playerGemsTxt)
      .op("getPlayersGems", &PlayerGemsCounter::voidGet)
      .op("updateGemsUI", &PlayerGemsCounter::updateGemsUI)
      .op("DEBUGaddPlayersGems", &PlayerGemsCounter::DEBUGaddPlayersGems)
      .op("DEBUGsubPlayersGems", &PlayerGemsCounter::DEBUGsubPlayersGems);
}

TARVOLO_COMPONENT(PlayerGemsCounter);

}  // namespace tarvolo
