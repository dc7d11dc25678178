// The overlays drawn offscreen over a level, as the player sees them: the
// backdrop dims the level, and the card, the close badge and the dialog's
// buttons are where and what colour they should be. The pictures are kept
// in the temporary folder for a look.
#include <gtest/gtest.h>

#include <filesystem>

#include "frontend/PlatformOverlays.h"
#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

using testkit::hex;

// What a see-through colour over `below` looks like.
Color over(Color below, Color above) {
  // Moves each channel from the lower colour towards the upper one by the upper one's alpha. Red
  // 7E (126) under 1B (27) with alpha E0 (224 of 255) gives 126 - 99 * 0.878, about 39. The result
  // is opaque, like a pixel read back from a picture.
  auto mix = [&](float b, float a) { return b + (a - b) * above.a; };
  return {mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), 1};
}

class OverlayPictures : public ::testing::Test {
 protected:
  // Builds the engine with a real offscreen renderer, loads a level for the overlays to cover and
  // starts the adverts.
  void SetUp() override {
    DesktopServicesConfig desktop;
    desktop.language = "en";
    desktop.statsPath = dir.file("stats.jsonl");
    EngineConfig config;
    config.services = makeDesktopServices(desktop);
    config.renderer = makeSdlRenderer(false, config.logicalWidth, config.logicalHeight, std::string());
    // Where the renderer cannot start, the tests are skipped instead of failed. Skipping here also
    // keeps the test body from running without an engine.
    if (!config.renderer) GTEST_SKIP() << "SDL's offscreen driver did not start";
    engine = std::make_unique<Engine>(std::move(config));
    std::string error;
    ASSERT_TRUE(engine->scenes().loadSceneNow("Sandbox", LoadSceneMode::Single, &error)) << error;
    engine->createObject("PlatformOverlays")->addComponent<PlatformOverlays>();
    engine->services().adverts().initialise("tarvolo", true);
    engine->step(testkit::kFrame);
  }

  // Saves the current frame as a PNG, reads it back and compares the listed points, each with its
  // own tolerance. An empty text from the comparison means that every point matched.
  void checkPicture(const std::string& name, const std::vector<testkit::ColorProbe>& probes) {
    const std::string png = (std::filesystem::temp_directory_path() / name).string();
    ASSERT_TRUE(engine->renderer().saveScreenshot(png));
    testkit::Picture pic;
    std::string error;
    ASSERT_TRUE(testkit::readPng(png, pic, error)) << error;
    // The probes are given in pixels of a picture 1280 wide, so at another width they would land
    // on the wrong parts.
    ASSERT_EQ(pic.width, 1280);
    EXPECT_EQ(testkit::pixelMisses(pic, probes), "") << name;
  }

  // Declared before the engine and therefore destroyed after it, so the folder with the statistics
  // file outlives the services that were given its path.
  testkit::TempDir dir;
  std::unique_ptr<Engine> engine;
};

TEST_F(OverlayPictures, TheHouseAdvertCoversTheLevel) {
  // No callback is passed, because only the drawn picture matters here.
  engine->services().adverts().show("rewardedVideo", nullptr);
  engine->runFrames(3, testkit::kFrame);
  checkPicture("tarvolo-house-advert.png",
               {
                   {"sky dimmed by the backdrop", 640, 20, over(hex("#7EC8F0"), hex("#1B1430E0")), 0.03f},
                   {"card", 300, 600, hex("#FFF4DC"), 0.03f},
                   {"close badge", 1010, 76, hex("#E84A5F"), 0.05f},
                   {"countdown pill", 505, 612, hex("#5B4A7A"), 0.05f},
                   {"ninja's suit in the picture", 672, 345, hex("#4257C9"), 0.08f},
               });
}

TEST_F(OverlayPictures, TheShareDialogCoversTheLevel) {
  SocialShare& share = engine->services().share();
  // Sharing is set up and logged in first, with a frame for the login to take effect, so that the
  // link below brings up the confirm dialog.
  share.initialise();
  share.logIn({}, nullptr);
  engine->step(testkit::kFrame);
  // Texts longer than the card holds: they are cut, not spilled over the edge.
  share.shareLink({"https://example.com/tarvolo", "Tarvolo! The best ninja game of the whole year",
                   "I just won three stars in Tarvolo, flinging my ninja through bamboo forests, over stone walls and "
                   "past every spike. Can you beat me?",
                   "https://example.com/art/a-very-long-promotional-picture-name.png"},
                  nullptr);
  engine->runFrames(3, testkit::kFrame);
  // The two points beside the title lie 355 pixels to either side of the middle, 640. If the long
  // title spilled out of its box, its letters could colour them.
  checkPicture("tarvolo-share-confirm.png",
               {
                   {"sky dimmed by the backdrop", 640, 40, over(hex("#7EC8F0"), hex("#1B1430C0")), 0.03f},
                   {"card", 300, 580, hex("#FFF4DC"), 0.03f},
                   {"card beside the cut title (left)", 285, 232, hex("#FFF4DC"), 0.03f},
                   {"card beside the cut title (right)", 995, 232, hex("#FFF4DC"), 0.03f},
                   {"picture strip", 855, 410, hex("#F1E2C2"), 0.04f},
                   {"cancel button", 385, 560, hex("#E84A5F"), 0.05f},
                   {"share button", 890, 560, hex("#4FCF5A"), 0.05f},
               });
}

}  // namespace
}  // namespace tarvolo
