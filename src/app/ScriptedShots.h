#pragma once
// Launches played from the command line (--shot DX,DY@F): at frame F, or as
// soon as the ninja can be aimed after it, press on the ninja's anchor, drag
// by (DX, DY) world units over 10 frames and release, as a player would.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tarvolo {

class Engine;

struct ScriptedShot {
  Vec2 drag{};
  std::uint64_t frame = 0;
};

// Largest drag of a scripted shot on either axis, in world units: far past the
// launch circle, small enough to stay on the screen's coordinates.
inline constexpr float kMaxShotDrag = 100.0f;

// Parses "DX,DY@F"; false with a reason in `error`.
bool parseShot(const std::string& text, ScriptedShot& out, std::string& error);

class ShotDriver {
 public:
  static constexpr int kDragFrames = 10;
  explicit ShotDriver(std::vector<ScriptedShot> shots) : shots_(std::move(shots)) {}
  // Call before each engine step: queues the pointer events of this frame.
  void beforeFrame(Engine& engine);
  // Also presses the intro's skip button as soon as it shows.
  void setSkipIntro(bool skip) { skipIntro_ = skip; }
  bool finished() const { return next_ >= shots_.size() && step_ < 0; }

 private:
  static bool ninjaCanBeAimed(Engine& engine);
  std::vector<ScriptedShot> shots_;
  size_t next_ = 0;
  int step_ = -1;  // frame within the drag in progress, -1 when none
  Vec2 anchor_{};
  bool skipIntro_ = false;
  bool skipped_ = false;
};

}  // namespace tarvolo
