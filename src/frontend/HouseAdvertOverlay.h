#pragma once
// The screen of the desktop's rewarded "house" advert: a full-screen panel
// over everything that promotes the game itself, with a countdown to the
// reward and a close button. The desktop adverts service drives it
// (AdvertPresenter): it shows the panel, feeds the seconds left every frame
// in real time, and hides it when the advert ends. Closing before the end is
// a skip; the service decides the result.
//
// The component sits on the root of the template ui/HouseAdvert (its own
// overlay canvas) and shows or hides the `panel` child; it offers itself to
// the adverts service while it is enabled.
#include <functional>
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/services/adverts/Adverts.h"

namespace tarvolo {

class Text;

class HouseAdvertOverlay : public Component, public AdvertPresenter {
 public:
  // The backdrop with the advert; hidden while no advert shows.
  Ref<GameObject> panel;
  Ref<Text> countdownLabel;
  // Put before the whole seconds left: "Reward in " 5.
  std::string countdownPrefix = "Reward in ";

  void onEnable() override;
  void onDisable() override;

  void showAdvert(const std::string& placement, double seconds, std::function<void()> close) override;
  void updateAdvert(double secondsLeft) override;
  void hideAdvert() override;

  bool showing() const { return static_cast<bool>(close_); }
  // The close button's operation.
  void closePressed();

  static void reflect(TypeBuilder<HouseAdvertOverlay>& t);

 private:
  void showCountdown(double secondsLeft);
  void setPanelActive(bool on);
  std::function<void()> close_;
  bool registered_ = false;
};

// The countdown's whole seconds: rounded up, so "1" shows until the end.
int wholeSecondsLeft(double secondsLeft);

}  // namespace tarvolo
