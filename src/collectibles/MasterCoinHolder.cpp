/*
 * Keeps one level's coin record: an array with one entry per coin, read from the preference store
 * as the level starts and written back at each pickup. Loading turns coins already marked 1 into
 * ghosts; collectCoin marks a new one, stores the array, pays a coin and updates the level's count
 * inside one preference batch. Keys are built from the current level and world at each call, so
 * both must stay unchanged while the level runs, or a pickup would be stored under another level's
 * key. The magnet operations are passed straight on to the listed coins.
 */
#include "collectibles/MasterCoinHolder.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "collectibles/CoinMemory.h"
#include "collectibles/GetCoin.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "progress/PlayerCoinsCounter.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {

// At most this much of an undecodable value goes into the log line.
constexpr size_t kLoggedValueLength = 80;

}  // namespace

// The list check comes before the memory is applied, since ghosting relies on coins[i] being the
// coin of entry i. checkCoinList only logs, so a wrong list does not stop the level.
void MasterCoinHolder::start() {
  if (!playerCoinsCounter) {
    if (GameObject* hud = engine().find("TopHud")) playerCoinsCounter = hud->getComponent<PlayerCoinsCounter>();
    if (!playerCoinsCounter) log::warn("MasterCoinHolder: no PlayerCoinsCounter on 'TopHud'; coins are paid straight into the wallet's store");
  }
  if (!soundManager) soundManager = SoundManager::find(engine());
  tempCoinCollected = 0;
  checkCoinList();

  std::vector<std::int32_t> stored = LoadLevelCoinsCount();
  // With nothing stored, or nothing readable, levelCoinsArray keeps the entries it already has,
  // five zeros by default, and no coin is ghosted.
  if (stored.empty()) return;
  // A shorter array cannot come from the game's own writes; its missing coins count as not taken.
  if (stored.size() < static_cast<size_t>(kCoinSlots)) stored.resize(kCoinSlots, 0);
  levelCoinsArray = std::move(stored);
  // Both bounds are needed: a level may list fewer coins than the array has entries, or more.
  for (size_t i = 0; i < coins.size() && i < levelCoinsArray.size(); ++i) {
    if (levelCoinsArray[i] != 1) continue;
    GameObject* coin = coins[i].get();
    if (GetCoin* c = coin ? coin->getComponent<GetCoin>() : nullptr) c->showAsGhost();
  }
}

// The level data must list each coin at position coinNum - 1; a mismatch
// would ghost one coin for another.
void MasterCoinHolder::checkCoinList() {
  if (coins.size() > static_cast<size_t>(kCoinSlots)) {
    log::error("MasterCoinHolder: {} coins listed; a level keeps at most {}", coins.size(), kCoinSlots);
  }
  for (size_t i = 0; i < coins.size(); ++i) {
    GameObject* coin = coins[i].get();
    const GetCoin* c = coin ? coin->getComponent<GetCoin>() : nullptr;
    if (!c) {
      log::error("MasterCoinHolder: entry {} of coins is not a coin", i);
    } else if (c->coinNum != static_cast<int>(i) + 1) {
      log::error("MasterCoinHolder: coin '{}' has coinNum {} but is listed at position {} (coinNum {})", coin->name(),
                 c->coinNum, i, i + 1);
    }
  }
}

std::string MasterCoinHolder::getCurrentWorldSuffix() { return keys::worldSuffix(prefs().getInt(keys::CurrentWorld, 0)); }

std::string MasterCoinHolder::GetLevelKey() {
  return keys::coinArray(prefs().getInt(keys::CurrentLvl, 1), prefs().getInt(keys::CurrentWorld, 0));
}

std::vector<std::int32_t> MasterCoinHolder::LoadLevelCoinsCount() {
  const std::string key = GetLevelKey();
  const std::string text = prefs().getString(key);
  coinmemory::Decoded memory = coinmemory::decode(text);
  if (memory.ok()) return std::move(memory.entries);
  // Each load reads the store again, so without this test a repeated call would log the same text
  // again; a different undecodable text is still logged.
  if (text != reportedBadMemory_) {
    reportedBadMemory_ = text;
    const bool cut = text.size() > kLoggedValueLength;
    log::error("MasterCoinHolder: the coin memory under '{}' does not decode ({}); the level counts no coin as taken "
               "until the next pickup replaces it. Stored value: '{}'{}",
               key, memory.error, text.substr(0, kLoggedValueLength), cut ? "..." : "");
  }
  return {};
}

void MasterCoinHolder::SaveLevelCoinsCount() { prefs().setString(GetLevelKey(), coinmemory::encode(levelCoinsArray)); }

void MasterCoinHolder::setTotalCoinsGainedThisLv(int coinsGained) {
  prefs().setInt(keys::totalCoins(prefs().getInt(keys::CurrentLvl, 0), prefs().getInt(keys::CurrentWorld, 0)), coinsGained);
}

// The counter takes the payment when there is one; without it the balance is read, raised by 1 and
// stored here. The early return keeps a pickup from being paid both ways.
void MasterCoinHolder::payOneCoin() {
  if (PlayerCoinsCounter* counter = playerCoinsCounter.get()) {
    counter->addPlayersCoins();
    return;
  }
  const std::int32_t balance = wallet::readBalance(prefs(), keys::PlayerTotalCoins);
  prefs().setInt(keys::PlayerTotalCoins, wallet::clampedSum(balance, 1));
}

// Refuses bad or repeated numbers first, then marks the entry, stores and pays, and last plays the
// sound and raises the count of this play. A refused coin returns before anything changes, so it
// neither pays nor sounds.
void MasterCoinHolder::collectCoin(int coinID) {
  if (coinID < 1 || static_cast<size_t>(coinID) > levelCoinsArray.size()) {
    log::error("MasterCoinHolder: coin number {} is outside 1 to {}; the pickup is not counted", coinID, levelCoinsArray.size());
    return;
  }
  std::int32_t& entry = levelCoinsArray[static_cast<size_t>(coinID - 1)];
  if (entry == 1) {
    log::warn("MasterCoinHolder: coin {} is already taken; it pays only once", coinID);
    return;
  }
  // Marked before the count so that the new coin is included. With 1,0,1,0,0 and coinID 2 the
  // array becomes 1,1,1,0,0: coinsGained is 3, zeros is 2 and coinIndex is 2.
  entry = 1;
  const int coinsGained = static_cast<int>(std::count_if(levelCoinsArray.begin(), levelCoinsArray.end(), [](std::int32_t e) { return e != 0; }));
  const int zeros = static_cast<int>(levelCoinsArray.size()) - coinsGained;
  // With five entries this is coinsGained - 1: each coin of a level sounds higher than the one before.
  const int coinIndex = 4 - zeros;
  {
    // The memory, the payment and the map's count change together or not at all.
    PreferenceBatch batch(prefs());
    SaveLevelCoinsCount();
    payOneCoin();
    // This count covers coins from earlier plays too, unlike tempCoinCollected, which starts at 0
    // in each play.
    setTotalCoinsGainedThisLv(coinsGained);
    batch.commit();
  }
  if (SoundManager* sound = soundManager.get()) sound->playCoinSound(coinIndex);
  tempCoinCollected += 1;
}

void MasterCoinHolder::makeCoinsMagnetic() {
  for (const Ref<GameObject>& coin : coins) {
    // An entry that is empty or carries no GetCoin is passed over; checkCoinList has logged it at
    // start.
    if (GetCoin* c = coin ? coin->getComponent<GetCoin>() : nullptr) c->makeMagnetic();
  }
}

void MasterCoinHolder::removeCoinsMagnetic() {
  for (const Ref<GameObject>& coin : coins) {
    if (GetCoin* c = coin ? coin->getComponent<GetCoin>() : nullptr) c->removeMagnetic();
  }
}

void MasterCoinHolder::reflect(TypeBuilder<MasterCoinHolder>& t) {
  t.field("levelCoinsArray", &MasterCoinHolder::levelCoinsArray)
      .field("coins", &MasterCoinHolder::coins)
      .field("playerCoinsCounter", &MasterCoinHolder::playerCoinsCounter)
      .field("soundManager", &MasterCoinHolder::soundManager)
      .field("tempCoinCollected", &MasterCoinHolder::tempCoinCollected)
      .op("collectCoin", &MasterCoinHolder::collectCoin)
      .op("GetLevelKey", &MasterCoinHolder::GetLevelKey)
      .op("getCurrentWorldSuffix", &MasterCoinHolder::getCurrentWorldSuffix)
      .op("SaveLevelCoinsCount", &MasterCoinHolder::SaveLevelCoinsCount)
      .op("setTotalCoinsGainedThisLv", &MasterCoinHolder::setTotalCoinsGainedThisLv)
      .op("coinsCollectedThisInstance", &MasterCoinHolder::coinsCollectedThisInstance)
      .op("makeCoinsMagnetic", &MasterCoinHolder::makeCoinsMagnetic)
      .op("removeCoinsMagnetic", &MasterCoinHolder::removeCoinsMagnetic);
}

TARVOLO_COMPONENT(MasterCoinHolder);

}  // namespace tarvolo
