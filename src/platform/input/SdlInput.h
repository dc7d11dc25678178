#pragma once
// SDL mouse and touch events to the engine's pointer events, and the keys
// the game acts on to its key presses.
//
// The window's event pump calls, for every SDL event:
//     feedSdlPointerEvent(engine.input(), event, mapping);
// with the mapping from the coordinates SDL reports to logical pixels:
//   - PointerMapping::identity(logicalW, logicalH) when the SDL renderer has
//     a logical size set (SDL then reports mouse positions in logical pixels
//     and touches normalised to the logical area itself);
//   - PointerMapping::fit(windowW, windowH, logicalW, logicalH) otherwise,
//     with the window size from SDL_GetWindowSize, for a logical area fitted
//     and centred in the window (letterboxed); rebuild it on resize.
// SDL's synthetic mouse-from-touch and touch-from-mouse events are skipped,
// so one finger never arrives twice; disableSyntheticPointerEvents() also
// asks SDL not to make them (call it before SDL_Init).
#include <SDL.h>

#include <optional>

#include "platform/Math.h"
#include "platform/input/Input.h"

namespace tarvolo {

struct PointerMapping {
  Vec2 windowSize{1280, 720};     // the space SDL reports mouse positions in
  Vec2 viewportOrigin{0, 0};      // top left of the logical area in that space
  Vec2 viewportSize{1280, 720};   // size of the logical area in that space
  Vec2 logicalSize{1280, 720};

  static PointerMapping identity(int logicalWidth, int logicalHeight);
  static PointerMapping fit(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight);
  // A point in SDL's mouse space to logical pixels (may fall outside the
  // logical area, on the letterbox bars).
  Vec2 toLogical(Vec2 windowPoint) const;
};

// The pointer event for an SDL event; nothing for other events, buttons
// other than the left one and SDL's synthetic events.
std::optional<PointerEvent> translateSdlPointerEvent(const SDL_Event& event, const PointerMapping& mapping);

// Queues the event's pointer event, if it has one; true when it had.
bool feedSdlPointerEvent(Input& input, const SDL_Event& event, const PointerMapping& mapping);

void disableSyntheticPointerEvents();

// The key press of an SDL key event: Escape, or the phone's back button
// (SDLK_AC_BACK); nothing for other keys, releases and key repeats.
std::optional<Key> translateSdlKeyEvent(const SDL_Event& event);
// Queues the event's key press, if it has one; true when it had.
bool feedSdlKeyEvent(Input& input, const SDL_Event& event);
// Asks SDL to hand the phone's back button to the game instead of closing
// the app (call it before SDL_Init).
void trapPhoneBackButton();

}  // namespace tarvolo
