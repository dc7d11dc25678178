#pragma once
// Whether a flying ninja has stopped getting anywhere. Lying still is the
// usual end of a flight, but a ninja can keep moving without leaving its
// spot: pumped up and down by a floor button's plate, rocking in a dip,
// jammed between two pieces. Such a ninja counts as at rest once it has
// stayed within kRadius of where the stay began for kSettleTime seconds of
// game time. Anything that travels (a roll, a swing, a platform ride, an
// orbit under a planet's pull) leaves that circle long before, and every
// time it does the stay begins again where it left.
//
// A hold (a wall, a rope) pauses the stay: a ninja waiting on the player's
// release is not at rest. But once the ninja has been let go during a stay,
// a hold taken again inside the circle no longer pauses it: a ninja that is
// caught, jumps and is caught again on the same spot (wedged under a wall it
// clings to) goes nowhere like one hopping on the spot.
#include "platform/Math.h"

namespace tarvolo {

class RestArea {
 public:
  static constexpr float kRadius = 0.5f;
  static constexpr float kSettleTime = 2.0f;

  // One frame of `dt` seconds with the ninja at `at`, `held` by a level
  // object or free; true once the stay has lasted kSettleTime.
  bool settled(Vec2 at, float dt, bool held = false) {
    if (!started_ || Vec2::distance(at, centre_) > kRadius) {
      begin(at);
      wasHeld_ = held;
      return false;
    }
    if (wasHeld_ && !held) letGo_ = true;
    wasHeld_ = held;
    if (held && !letGo_) return false;
    stayed_ += dt;
    return stayed_ >= kSettleTime;
  }
  // Begins a new stay at `at` (the ninja was held, or launched again).
  void begin(Vec2 at) {
    started_ = true;
    centre_ = at;
    stayed_ = 0;
    wasHeld_ = false;
    letGo_ = false;
  }
  float stayed() const { return stayed_; }

 private:
  bool started_ = false;
  Vec2 centre_{};
  float stayed_ = 0;
  bool wasHeld_ = false;  // held in the last frame of this stay
  bool letGo_ = false;    // a hold ended during this stay
};

}  // namespace tarvolo
