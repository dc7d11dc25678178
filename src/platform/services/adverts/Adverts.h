#pragma once
// Rewarded video adverts: initialise once, ask whether a placement has an
// advert ready, show it and receive the result once it has closed. The
// result callback always runs in a later engine frame than show().
#include <functional>
#include <string>

#include "platform/services/Service.h"

namespace tarvolo {

enum class AdvertResult { Failed = 0, Skipped = 1, Finished = 2 };
const char* advertResultName(AdvertResult r);

using AdvertCallback = std::function<void(AdvertResult)>;

// The in-game overlay that draws a house advert (implemented by the UI).
// While an advert shows, the overlay calls `close` when the player closes it.
class AdvertPresenter {
 public:
  virtual ~AdvertPresenter() = default;
  virtual void showAdvert(const std::string& placement, double seconds, std::function<void()> close) = 0;
  // Every frame while it shows; counts down to 0 in real time.
  virtual void updateAdvert(double secondsLeft) = 0;
  virtual void hideAdvert() = 0;
};

class Adverts : public Service {
 public:
  virtual void initialise(const std::string& gameId, bool testMode) = 0;
  virtual bool isInitialised() const = 0;
  virtual bool isReady(const std::string& placement) const = 0;
  // Shows the placement's advert. Not ready (or already showing): the
  // callback gets Failed.
  virtual void show(const std::string& placement, AdvertCallback onClosed) = 0;
  // The overlay that draws adverts, for services that draw them in the game;
  // others ignore it. Pass null before the presenter goes away.
  virtual void setPresenter(AdvertPresenter* presenter) { (void)presenter; }
};

}  // namespace tarvolo
