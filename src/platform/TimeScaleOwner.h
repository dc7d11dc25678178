#pragma once
// The one writer of the global time scale. Parts of the game that slow or
// stop time ask for it here instead of writing the scale themselves, and this
// class settles the result:
//   - a pause holds time at 0 over every other request;
//   - otherwise the latest request still held wins, and with none time runs at 1;
//   - ending a request sets time back to 1, not to an earlier value: ending the
//     pause ends every request, ending any other ends every request but a
//     pause (which keeps time at 0 until its own end).
#include <array>
#include <cstdint>

namespace tarvolo {

class Time;

enum class TimeRequest : std::uint8_t {
  Pause,       // the pause menu and the pages that stop a level
  HitStop,     // a short freeze when the ninja hits something
  SlowMotion,  // the victory's slow motion
  Dash,        // an ability that slows time while the player aims
  Gravity,     // a slowing field around a gravity body
};

class TimeScaleOwner {
 public:
  explicit TimeScaleOwner(Time& time) : time_(time) {}

  void request(TimeRequest who, float scale);
  void end(TimeRequest who);
  bool holds(TimeRequest who) const { return held_[index(who)]; }
  bool paused() const { return holds(TimeRequest::Pause); }

 private:
  static constexpr std::size_t kKinds = 5;
  static std::size_t index(TimeRequest who) { return static_cast<std::size_t>(who); }
  void settle();

  Time& time_;
  std::array<bool, kKinds> held_{};
  std::array<float, kKinds> scale_{};
  std::array<std::uint64_t, kKinds> order_{};  // when each request was made
  std::uint64_t requests_ = 0;
};

}  // namespace tarvolo
