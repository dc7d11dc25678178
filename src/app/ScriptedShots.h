#pragma once
// Launches played from the command line (--shot DX,DY@F): at frame F, or as
// soon as the ninja can be aimed after it, press on the ninja's anchor, drag
// by (DX, DY) world units over 10 frames and release, as a player would.
// A ninja that a piece holds in flight (a barrel, a riding platform, a chain
// fence) waits for the player's touch; the driver gives it one as a player
// would: half a second after the hold began it presses, holds for half a
// second (a fence climb) and releases (a barrel fires, a platform jump).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/input/Input.h"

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
  // A held ninja is pressed this many frames after the hold began (or after
  // the last release), and released this many frames later.
  static constexpr int kHeldWaitFrames = 30;
  static constexpr int kHeldPressFrames = 30;
  explicit ShotDriver(std::vector<ScriptedShot> shots) : shots_(std::move(shots)) {}
  // Call before each engine step: queues the pointer events of this frame.
  void beforeFrame(Engine& engine);
  // Also presses the intro's skip button as soon as it shows.
  void setSkipIntro(bool skip) { skipIntro_ = skip; }
  bool finished() const { return next_ >= shots_.size() && step_ < 0; }
  // Whether the level in play is won or lost (false outside a level).
  static bool levelDecided(Engine& engine);

 private:
  static bool ninjaCanBeAimed(Engine& engine);
  static bool ninjaIsHeld(Engine& engine);
  // Presses and releases for a held ninja; true when it queued an event.
  bool touchHeldNinja(Engine& engine, const std::function<void(PointerAction, Vec2)>& send);
  std::vector<ScriptedShot> shots_;
  size_t next_ = 0;
  int step_ = -1;  // frame within the drag in progress, -1 when none
  Vec2 anchor_{};
  bool skipIntro_ = false;
  bool skipped_ = false;
  int heldFrames_ = 0;  // frames the ninja has been held without a touch
  int pressFrames_ = -1;  // frames into the touch of a held ninja, -1 when none
};

}  // namespace tarvolo
