#pragma once
// Whether a flying ninja has stopped getting anywhere. Lying still is the
// usual end of a flight, but a ninja can keep moving without leaving its
// spot: pumped up and down by a floor button's plate, rocking in a dip,
// jammed between two pieces. Such a ninja counts as at rest once it has
// stayed within kRadius of where the stay began for kSettleTime seconds of
// game time. Anything that travels (a roll, a swing, a platform ride, an
// orbit under a planet's pull) leaves that circle long before, and every
// time it does the stay begins again where it left.
#include "platform/Math.h"

namespace tarvolo {

class RestArea {
 public:
  static constexpr float kRadius = 0.5f;
  static constexpr float kSettleTime = 2.0f;

  // One frame of `dt` seconds with the ninja at `at`; true once the stay
  // has lasted kSettleTime.
  bool settled(Vec2 at, float dt) {
    if (!started_ || Vec2::distance(at, centre_) > kRadius) {
      begin(at);
      return false;
    }
    stayed_ += dt;
    return stayed_ >= kSettleTime;
  }
  // Begins a new stay at `at` (the ninja was held, or launched again).
  void begin(Vec2 at) {
    started_ = true;
    centre_ = at;
    stayed_ = 0;
  }
  float stayed() const { return stayed_; }

 private:
  bool started_ = false;
  Vec2 centre_{};
  float stayed_ = 0;
};

}  // namespace tarvolo
