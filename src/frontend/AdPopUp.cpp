/*
 * Decides at start whether the offer appears, brings it in through the animator, and passes its
 * button press to the advert manager. closeThis hides the offer and counts it, whether called from
 * the scene or by AdManager after a finished advert; start checks that count the next time.
 */
#include "frontend/AdPopUp.h"

#include "frontend/AdManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

void AdPopUp::start() {
  // A count below 0 cannot come from the game: logged and read as 0.
  const int viewed = wallet::readBalance(prefs(), keys::AdPopUpViewedToday);
  // Level 16 with 2 closed offers passes; level 15, or a count of 3, hides the button and returns
  // before the pop-up is triggered.
  if (viewed >= kOffersPerRun || prefs().getInt(keys::CurrentLvl) < kFirstLevel) {
    if (GameObject* button = ourAdButton.get()) button->setActive(false);
    return;
  }
  GameObject* holder = engine().find("AdManager");
  ourAdManager.reset(holder ? holder->getComponent<AdManager>() : nullptr);
  if (!ourAdManager) log::warn("AdPopUp: no AdManager on \"AdManager\"; the offer cannot show an advert");
  showPopUp();
}

void AdPopUp::showPopUp() {
  if (Animator* anim = gameObject().getComponent<Animator>()) anim->setTrigger("PopUp");
  else log::warn("AdPopUp: '{}' has no animator to bring the offer in", gameObject().name());
}

void AdPopUp::showAdReq() {
  if (AdManager* manager = ourAdManager.get()) manager->showPopUpAd();
}

void AdPopUp::closeThis() {
  prefs().setInt(keys::AdPopUpViewedToday,
                 wallet::clampedSum(wallet::readBalance(prefs(), keys::AdPopUpViewedToday), 1));
  // Without a button object set, the component's own object is hidden instead, so the offer goes
  // away in both cases.
  if (GameObject* button = ourAdButton.get()) button->setActive(false);
  else gameObject().setActive(false);
}

void AdPopUp::reflect(TypeBuilder<AdPopUp>& t) {
  t.field("ourAdManager", &AdPopUp::ourAdManager)
      .field("ourAdButton", &AdPopUp::ourAdButton)
      .op("showPopUp", &AdPopUp::showPopUp)
      .op("showAdReq", &AdPopUp::showAdReq)
      .op("closeThis", &AdPopUp::closeThis);
}

TARVOLO_COMPONENT(AdPopUp);

}  // namespace tarvolo
