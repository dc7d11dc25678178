/*
 * Records each held request with its scale and a rising number, then settles which scale to write
 * to Time.
 */
#include "platform/TimeScaleOwner.h"

#include "platform/Time.h"

namespace tarvolo {

void TimeScaleOwner::request(TimeRequest who, float scale) {
  const std::size_t i = index(who);
  held_[i] = true;
  scale_[i] = scale < 0 ? 0 : scale;
  // Incremented before use, so numbers start at 1 and beat the initial 0 in settle(); asking again
  // makes a request the latest.
  order_[i] = ++requests_;
  settle();
}

void TimeScaleOwner::end(TimeRequest who) {
  const bool endingPause = who == TimeRequest::Pause;
  for (std::size_t i = 0; i < kKinds; ++i) {
    if (endingPause || i != index(TimeRequest::Pause)) held_[i] = false;
  }
  settle();
}

void TimeScaleOwner::settle() {
  if (paused()) {
    time_.setTimeScale(0);
    return;
  }
  float scale = 1;
  std::uint64_t latest = 0;
  for (std::size_t i = 0; i < kKinds; ++i) {
    if (held_[i] && order_[i] > latest) {
      latest = order_[i];
      scale = scale_[i];
    }
  }
  time_.setTimeScale(scale);
}

}  // namespace tarvolo
