/*
 * Launches the ninja with a simulated drag, then saves offscreen frames as PNGs and prints the
 * clock image's state beside each.
 */
#include <cmath>
#include <SDL.h>
#include "NinjaFixture.h"
#include "platform/Camera.h"
#include "platform/ui/Image.h"
#include "testkit/RenderTestkit.h"
namespace tarvolo {
TEST(ZzTmpDebug, Frames) {
  testkit::NinjaWorldOptions o; o.orthographicSize = 5; o.offscreen = true;
  auto w = testkit::makeNinjaWorld(o);
  ASSERT_TRUE(w.ninja);
  testkit::Pointer p(*w.engine);
  p.drag({-5,-2}, {-6.3f,-2.9f}, 12);
  for (int i = 0; i < 200; ++i) {
    w.step();
    // Frames 130, 135 and so on to 195: 14 pictures.
    if (i >= 130 && i % 5 == 0) {
      std::string path = "/tmp/ninjaprev/dbg" + std::to_string(i) + ".png";
      // Cleared first, so an older error is not printed for this screenshot.
      SDL_ClearError();
      w.engine->renderer().saveScreenshot(path);
      printf("sdl error: '%s'\n", SDL_GetError());
      printf("f%d clock %d fill %.3f\n", i, w.ninja->clockImage->gameObject().activeSelf(), w.ninja->clockImage->fillAmount);
    }
  }
}
}
