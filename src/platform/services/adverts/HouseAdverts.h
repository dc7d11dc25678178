#pragma once
// The desktop adverts: the game's own "house" advert drawn by an in-game
// overlay (AdvertPresenter), with a countdown in real time, so it runs on
// while the game is paused. It ends Finished when the countdown runs out,
// Skipped when the player closes it earlier, and Failed when the overlay is
// taken away while it shows. Without an overlay no advert is ready.
//
//   Idle --show--> Showing --countdown 0--> Finished --+
//                     |------close------> Skipped ----+--> result delivered
//                     +--presenter gone--> Failed ----+    next frame, Idle
#include <cstdint>
#include <vector>

#include "platform/services/adverts/Adverts.h"

namespace tarvolo {

class HouseAdverts : public Adverts {
 public:
  explicit HouseAdverts(double advertSeconds = 5.0) : advertSeconds_(advertSeconds) {}

  void initialise(const std::string& gameId, bool testMode) override;
  bool isInitialised() const override { return initialised_; }
  bool isReady(const std::string& placement) const override;
  void show(const std::string& placement, AdvertCallback onClosed) override;
  void setPresenter(AdvertPresenter* presenter) override;
  void frame(double realDeltaSeconds) override;

  bool showing() const { return showing_; }
  double secondsLeft() const { return secondsLeft_; }
  // What the overlay's close button does (also reached through the
  // `close` function handed to the presenter).
  void close();

 private:
  void end(AdvertResult result, bool hideOverlay);

  struct Delivery { AdvertCallback callback; AdvertResult result; };
  double advertSeconds_;
  bool initialised_ = false;
  AdvertPresenter* presenter_ = nullptr;
  bool showing_ = false;
  std::uint64_t session_ = 0;  // so a stale close from an earlier advert does nothing
  std::string placement_;
  double secondsLeft_ = 0;
  AdvertCallback callback_;
  std::vector<Delivery> deliveries_;
};

}  // namespace tarvolo
