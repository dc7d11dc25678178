/*
 * Decides each advert's result inside show() but holds it until deliverPending() runs.
 */
#include "platform/services/adverts/ScriptedAdverts.h"

namespace tarvolo {

void ScriptedAdverts::initialise(const std::string& gameId, bool testMode) {
  initialisations_.push_back(gameId + (testMode ? " (test mode)" : ""));
}

void ScriptedAdverts::show(const std::string& placement, AdvertCallback onClosed) {
  shown_.push_back(placement);
  AdvertResult result = AdvertResult::Failed;
  // A show that is not ready fails without using up a queued result.
  if (isReady(placement)) {
    result = defaultResult_;
    if (!queued_.empty()) {
      result = queued_.front();
      queued_.pop_front();
    }
  }
  deliveries_.push_back({std::move(onClosed), result});
}

void ScriptedAdverts::deliverPending() {
  std::vector<Delivery> due;
  // Swapped first, so a show() from a callback waits for the next delivery.
  due.swap(deliveries_);
  for (auto& d : due) {
    if (d.callback) d.callback(d.result);
  }
}

}  // namespace tarvolo
