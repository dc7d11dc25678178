#pragma once
// Adverts for tests: every placement is ready unless the test says otherwise;
// show() hands out the queued results in order (the default result once the
// queue is empty) at the next frame, and records what was asked.
#include <deque>
#include <string>
#include <vector>

#include "platform/services/adverts/Adverts.h"

namespace tarvolo {

class ScriptedAdverts : public Adverts {
 public:
  void queueResult(AdvertResult r) { queued_.push_back(r); }
  void setDefaultResult(AdvertResult r) { defaultResult_ = r; }
  void setReady(bool ready) { ready_ = ready; }

  // Placements shown, in order (also those that failed as not ready).
  const std::vector<std::string>& shown() const { return shown_; }
  const std::vector<std::string>& initialisations() const { return initialisations_; }
  // Results waiting for the next frame.
  size_t undelivered() const { return deliveries_.size(); }
  // Hands out waiting results now (what the next frame would do).
  void deliverPending();

  void initialise(const std::string& gameId, bool testMode) override;
  bool isInitialised() const override { return !initialisations_.empty(); }
  bool isReady(const std::string& placement) const override { return ready_ && !placement.empty(); }
  void show(const std::string& placement, AdvertCallback onClosed) override;
  void frame(double) override { deliverPending(); }

 private:
  struct Delivery { AdvertCallback callback; AdvertResult result; };
  std::deque<AdvertResult> queued_;
  AdvertResult defaultResult_ = AdvertResult::Finished;
  bool ready_ = true;
  std::vector<std::string> shown_, initialisations_;
  std::vector<Delivery> deliveries_;
};

}  // namespace tarvolo
