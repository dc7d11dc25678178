#pragma once
// One pointer abstraction over mouse and touch, and the few keys the game
// acts on. Events are queued as they arrive (window events, scripts) and
// applied at the start of a frame, so the whole frame sees one consistent
// state. Positions are in logical screen pixels, origin at the top left.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace tarvolo {

enum class PointerAction { Down, Move, Up };
enum class PointerSource { Mouse, Touch };
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct PointerEvent {
  PointerAction action = PointerAction::Move;
  Vec2 screen{};
  PointerSource source = PointerSource::Mouse;
  int fingerId = 0;
};

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position{};
};

// Keys the game acts on. Back is the phone's back button; the game treats it
// as Escape. Space is a keyboard aid (the ninja's sprite trail).
enum class Key { Escape, Back, Space };
// "escape" / "back" / "space"; false for another name.
bool keyFromName(const std::string& name, Key& out);
const char* keyName(Key key);

// A scripted input line: "<frame> down|move|up <x> <y>" with x, y in world
// units, or "<frame> key escape|back|space" for a key press.
struct ScriptedPointerEvent {
  std::uint64_t frame = 0;
  PointerAction action = PointerAction::Move;
  Vec2 world{};
  bool isKey = false;
  Key key = Key::Escape;
};

class Input {
 public:
  // Live events (window, scripts). During playback they are dropped, so
  // nothing but the recording reaches the game.
  void queue(const PointerEvent& e) {
    if (!playback_) queued_.push_back(e);
  }
  void queueKey(Key key) {
    if (!playback_) queuedKeys_.push_back(key);
  }

  // Keys pressed this frame (key repeats are not presses).
  bool keyPressedThisFrame(Key key) const;
  // Escape or the phone's back button.
  bool backPressedThisFrame() const { return keyPressedThisFrame(Key::Escape) || keyPressedThisFrame(Key::Back); }

  // What the last beginFrame applied, in order: a recording of these with the
  // frame's time replays the input exactly.
  const std::vector<PointerEvent>& pointerEventsThisFrame() const { return applied_; }
  const std::vector<Key>& keysThisFrame() const { return keys_; }
  // Playback: live events are dropped; recorded ones are queued here.
  void setPlayback(bool on) { playback_ = on; }
  bool playback() const { return playback_; }
  void queueRecorded(const std::vector<PointerEvent>& pointers, const std::vector<Key>& keys);

  // Primary pointer, as the world sees it: false while the UI holds the press.
  bool pointerPressedThisFrame() const { return pressed_ && !uiCaptured_; }
  bool pointerReleasedThisFrame() const { return released_ && !uiCaptured_; }
  bool pointerHeld() const { return held_ && !uiCaptured_; }
  // Primary pointer regardless of the UI.
  bool rawPressedThisFrame() const { return pressed_; }
  bool rawReleasedThisFrame() const { return released_; }
  bool rawHeld() const { return held_; }
  Vec2 pointerPosition() const { return position_; }
  // True once any pointer event has arrived (a headless run may have none).
  bool pointerSeen() const { return seen_; }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int i) const { return touches_.at(static_cast<size_t>(i)); }
  const std::vector<Touch>& touches() const { return touches_; }

  // The UI takes the current press; the world does not see it until release.
  void captureForUI() { uiCaptured_ = true; }
  bool capturedByUI() const { return uiCaptured_; }

  // Scripted pointer in world units, turned into screen events at their frame.
  void setScript(std::vector<ScriptedPointerEvent> events);
  bool hasScript() const { return !script_.empty(); }
  // Parses a script (pointer and key lines); on a bad line returns false
  // with "line N: why" in error.
  static bool parseScript(const std::string& text, std::vector<ScriptedPointerEvent>& out, std::string& error);

  // Applies the events queued for this frame.
  void beginFrame(std::uint64_t frame, const std::function<Vec2(Vec2)>& worldToScreen);

 private:
  void apply(const PointerEvent& e);
  std::vector<PointerEvent> queued_;
  std::vector<Key> queuedKeys_;
  std::vector<PointerEvent> applied_;
  std::vector<Key> keys_;
  bool playback_ = false;
  std::vector<ScriptedPointerEvent> script_;
  size_t scriptNext_ = 0;
  std::vector<Touch> touches_;
  Vec2 position_{};
  bool pressed_ = false, released_ = false, held_ = false;
  bool uiCaptured_ = false;
  bool releaseEndsCapture_ = false;
  bool seen_ = false;
};

}  // namespace tarvolo
