#pragma once
// The presses and releases that the level's pieces and the ninja act on: not
// one that belongs to a UI control (Input keeps those from the world) and
// none while the game stands still (paused, or a hit-stop), so pressing pause
// in flight never fires a barrel or drops the ninja off a platform.
#include "platform/Component.h"
#include "platform/Time.h"
#include "platform/input/Input.h"

namespace tarvolo {

inline bool playPointerPressed(const Component& c) {
  return c.time().timeScale() > 0 && c.input().pointerPressedThisFrame();
}
inline bool playPointerReleased(const Component& c) {
  return c.time().timeScale() > 0 && c.input().pointerReleasedThisFrame();
}
inline bool playPointerHeld(const Component& c) { return c.input().pointerHeld(); }

}  // namespace tarvolo
