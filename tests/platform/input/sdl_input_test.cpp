// SDL mouse and touch events to pointer events.
#include <gtest/gtest.h>

#include "platform/input/SdlInput.h"

namespace tarvolo::test {
namespace {

// Checks how single SDL mouse and finger events become pointer events in a logical area of 1280 by
// 720. Small builders zero an event and fill in just the fields a case needs, and a PointerMapping
// takes window positions to logical ones. translateSdlPointerEvent gives an empty result for
// events it ignores. The last test also uses feedSdlPointerEvent, to see that an accepted event
// reaches Input at the next beginFrame.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
  SDL_Event e{};
  e.type = type;
  e.button.x = x;
  e.button.y = y;
  e.button.button = button;
  e.button.which = which;
  return e;
}

SDL_Event mouseMotion(int x, int y, Uint32 which = 0) {
  SDL_Event e{};
  e.type = SDL_MOUSEMOTION;
  e.motion.x = x;
  e.motion.y = y;
  e.motion.which = which;
  return e;
}

SDL_Event finger(Uint32 type, float x, float y, SDL_FingerID id = 3, SDL_TouchID device = 1) {
  SDL_Event e{};
  e.type = type;
  e.tfinger.x = x;
  e.tfinger.y = y;
  e.tfinger.fingerId = id;
  e.tfinger.touchId = device;
  return e;
}

TEST(SdlInput, FitLetterboxesTheLogicalArea) {
  // A square window shows the 16:9 area with bars above and below.
  PointerMapping m = PointerMapping::fit(1000, 1000, 1280, 720);
  // At full width the height is 1000 * 720 / 1280 = 562.5. The rest is shared by the two bars:
  // (1000 - 562.5) / 2 = 218.75.
  EXPECT_FLOAT_EQ(m.viewportSize.x, 1000);
  EXPECT_FLOAT_EQ(m.viewportSize.y, 562.5f);
  EXPECT_FLOAT_EQ(m.viewportOrigin.y, 218.75f);
  Vec2 centre = m.toLogical({500, 500});
  EXPECT_FLOAT_EQ(centre.x, 640);
  EXPECT_FLOAT_EQ(centre.y, 360);
  // The logical origin is the corner of the viewport, not of the window, so the bar has to be
  // subtracted before scaling.
  Vec2 corner = m.toLogical({0, 218.75f});
  EXPECT_FLOAT_EQ(corner.x, 0);
  EXPECT_FLOAT_EQ(corner.y, 0);
  // A high-DPI sized window of the same shape scales evenly.
  Vec2 p = PointerMapping::fit(2560, 1440, 1280, 720).toLogical({2560, 1440});
  EXPECT_EQ(p, (Vec2{1280, 720}));
}

TEST(SdlInput, MouseEventsBecomePointerEvents) {
  PointerMapping m = PointerMapping::fit(1920, 1080, 1280, 720);
  auto down = translateSdlPointerEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 960, 540), m);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->action, PointerAction::Down);
  EXPECT_EQ(down->source, PointerSource::Mouse);
  // The window is 1.5 times the logical size, so (960, 540) becomes (640, 360).
  EXPECT_EQ(down->screen, (Vec2{640, 360}));
  auto move = translateSdlPointerEvent(mouseMotion(0, 0), m);
  ASSERT_TRUE(move);
  EXPECT_EQ(move->action, PointerAction::Move);
  EXPECT_EQ(move->screen, (Vec2{0, 0}));
  auto up = translateSdlPointerEvent(mouseButton(SDL_MOUSEBUTTONUP, 1920, 1080), m);
  ASSERT_TRUE(up);
  EXPECT_EQ(up->action, PointerAction::Up);
  EXPECT_EQ(up->screen, (Vec2{1280, 720}));
}

TEST(SdlInput, TouchEventsAreNormalisedOverTheWindow) {
  PointerMapping m = PointerMapping::identity(1280, 720);
  auto down = translateSdlPointerEvent(finger(SDL_FINGERDOWN, 0.25f, 0.5f, 7), m);
  ASSERT_TRUE(down);
  EXPECT_EQ(down->source, PointerSource::Touch);
  EXPECT_EQ(down->fingerId, 7);
  // SDL gives finger positions as fractions of the window: 0.25 * 1280 = 320 and 0.5 * 720 = 360.
  EXPECT_EQ(down->screen, (Vec2{320, 360}));
  EXPECT_EQ(translateSdlPointerEvent(finger(SDL_FINGERMOTION, 0.5f, 0.5f), m)->action, PointerAction::Move);
  EXPECT_EQ(translateSdlPointerEvent(finger(SDL_FINGERUP, 0.5f, 0.5f), m)->action, PointerAction::Up);
}

TEST(SdlInput, SyntheticAndOtherEventsAreIgnored) {
  PointerMapping m = PointerMapping::identity(1280, 720);
  // SDL can make mouse events from touches and touches from mouse events. If both kinds were
  // accepted, one press could arrive twice, once from each source.
  EXPECT_FALSE(translateSdlPointerEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID), m))
      << "mouse made from a touch";
  EXPECT_FALSE(translateSdlPointerEvent(mouseMotion(10, 10, SDL_TOUCH_MOUSEID), m));
  EXPECT_FALSE(translateSdlPointerEvent(finger(SDL_FINGERDOWN, 0.5f, 0.5f, 0, SDL_MOUSE_TOUCHID), m)) << "touch made from the mouse";
  EXPECT_FALSE(translateSdlPointerEvent(mouseButton(SDL_MOUSEBUTTONDOWN, 10, 10, SDL_BUTTON_RIGHT), m));
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  Input input;
  // The result tells whether the event was taken as pointer input, so a caller can tell a key
  // press from a handled event.
  EXPECT_FALSE(feedSdlPointerEvent(input, key, m));
  EXPECT_TRUE(feedSdlPointerEvent(input, mouseButton(SDL_MOUSEBUTTONDOWN, 100, 200), m));
  input.beginFrame(1, nullptr);
  EXPECT_TRUE(input.pointerPressedThisFrame());
  EXPECT_EQ(input.pointerPosition(), (Vec2{100, 200}));
}

}  // namespace
}  // namespace tarvolo::test
