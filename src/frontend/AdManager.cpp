/*
 * Runs each rewarded advert from request to reward. A request sends a usage event and passes a
 * member function to show, which asks the adverts service to play the advert and has that function
 * called with the result when it closes. The result handlers act on a finished advert only: they
 * count it, hand out their reward through objects looked up in the scene, and commit the batch
 * that spans both. inLv and skipLv carry the choice of reward from the request to onAdResult; the
 * other three handlers do not read them.
 */
#include "frontend/AdManager.h"

#include "frontend/AdPopUp.h"
#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "progress/AchievementCounter.h"
#include "progress/GetAnyGemsTextAlert.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/PlayerHeartsCounter.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {

// The component of type T on the named object, or null (logged with what is lost).
template <typename T>
T* on(Engine& engine, const char* objectName, const char* what) {
  // A missing object and a missing component end alike, in null and one log line, so callers need
  // only test the pointer.
  GameObject* o = engine.find(objectName);
  T* found = o ? o->getComponent<T>() : nullptr;
  if (!found) log::warn("AdManager: nothing on \"{}\" for {}; it is lost", objectName, what);
  return found;
}

// The usage event of the in-level requests: "Lv" and the level number.
std::string levelEvent(PreferenceStore& prefs) { return "Lv" + std::to_string(prefs.getInt(keys::CurrentLvl, 1)); }

}  // namespace

void AdManager::start() { engine().services().adverts().initialise(gameId, false); }

// ------------------------------------------------------------------ requests

void AdManager::showAdForHeart() {
  engine().services().stats().customEvent("GetHeartAdMainMenu_");
  // Set before the advert is asked for, because onAdResult reads both flags only once it has
  // closed. False and false lead to the heart.
  inLv = false;
  skipLv = false;
  showAd(kPlacement);
}

void AdManager::showAdForHeartInLevel() {
  engine().services().stats().customEvent(levelEvent(prefs()), {{"GetHeartLvAd_", std::int64_t{1}}});
  inLv = true;
  skipLv = false;
  showAd(kPlacement);
}

void AdManager::showAdForSkipLv() {
  engine().services().stats().customEvent(levelEvent(prefs()), {{"SkipLvAd_", std::int64_t{1}}});
  // With both flags true, onAdResult passes over the heart and the continue and reaches the level
  // skip alone.
  inLv = true;
  skipLv = true;
  showAd(kPlacement);
}

void AdManager::showAdForDblDailyRwrd() {
  engine().services().stats().customEvent("DblDailyRwrd");
  showAdDblDayRwrd(kPlacement);
}

void AdManager::showDblChestAd() {
  engine().services().stats().customEvent("DblChestRwrd");
  showAdDblChestReward(kPlacement);
}

void AdManager::showPopUpAd() {
  engine().services().stats().customEvent("PopUpAdView");
  showPopUpAdReward(kPlacement);
}

void AdManager::showAd(const std::string& placement) { show(placement, &AdManager::onAdResult); }
void AdManager::showAdDblDayRwrd(const std::string& placement) { show(placement, &AdManager::onAdResultDblDaily); }
void AdManager::showAdDblChestReward(const std::string& placement) { show(placement, &AdManager::onAdResultDblChest); }
void AdManager::showPopUpAdReward(const std::string& placement) { show(placement, &AdManager::onAdResultPopUp); }

void AdManager::show(const std::string& placement, Handler handler) {
  Adverts& adverts = engine().services().adverts();
  if (!adverts.isReady(placement)) {
    log::info("AdManager: no advert ready for '{}'; nothing happens", placement);
    return;
  }
  // The advert closes in a later frame, perhaps after this scene has gone:
  // then nobody is left to reward.
  Ref<AdManager> self(this);
  // The handler is captured by value along with the reference, so each advert closes into the
  // handler of its own request, whatever has been asked for since.
  adverts.show(placement, [self, handler](AdvertResult result) {
    if (AdManager* me = self.get()) (me->*handler)(result);
    else log::info("AdManager: the advert closed ({}) after its scene had gone", advertResultName(result));
  });
}

// ------------------------------------------------------------------ rewards

int AdManager::countAdvert() {
  // A stored count below 0 cannot come from the game: logged and read as 0.
  const std::string key = keys::achievementCount("Ads");
  const int count = wallet::clampedSum(wallet::readBalance(prefs(), key.c_str()), 1);
  prefs().setInt(key, count);
  return count;
}

void AdManager::addGems(int gems) {
  // The two lookups are independent, so the gems are still paid where the alert is missing, and
  // the alert still shows where the counter is.
  if (auto* counter = on<PlayerGemsCounter>(engine(), "TopHud", "the advert's gems")) counter->addPlayersGems(gems);
  if (auto* alert = on<GetAnyGemsTextAlert>(engine(), "GetAnyGems", "the gem alert")) alert->setAmountOfGems(gems);
}

void AdManager::onAdResult(AdvertResult result) {
  // Any other result leaves before the count, so an advert closed early does not move the
  // achievement either.
  if (result != AdvertResult::Finished) return;
  PreferenceBatch batch(prefs());  // the count and the reward are one write
  const int count = countAdvert();
  if (!inLv) {
    if (auto* hearts = on<PlayerHeartsCounter>(engine(), "TopHud", "the advert's heart")) hearts->addPlayersHearts(1);
    // The count includes adverts watched for the other rewards. With 2 stored, this one makes 3
    // and sets the ready flag; with 1 stored it makes 2 and nothing is set.
    if (count > 2) {
      prefs().setInt(keys::achievementReady("Ads"), 1);
      if (auto* achievements = on<AchievementCounter>(engine(), "AchievementManager", "the achievements button"))
        achievements->checkAchievementsReady();
    }
  } else if (!skipLv) {
    if (UIManager* ui = UIManager::Instance(engine())) ui->watchAdForLife();
    else log::warn("AdManager: no level screens (UIManager); the continue is lost");
  }
  if (skipLv) {
    if (UIManager* ui = UIManager::Instance(engine())) ui->watchAdForSkipLv();
    else log::warn("AdManager: no level screens (UIManager); the level skip is lost");
  }
  // Reached on every path past the first check, so the advert stays counted even when the receiver
  // of its reward was missing and only a warning was logged.
  batch.commit();
}

void AdManager::onAdResultDblDaily(AdvertResult result) {
  if (result != AdvertResult::Finished) return;
  PreferenceBatch batch(prefs());
  countAdvert();
  if (auto* daily = on<DoubledDailyClaim>(engine(), "Daily Rewards Landscape", "the doubled daily reward"))
    daily->ClaimPrizeAfterWatchAd();
  batch.commit();
}

void AdManager::onAdResultDblChest(AdvertResult result) {
  if (result != AdvertResult::Finished) return;
  PreferenceBatch batch(prefs());
  countAdvert();
  // A scene without this object still pays the gems, as hiding it is no condition for addGems.
  if (GameObject* chest = engine().find("Chest Reward")) chest->setActive(false);
  addGems(kChestGems);
  batch.commit();
}

void AdManager::onAdResultPopUp(AdvertResult result) {
  if (result != AdvertResult::Finished) return;
  PreferenceBatch batch(prefs());
  countAdvert();
  addGems(kPopUpGems);
  // closeThis adds 1 to the offers closed in this run. It must run before the commit, so that this
  // count is written together with the advert count.
  if (auto* popUp = on<AdPopUp>(engine(), "AdPopUp", "closing the advert pop-up")) popUp->closeThis();
  batch.commit();
}

void AdManager::reflect(TypeBuilder<AdManager>& t) {
  t.field("inLv", &AdManager::inLv)
      .field("skipLv", &AdManager::skipLv)
      .field("gameId", &AdManager::gameId)
      .op("showAdForHeart", &AdManager::showAdForHeart)
      .op("showAdForHeartInLevel", &AdManager::showAdForHeartInLevel)
      .op("showAdForSkipLv", &AdManager::showAdForSkipLv)
      .op("showAdForDblDailyRwrd", &AdManager::showAdForDblDailyRwrd)
      .op("showDblChestAd", &AdManager::showDblChestAd)
      .op("showPopUpAd", &AdManager::showPopUpAd);
}

TARVOLO_COMPONENT(AdManager);

}  // namespace tarvolo
