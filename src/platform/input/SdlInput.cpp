/*
 * Translates SDL events into the engine's pointer and key events and queues them in Input. Each
 * feed function calls its translate function, queues the result if there is one and reports
 * whether there was; the translators themselves change no state. Mouse and touch positions both go
 * through PointerMapping::toLogical, so the mapping must match the current window.
 */
#include "platform/input/SdlInput.h"

#include <algorithm>

namespace tarvolo {

PointerMapping PointerMapping::identity(int logicalWidth, int logicalHeight) {
  Vec2 size{static_cast<float>(logicalWidth), static_cast<float>(logicalHeight)};
  // With the viewport equal to the logical size and its origin at zero, toLogical returns points
  // unchanged.
  return {size, {0, 0}, size, size};
}

PointerMapping PointerMapping::fit(int windowWidth, int windowHeight, int logicalWidth, int logicalHeight) {
  PointerMapping m;
  // At least 1 each: a zero logical size would divide by zero below, and a zero window would give
  // an empty viewport.
  m.windowSize = {static_cast<float>(std::max(1, windowWidth)), static_cast<float>(std::max(1, windowHeight))};
  m.logicalSize = {static_cast<float>(std::max(1, logicalWidth)), static_cast<float>(std::max(1, logicalHeight))};
  // The smaller ratio lets the whole logical area fit, and the space left over is split into two
  // equal bars. A 1000 by 1000 window for 1280 by 720 gives scale 0.78125, a viewport of 1000 by
  // 562.5 and origin (0, 218.75); toLogical then maps (500, 500) to (640, 360).
  float scale = std::min(m.windowSize.x / m.logicalSize.x, m.windowSize.y / m.logicalSize.y);
  m.viewportSize = m.logicalSize * scale;
  m.viewportOrigin = (m.windowSize - m.viewportSize) * 0.5f;
  return m;
}

Vec2 PointerMapping::toLogical(Vec2 p) const {
  float sx = viewportSize.x > 0 ? logicalSize.x / viewportSize.x : 1;
  float sy = viewportSize.y > 0 ? logicalSize.y / viewportSize.y : 1;
  return {(p.x - viewportOrigin.x) * sx, (p.y - viewportOrigin.y) * sy};
}

std::optional<PointerEvent> translateSdlPointerEvent(const SDL_Event& event, const PointerMapping& mapping) {
  PointerEvent out;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      out.action = event.type == SDL_MOUSEBUTTONDOWN ? PointerAction::Down : PointerAction::Up;
      out.screen = mapping.toLogical({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
      out.source = PointerSource::Mouse;
      return out;
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return std::nullopt;
      out.action = PointerAction::Move;
      out.screen = mapping.toLogical({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
      out.source = PointerSource::Mouse;
      return out;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) return std::nullopt;
      out.action = event.type == SDL_FINGERDOWN ? PointerAction::Down
                   : event.type == SDL_FINGERUP ? PointerAction::Up
                                                : PointerAction::Move;
      // Touches come normalised to 0..1 over the same space as the mouse.
      out.screen = mapping.toLogical({event.tfinger.x * mapping.windowSize.x, event.tfinger.y * mapping.windowSize.y});
      out.source = PointerSource::Touch;
      // SDL's finger ids are 64 bits wide. The mask keeps the low 31, which fit an int and are
      // never negative, and a finger's down, moves and up still share one id for Input::apply to
      // match.
      out.fingerId = static_cast<int>(event.tfinger.fingerId & 0x7fffffff);
      return out;
    default: return std::nullopt;
  }
}

bool feedSdlPointerEvent(Input& input, const SDL_Event& event, const PointerMapping& mapping) {
  auto e = translateSdlPointerEvent(event, mapping);
  if (e) input.queue(*e);
  return e.has_value();
}

void disableSyntheticPointerEvents() {
  // Hints are only requests to SDL, so translateSdlPointerEvent also filters by device id.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
}

}  // namespace tarvolo

namespace tarvolo {

std::optional<Key> translateSdlKeyEvent(const SDL_Event& event) {
  // The type is tested first because SDL_Event is a union: its key member means something only for
  // key events.
  if (event.type != SDL_KEYDOWN || event.key.repeat != 0) return std::nullopt;
  switch (event.key.keysym.sym) {
    case SDLK_ESCAPE: return Key::Escape;
    case SDLK_AC_BACK: return Key::Back;
    case SDLK_SPACE: return Key::Space;
    default: return std::nullopt;
  }
}

bool feedSdlKeyEvent(Input& input, const SDL_Event& event) {
  auto key = translateSdlKeyEvent(event);
  if (key) input.queueKey(*key);
  return key.has_value();
}

void trapPhoneBackButton() { SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1"); }

}  // namespace tarvolo
