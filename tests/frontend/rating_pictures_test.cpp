// The rating page as the player sees it on a 1280x720 screen and on a
// phone-shaped 1170x540 one, in English and German: drawn offscreen (saved
// under the build folder for a look), its panel whole on the screen, its
// cross and its answers clear of the top bar's gem balance drawn above it.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/localisation/CsvLocalisation.h"
#include "platform/ui/Button.h"
#include "progress/SaveKeys.h"
#include "testkit/RenderTestkit.h"
#include "testkit/UiKit.h"

namespace tarvolo {
namespace {

struct PictureCase {
  const char* language;
  int width, height;
  bool ratingStep;  // after "Yes!"
};

std::ostream& operator<<(std::ostream& os, const PictureCase& c) {
  return os << c.language << "-" << c.width << "x" << c.height << (c.ratingStep ? "-rating" : "-question");
}

// A box on screen: left, top, right, bottom (y down).
struct Box {
  float left, top, right, bottom;
};

class RatingPicture : public ::testing::TestWithParam<PictureCase> {};

TEST_P(RatingPicture, ThePanelIsWholeAndClearOfTheTopBar) {
  const PictureCase& c = GetParam();
  EngineConfig config;
  config.renderer = makeSdlRenderer(false, c.width, c.height, {});
  if (!config.renderer) GTEST_SKIP() << "no offscreen renderer";
  config.logicalWidth = c.width;
  config.logicalHeight = c.height;
  ServiceSet services;
  services.localisation = std::make_unique<CsvLocalisation>(c.language);
  config.services = std::make_unique<Services>(std::move(services));
  auto engine = std::make_unique<Engine>(std::move(config));
  engine->setLogicalSize(c.width, c.height);
  engine->prefs().setInt(keys::CurrentLvl, 2);
  engine->prefs().setInt(keys::PlayerTotalGems, 12);
  engine->prefs().setInt(keys::RateMyGameTimer, 17);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(4);
  UIManager* ui = UIManager::Instance(*engine);
  ASSERT_NE(ui, nullptr);
  ui->nextLvToLoad();
  engine->runFrames(100);
  ASSERT_TRUE(ui->rateGamePage->activeInHierarchy());
  Transform* panel = ui->rateGamePage->transform().find("Panel");
  ASSERT_NE(panel, nullptr);
  if (c.ratingStep) {
    GameObject& yes = panel->find("Enjoying/Buttons/Yes")->gameObject();
    testkit::ScreenPointer(*engine).tap(*testkit::screenCenterOf(*engine, yes));
    engine->runFrames(2);
  }

  const std::string folder = std::string(TARVOLO_BUILD_DIR) + "/rating-pictures";
  std::filesystem::create_directories(folder);
  std::ostringstream name;
  name << c;
  ASSERT_TRUE(engine->renderer().saveScreenshot(folder + "/" + name.str() + ".png"));

  // Sizes in screen pixels: the canvas scale is the panel's drawn width over its 820 units.
  auto centre = testkit::screenCenterOf(*engine, panel->gameObject());
  ASSERT_TRUE(centre);
  GameObject& close = panel->find(c.ratingStep ? "Rating/Close" : "Enjoying/Close")->gameObject();
  auto closeCentre = testkit::screenCenterOf(*engine, close);
  ASSERT_TRUE(closeCentre);
  // The cross sits on the panel's top right corner: half the panel's size away from its centre.
  const float halfW = closeCentre->x - centre->x, halfH = centre->y - closeCentre->y;
  const Box box{centre->x - halfW, centre->y - halfH, centre->x + halfW, centre->y + halfH};
  EXPECT_GE(box.left, 0);
  EXPECT_LE(box.right, c.width);
  EXPECT_LE(box.bottom, c.height);
  const float k = halfW / 410.0f;  // screen pixels per canvas unit
  ASSERT_TRUE(testkit::screenCenterOf(*engine, *engine->find("TopHud/Gems"))) << "the gem balance shows";
  // The top bar reaches 86 units down; the cross (72 units) stays below it and on the screen.
  EXPECT_GT(closeCentre->y - 36 * k, 86 * k) << "the cross is clear of the top bar";
  EXPECT_LE(closeCentre->x + 36 * k, c.width);
}

INSTANTIATE_TEST_SUITE_P(Screens, RatingPicture,
                         ::testing::Values(PictureCase{"en", 1280, 720, false}, PictureCase{"en", 1170, 540, true},
                                           PictureCase{"de", 1280, 720, true}, PictureCase{"de", 1170, 540, false}));

}  // namespace
}  // namespace tarvolo
