#include "progress/TakeToShop.h"

#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"
#include "progress/ShopHost.h"

namespace tarvolo {

void TakeToShop::start() {
  soundManager.reset(SoundManager::find(engine()));
  if (ShopHost* host = findShopHost(engine())) host->setWindowOpen(true);
  else log::warn("TakeToShop: no level select screen on 'LevelInfoCanvas'; the prompt cannot open the shop");
  startRoutine(callOut());
  prefs().setInt(keys::VisitShopTimer, 0);
}

Routine TakeToShop::callOut() {
  co_await wait(kCallDelay);
  if (SoundManager* s = soundManager.get()) s->askGoToShop();
}

void TakeToShop::sendToShop() {
  gameObject().setActive(false);
  if (ShopHost* host = findShopHost(engine())) host->openShopDetails();
}

void TakeToShop::closeThis() {
  if (ShopHost* host = findShopHost(engine())) host->setWindowOpen(false);
  if (SoundManager* s = soundManager.get()) s->tapButton();
  gameObject().setActive(false);
}

void TakeToShop::reflect(TypeBuilder<TakeToShop>& t) {
  t.field("soundManager", &TakeToShop::soundManager)
      .op("sendToShop", &TakeToShop::sendToShop)
      .op("closeThis", &TakeToShop::closeThis);
}

TARVOLO_COMPONENT(TakeToShop);

}  // namespace tarvolo
