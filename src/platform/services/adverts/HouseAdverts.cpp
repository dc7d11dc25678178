/*
 * Runs one advert at a time: show() starts the countdown, frame() counts it down, and end() closes
 * it when time runs out, the player closes it or the overlay goes. Results pass through
 * deliveries_ and callbacks run from frame(), so show() and close() never call back themselves.
 */
#include "platform/services/adverts/HouseAdverts.h"

#include <algorithm>

#include "platform/Log.h"

namespace tarvolo {

const char* advertResultName(AdvertResult r) {
  switch (r) {
    case AdvertResult::Failed: return "Failed";
    case AdvertResult::Skipped: return "Skipped";
    case AdvertResult::Finished: return "Finished";
  }
  return "?";
}

void HouseAdverts::initialise(const std::string& gameId, bool testMode) {
  if (!initialised_) log::info("adverts: house adverts for '{}'{}", gameId, testMode ? " (test mode)" : "");
  initialised_ = true;
}

bool HouseAdverts::isReady(const std::string& placement) const {
  return initialised_ && presenter_ && !showing_ && !placement.empty();
}

void HouseAdverts::show(const std::string& placement, AdvertCallback onClosed) {
  if (!isReady(placement)) {
    log::warn("adverts: '{}' cannot show now ({})", placement,
              !initialised_ ? "not initialised" : !presenter_ ? "no overlay" : showing_ ? "another advert shows" : "no placement");
    deliveries_.push_back({std::move(onClosed), AdvertResult::Failed});
    return;
  }
  showing_ = true;
  placement_ = placement;
  secondsLeft_ = advertSeconds_;
  callback_ = std::move(onClosed);
  // The first show takes session 1 and end() moves on to 2, so a late close from it no longer
  // matches, even while the next advert runs as session 3.
  const std::uint64_t session = ++session_;
  presenter_->showAdvert(placement, advertSeconds_, [this, session] {
    if (session == session_) close();
  });
}

void HouseAdverts::setPresenter(AdvertPresenter* presenter) {
  if (presenter == presenter_) return;
  if (showing_) {
    log::warn("adverts: the overlay went away while '{}' showed", placement_);
    // hideOverlay is false as the old presenter is being taken away; the waiting callback still
    // gets Failed in the next frame().
    end(AdvertResult::Failed, false);
  }
  presenter_ = presenter;
}

void HouseAdverts::close() {
  if (!showing_) return;
  end(secondsLeft_ > 0 ? AdvertResult::Skipped : AdvertResult::Finished, true);
}

void HouseAdverts::end(AdvertResult result, bool hideOverlay) {
  showing_ = false;
  ++session_;
  if (hideOverlay && presenter_) presenter_->hideAdvert();
  log::info("adverts: '{}' closed: {}", placement_, advertResultName(result));
  deliveries_.push_back({std::move(callback_), result});
  // A moved-from std::function has an unspecified value, so it is emptied.
  callback_ = nullptr;
}

void HouseAdverts::frame(double realDeltaSeconds) {
  if (showing_) {
    secondsLeft_ -= realDeltaSeconds;
    if (secondsLeft_ < 1e-9) secondsLeft_ = 0;  // frame times rarely add up exactly
    if (presenter_) presenter_->updateAdvert(secondsLeft_);
    if (secondsLeft_ <= 0) end(AdvertResult::Finished, true);
  }
  // A callback may show the next advert; that one counts from the next frame.
  std::vector<Delivery> due;
  // Swapped out so a callback may call show() and append without disturbing the loop. A countdown
  // that ended above is delivered in this same call.
  due.swap(deliveries_);
  for (auto& d : due) {
    if (d.callback) d.callback(d.result);
  }
}

}  // namespace tarvolo
