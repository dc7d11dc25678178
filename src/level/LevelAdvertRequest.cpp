/*
 * Shows a rewarded advert and passes its reward to the level's screens. Both button operations go
 * through request, which stops when no advert is ready and otherwise records the event and shows
 * one. The reward kind travels in the callback's capture rather than in a field, and granted acts
 * on it once the result arrives.
 */
#include "level/LevelAdvertRequest.h"

#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/services/Services.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

void LevelAdvertRequest::showAdForHeartInLevel() { request(Reward::Continue, "GetHeartLvAd_"); }
void LevelAdvertRequest::showAdForSkipLv() { request(Reward::SkipLevel, "SkipLvAd_"); }

void LevelAdvertRequest::request(Reward reward, const char* eventKey) {
  Adverts& adverts = engine().services().adverts();
  if (!adverts.isReady(placement)) {
    log::info("LevelAdvertRequest: no advert ready for '{}'; the page stays", placement);
    return;
  }
  engine().services().stats().customEvent("Lv" + std::to_string(prefs().getInt(keys::CurrentLvl, 1)),
                                          {{eventKey, std::int64_t{1}}});
  // If the component is gone by the time the callback runs, the reference yields null and nothing
  // is granted.
  Ref<LevelAdvertRequest> self(this);  // the advert closes in a later frame
  adverts.show(placement, [self, reward](AdvertResult result) {
    if (LevelAdvertRequest* me = self.get()) me->granted(reward, result);
  });
}

void LevelAdvertRequest::granted(Reward reward, AdvertResult result) {
  if (result != AdvertResult::Finished) return;
  const std::string count = keys::achievementCount("Ads");
  // Counted before the screens are looked up, so a finished advert adds to the "Ads" count even
  // when there is no UIManager to take the reward.
  prefs().setInt(count, prefs().getInt(count) + 1);
  UIManager* ui = UIManager::Instance(engine());
  if (!ui) {
    log::warn("LevelAdvertRequest: no level screens (UIManager); the advert's reward is lost");
    return;
  }
  if (reward == Reward::Continue) ui->watchAdForLife();
  else ui->watchAdForSkipLv();
}

void LevelAdvertRequest::reflect(TypeBuilder<LevelAdvertRequest>& t) {
  t.field("placement", &LevelAdvertRequest::placement)
      .op("showAdForHeartInLevel", &LevelAdvertRequest::showAdForHeartInLevel)
      .op("showAdForSkipLv", &LevelAdvertRequest::showAdForSkipLv);
}

TARVOLO_COMPONENT(LevelAdvertRequest);

}  // namespace tarvolo
