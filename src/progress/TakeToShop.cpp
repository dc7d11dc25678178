/*
 * Runs the shop prompt through a ShopHost that is looked up afresh at each use. The lookup can
 * give null, and then the host call is skipped while the rest of the method still runs.
 */
#include "progress/TakeToShop.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"
#include "progress/ShopSounds.h"
#include "progress/ShopHost.h"

namespace tarvolo {

void TakeToShop::start() {
  if (ShopHost* host = findShopHost(engine())) host->setWindowOpen(true);
  else log::warn("TakeToShop: no level select screen on 'LevelInfoCanvas'; the prompt cannot open the shop");
  // The delay lives in a routine, so start goes on to reset the counter without waiting for the
  // sound.
  startRoutine(callOut());
  prefs().setInt(keys::VisitShopTimer, 0);
}

Routine TakeToShop::callOut() {
  co_await wait(kCallDelay);
  playShopSound(engine(), "askGoToShop");
}

// Hides the prompt before asking the host for the shop. The open-window mark is not touched here;
// closeThis clears it.
void TakeToShop::sendToShop() {
  gameObject().setActive(false);
  if (ShopHost* host = findShopHost(engine())) host->openShopDetails();
}

void TakeToShop::closeThis() {
  if (ShopHost* host = findShopHost(engine())) host->setWindowOpen(false);
  playShopSound(engine(), "tapButton");
  gameObject().setActive(false);
}

void TakeToShop::reflect(TypeBuilder<TakeToShop>& t) {
  t.op("sendToShop", &TakeToShop::sendToShop)
      .op("closeThis", &TakeToShop::closeThis);
}

TARVOLO_COMPONENT(TakeToShop);

}  // namespace tarvolo
