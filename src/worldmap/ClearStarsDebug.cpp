/*
 * Builds store keys for ranges of levels and deletes or zeroes them. The single-level control
 * takes its level from the LevelSelectUI on the same object, while the bulk controls depend only
 * on maxLevelNum and gather their changes in a batch that is committed after the loop.
 */
#include "worldmap/ClearStarsDebug.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"
#include "worldmap/LevelSelectUI.h"

namespace tarvolo {

namespace {
// The regular worlds' keys: the debug controls carry no world suffix.
constexpr int kRegularWorld = 1;
}  // namespace

// Without a LevelSelectUI the level stays 0, so clearSavedCoins then deletes the coin array of
// level 0.
std::string ClearStarsDebug::GetLevelKey() {
  int level = 0;
  if (auto* screen = gameObject().getComponent<LevelSelectUI>()) level = screen->levelNumToLoad;
  else log::warn("ClearStarsDebug: no level select on '{}'; level 0 is used", gameObject().name());
  const std::string key = keys::coinArray(level, kRegularWorld);
  log::info("level key for coins saving is: {}", key);
  return key;
}

// Deletes the coin array alone; the level's total is a separate key, which clearAllSavedCoins
// removes too.
void ClearStarsDebug::clearSavedCoins() { prefs().deleteKey(GetLevelKey()); }

void ClearStarsDebug::clearAllSavedCoins() {
  PreferenceBatch batch(prefs());
  // A maxLevelNum of 0 or less skips the loop, and the commit then has nothing from it to write.
  for (int n = 0; n < maxLevelNum; ++n) {
    prefs().deleteKey(keys::coinArray(n, kRegularWorld));
    prefs().deleteKey(keys::totalCoins(n, kRegularWorld));
  }
  batch.commit();
}

void ClearStarsDebug::clearAllHighScores() {
  using keys::PersonalBest;
  PreferenceBatch batch(prefs());
  for (int n = 0; n < maxLevelNum; ++n) {
    for (PersonalBest best : {PersonalBest::Score, PersonalBest::Time, PersonalBest::Distance, PersonalBest::Combo,
                              PersonalBest::NinjaLost}) {
      // The bests are written as 0 rather than deleted, so the keys exist afterwards. With
      // maxLevelNum 10 this makes 50 writes, five for each level.
      prefs().setInt(keys::personalBest(n, best), 0);
    }
  }
  batch.commit();
}

void ClearStarsDebug::reflect(TypeBuilder<ClearStarsDebug>& t) {
  t.field("maxLevelNum", &ClearStarsDebug::maxLevelNum)
      .op("GetLevelKey", &ClearStarsDebug::GetLevelKey)
      .op("clearSavedCoins", &ClearStarsDebug::clearSavedCoins)
      .op("clearAllSavedCoins", &ClearStarsDebug::clearAllSavedCoins)
      .op("clearAllHighScores", &ClearStarsDebug::clearAllHighScores);
}

TARVOLO_COMPONENT(ClearStarsDebug);

}  // namespace tarvolo
