#pragma once
// The level select's small offer of two gems for a rewarded advert. It shows
// from level 16 on, as long as fewer than three offers have been closed in
// this run of the game ("AdPopUpViewedToday", set back to 0 by the title
// screen); closing it, by its cross or by the finished advert, counts one.
// Its object carries an animator whose trigger "PopUp" brings it in.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class AdManager;

class AdPopUp : public Component {
 public:
  static constexpr int kFirstLevel = 16;  // offered from this level on
  static constexpr int kOffersPerRun = 3;

  Ref<AdManager> ourAdManager;    // found on "AdManager" at start
  Ref<GameObject> ourAdButton;    // the pop-up's own object (scene data)

  void start() override;

  void showPopUp();
  // The pop-up's button: asks the advert manager for the pop-up's advert.
  void showAdReq();
  // Counts one offer and hides the pop-up.
  void closeThis();

  static void reflect(TypeBuilder<AdPopUp>& t);
};

}  // namespace tarvolo
