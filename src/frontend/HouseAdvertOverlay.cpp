#include "frontend/HouseAdvertOverlay.h"

#include <cmath>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"

namespace tarvolo {

int wholeSecondsLeft(double secondsLeft) {
  if (!(secondsLeft > 0)) return 0;  // also NaN
  // Frame times rarely add up exactly: 3.0000001 left is still "3".
  return static_cast<int>(std::ceil(secondsLeft - 1e-6));
}

void HouseAdvertOverlay::onEnable() {
  setPanelActive(false);
  engine().services().adverts().setPresenter(this);
  registered_ = true;
}

void HouseAdvertOverlay::onDisable() {
  // The service fails an advert that is still showing; nothing is left to close.
  close_ = nullptr;
  if (registered_) engine().services().adverts().setPresenter(nullptr);
  registered_ = false;
}

void HouseAdvertOverlay::showAdvert(const std::string& placement, double seconds, std::function<void()> close) {
  log::info("house advert: showing '{}' for {} s", placement, seconds);
  close_ = std::move(close);
  showCountdown(seconds);
  if (!panel) {
    // A broken template: no reward for an advert nobody could see.
    log::warn("house advert: '{}' has no panel to show; the advert is closed", gameObject().name());
    closePressed();
    return;
  }
  setPanelActive(true);
}

void HouseAdvertOverlay::updateAdvert(double secondsLeft) { showCountdown(secondsLeft); }

void HouseAdvertOverlay::hideAdvert() {
  close_ = nullptr;
  setPanelActive(false);
}

void HouseAdvertOverlay::closePressed() {
  if (!close_) return;
  // The service hides the overlay from inside the call, which clears close_.
  auto close = close_;
  close();
}

void HouseAdvertOverlay::showCountdown(double secondsLeft) {
  if (Text* label = countdownLabel.get()) label->setText(countdownPrefix + std::to_string(wholeSecondsLeft(secondsLeft)));
}

void HouseAdvertOverlay::setPanelActive(bool on) {
  if (GameObject* p = panel.get()) p->setActive(on);
}

void HouseAdvertOverlay::reflect(TypeBuilder<HouseAdvertOverlay>& t) {
  t.field("panel", &HouseAdvertOverlay::panel)
      .field("countdownLabel", &HouseAdvertOverlay::countdownLabel)
      .field("countdownPrefix", &HouseAdvertOverlay::countdownPrefix)
      .op("closePressed", &HouseAdvertOverlay::closePressed);
}

TARVOLO_COMPONENT(HouseAdvertOverlay);

}  // namespace tarvolo
