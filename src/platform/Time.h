#pragma once
// Frame timing. Game time advances by the real frame time scaled by the
// global time scale; fixed steps run every fixedDeltaTime of game time.
#include <cstdint>

namespace tarvolo {

class Time {
 public:
  // Scaled time of the current frame; inside a fixed step, the fixed step.
  float deltaTime() const { return inFixedStep_ ? fixedDeltaTime_ : deltaTime_; }
  float unscaledDeltaTime() const { return unscaledDeltaTime_; }
  float fixedDeltaTime() const { return fixedDeltaTime_; }
  float timeScale() const { return timeScale_; }
  // Scaled seconds since start (game time); frozen while the time scale is 0.
  double time() const { return inFixedStep_ ? fixedTime_ : time_; }
  double fixedTime() const { return fixedTime_; }
  // Unscaled seconds since start.
  double unscaledTime() const { return unscaledTime_; }
  double realtimeSinceStartup() const { return unscaledTime_; }
  std::uint64_t frameCount() const { return frameCount_; }
  bool inFixedStep() const { return inFixedStep_; }

  void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }
  void setFixedDeltaTime(float step) { if (step > 0) fixedDeltaTime_ = step; }
  // Longest game-time frame; a slower frame is counted as this long so the
  // fixed steps cannot spiral.
  float maximumDeltaTime() const { return maximumDeltaTime_; }
  void setMaximumDeltaTime(float v) { if (v > 0) maximumDeltaTime_ = v; }
  // Drops the part of a fixed step left over from earlier frames, so that the
  // fixed steps of what comes next fall on the same frames however it was
  // reached (a level's physics does not depend on the scenes before it).
  void restartFixedSteps() { fixedAccumulator_ = 0; }

 private:
  friend class Engine;
  float deltaTime_ = 0, unscaledDeltaTime_ = 0, timeScale_ = 1;
  float fixedDeltaTime_ = 0.02f, maximumDeltaTime_ = 1.0f / 3.0f;
  double time_ = 0, fixedTime_ = 0, unscaledTime_ = 0, fixedAccumulator_ = 0;
  std::uint64_t frameCount_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace tarvolo
