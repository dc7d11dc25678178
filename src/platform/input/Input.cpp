/*
 * Turns queued pointer and key events into the input state of one frame. beginFrame clears the
 * one-frame flags, moves script events that are due into the queues, applies the pointer events in
 * order and keeps both lists as the frame's record. Whatever is queued after that call waits for
 * the next one. parseScript only turns text into events; setScript installs them.
 */
#include "platform/input/Input.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace tarvolo {

bool keyFromName(const std::string& name, Key& out) {
  if (name == "escape") out = Key::Escape;
  else if (name == "back") out = Key::Back;
  else if (name == "space") out = Key::Space;
  else return false;
  return true;
}

const char* keyName(Key key) {
  switch (key) {
    case Key::Back: return "back";
    case Key::Space: return "space";
    case Key::Escape: break;
  }
  return "escape";
}

bool Input::keyPressedThisFrame(Key key) const { return std::find(keys_.begin(), keys_.end(), key) != keys_.end(); }

void Input::queueRecorded(const std::vector<PointerEvent>& pointers, const std::vector<Key>& keys) {
  queued_.insert(queued_.end(), pointers.begin(), pointers.end());
  queuedKeys_.insert(queuedKeys_.end(), keys.begin(), keys.end());
}

void Input::setScript(std::vector<ScriptedPointerEvent> events) {
  // beginFrame walks the list with a single index, so it must be sorted by frame. The sort is
  // stable so that a down and an up on the same frame keep their script order.
  std::stable_sort(events.begin(), events.end(), [](const auto& a, const auto& b) { return a.frame < b.frame; });
  script_ = std::move(events);
  scriptNext_ = 0;
}

// Events are appended to out, which is not cleared first; after a bad line it still holds the
// events parsed before that line.
bool Input::parseScript(const std::string& text, std::vector<ScriptedPointerEvent>& out, std::string& error) {
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;  // blank or comment
    ScriptedPointerEvent e;
    std::string action;
    long long frame = -1;
    try {
      size_t used = 0;
      frame = std::stoll(first, &used);
      // stoll stops at the first character it can't use, so "12x" would pass as 12 unless the
      // whole word had to be consumed. A word with no number or one out of range throws, and ends
      // as -1 as well.
      if (used != first.size()) frame = -1;
    } catch (...) {
      frame = -1;
    }
    if (frame < 0) {
      error = "line " + std::to_string(number) + ": frame must be a whole number >= 0, got '" + first + "'";
      return false;
    }
    e.frame = static_cast<std::uint64_t>(frame);
    std::string rest;
    if ((words >> action) && action == "key") {
      std::string name;
      if (!(words >> name) || !keyFromName(name, e.key) || (words >> rest)) {
        error = "line " + std::to_string(number) + ": expected escape or back after key";
        return false;
      }
      e.isKey = true;
      out.push_back(e);
      continue;
    }
    if (action != "down" && action != "move" && action != "up") {
      error = "line " + std::to_string(number) + ": action must be down, move, up or key";
      return false;
    }
    e.action = action == "down" ? PointerAction::Down : action == "up" ? PointerAction::Up : PointerAction::Move;
    // The read into rest has to fail: a further word on the line makes it an error, as with key
    // lines.
    if (!(words >> e.world.x >> e.world.y) || (words >> rest) || !std::isfinite(e.world.x) || !std::isfinite(e.world.y)) {
      error = "line " + std::to_string(number) + ": expected two numbers x y after the action";
      return false;
    }
    out.push_back(e);
  }
  return true;
}

void Input::beginFrame(std::uint64_t frame, const std::function<Vec2(Vec2)>& worldToScreen) {
  pressed_ = released_ = false;
  // A capture lasts through the whole frame of its release. apply only notes the up, and the
  // capture is lifted here one frame later, so pointerReleasedThisFrame stays false for a press
  // the UI took.
  if (releaseEndsCapture_) {
    uiCaptured_ = false;
    releaseEndsCapture_ = false;
  }
  // Touches that ended last frame go; the rest are stationary until they move.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
  for (Touch& t : touches_) t.phase = TouchPhase::Stationary;

  // The test is <= and not ==, so an event whose frame number was skipped is applied late instead
  // of blocking those behind it.
  while (scriptNext_ < script_.size() && script_[scriptNext_].frame <= frame) {
    const auto& s = script_[scriptNext_++];
    // The index has already moved on, so events that fall due during playback are dropped, not
    // postponed.
    if (playback_) continue;  // a script is live input too
    if (s.isKey) {
      queuedKeys_.push_back(s.key);
      continue;
    }
    PointerEvent e;
    e.action = s.action;
    e.screen = worldToScreen ? worldToScreen(s.world) : s.world;
    e.source = PointerSource::Mouse;
    queued_.push_back(e);
  }
  for (const auto& e : queued_) apply(e);
  // The swap leaves the previous frame's events in queued_, hence the clear after it; without it
  // they would be applied again. The keys below work the same way.
  applied_.swap(queued_);
  queued_.clear();
  keys_.swap(queuedKeys_);
  queuedKeys_.clear();
}

void Input::apply(const PointerEvent& e) {
  seen_ = true;
  if (e.source == PointerSource::Touch) {
    auto it = std::find_if(touches_.begin(), touches_.end(), [&](const Touch& t) { return t.fingerId == e.fingerId; });
    if (e.action == PointerAction::Down) {
      if (it == touches_.end()) touches_.push_back({e.fingerId, TouchPhase::Began, e.screen});
      else *it = {e.fingerId, TouchPhase::Began, e.screen};
    } else if (it != touches_.end()) {
      it->position = e.screen;
      it->phase = e.action == PointerAction::Up ? TouchPhase::Ended : TouchPhase::Moved;
    }
    // Only the first finger drives the primary pointer.
    bool primary = !touches_.empty() && touches_.front().fingerId == e.fingerId;
    // An ended touch stays in touches_ until the next beginFrame. With fingers 1 and 2 down,
    // lifting 2 still finds two entries, so the next test returns and finger 1 keeps the pointer
    // held.
    if (!primary && e.action != PointerAction::Up) return;
    if (!primary && e.action == PointerAction::Up && held_ && touches_.size() > 1) return;
  }
  position_ = e.screen;
  switch (e.action) {
    case PointerAction::Down:
      // A down while already held is no new press. A down and up within one frame set both
      // pressed_ and released_, so a quick tap is not lost.
      if (!held_) pressed_ = true;
      held_ = true;
      uiCaptured_ = false;
      releaseEndsCapture_ = false;
      break;
    case PointerAction::Up:
      if (held_) released_ = true;
      held_ = false;
      if (uiCaptured_) releaseEndsCapture_ = true;  // the world never sees this release
      break;
    case PointerAction::Move: break;
  }
}

}  // namespace tarvolo
