/*
 * Plays one rewarded advert at a time and, once it has finished, pays the gems, hides the banner
 * and tells the gem popup the amount. The press sets waiting_ and hands over a callback; closed
 * clears the flag first, so an advert that ended early can be tried again. The payment is
 * committed before the banner or the popup is touched.
 */
#include "progress/DoubleChestGemsBtn.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "progress/GetAnyGemsTextAlert.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/SaveKeys.h"
#include "progress/ShopHost.h"
#include "progress/WalletStore.h"

namespace tarvolo {

void DoubleChestGemsBtn::watchAdForDblGemChestBtn() {
  if (waiting_) return;  // one advert per banner
  Adverts& adverts = engine().services().adverts();
  if (!adverts.isReady(placement)) {
    log::info("DoubleChestGemsBtn: no advert ready for '{}'; the chest banner stays", placement);
    return;
  }
  waiting_ = true;
  Ref<DoubleChestGemsBtn> self(this);  // the advert closes in a later frame
  // The callback holds a Ref instead of this, so a button that is gone by the time the advert
  // closes gives null and the result is dropped.
  adverts.show(placement, [self](AdvertResult result) {
    if (DoubleChestGemsBtn* me = self.get()) me->closed(result);
  });
}

void DoubleChestGemsBtn::closed(AdvertResult result) {
  waiting_ = false;
  if (result != AdvertResult::Finished) {
    log::info("DoubleChestGemsBtn: the advert ended {}; no gems", advertResultName(result));
    return;
  }
  {
    PreferenceBatch batch(prefs());
    const std::string count = keys::achievementCount("Ads");
    prefs().setInt(count, prefs().getInt(count) + 1);
    GameObject* hud = engine().find("TopHud");
    // The counter takes the gems when "TopHud" has one; otherwise they go straight into the stored
    // balance, where 10 becomes 14.
    if (PlayerGemsCounter* counter = hud ? hud->getComponent<PlayerGemsCounter>() : nullptr) {
      counter->addPlayersGems(kDoubledGems);
    } else {
      prefs().setInt(keys::PlayerTotalGems,
                     wallet::clampedSum(wallet::readBalance(prefs(), keys::PlayerTotalGems), kDoubledGems));
    }
    batch.commit();
  }
  if (GameObject* banner = engine().find("Chest Reward")) {
    banner->setActive(false);
    // The banner covered the map; the map takes taps again.
    if (ShopHost* host = findShopHost(engine())) host->setWindowOpen(false);
  }
  if (GameObject* popup = engine().find("GetAnyGems")) {
    if (auto* alert = popup->getComponent<GetAnyGemsTextAlert>()) alert->setAmountOfGems(kDoubledGems);
  }
}

void DoubleChestGemsBtn::reflect(TypeBuilder<DoubleChestGemsBtn>& t) {
  t.field("placement", &DoubleChestGemsBtn::placement)
      .op("watchAdForDblGemChestBtn", &DoubleChestGemsBtn::watchAdForDblGemChestBtn);
}

TARVOLO_COMPONENT(DoubleChestGemsBtn);

}  // namespace tarvolo
