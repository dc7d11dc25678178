// The abilities page as the player sees it, in every language of the
// translation tables, on a 1280x720 screen and on a phone-shaped 1170x540
// one: drawn offscreen (saved under the build folder for a look), every
// label inside its box (shrunk to fit where it must), the panel whole on the
// screen and clear of the top bar, with an ability's details, the error
// panel and the reward screen in view.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/Engine.h"
#include "platform/render/Renderer.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/localisation/CsvLocalisation.h"
#include "platform/text/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"
#include "progress/SaveKeys.h"
#include "progress/SkillIndividual.h"
#include "progress/SkillsMaster.h"
#include "testkit/LabelFit.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"
#include "worldmap/LevelSelectUI.h"

namespace tarvolo {
namespace {

struct Shape {
  const char* language;
  int width, height;
};

std::ostream& operator<<(std::ostream& os, const Shape& s) { return os << s.language << s.width << "x" << s.height; }

// Left, top, right, bottom in screen pixels (y down).
struct Box {
  float left = 0, top = 0, right = 0, bottom = 0;
};

std::optional<Box> boxOf(Engine& engine, GameObject& o) {
  Canvas* canvas = o.getComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  const float w = static_cast<float>(engine.logicalWidth()), h = static_cast<float>(engine.logicalHeight());
  float scale = 1;
  const UiRect root = ui::canvasRect(*canvas, w, h, &scale);
  std::optional<Box> found;
  forEachUiObject(canvas->gameObject(), root, [&](GameObject& g, const UiRect& r) {
    if (&g == &o) found = Box{r.x * scale, h - r.max().y * scale, r.max().x * scale, h - r.y * scale};
  });
  return found;
}

class AbilitiesPagePicture : public ::testing::TestWithParam<Shape> {};

TEST_P(AbilitiesPagePicture, EveryLabelFitsAndThePanelIsWholeAndClearOfTheTopBar) {
  const Shape& shape = GetParam();
  EngineConfig config;
  config.prefs = makeMemoryPreferenceStore();
  config.renderer = makeSdlRenderer(false, config.logicalWidth, config.logicalHeight, {});
  if (!config.renderer) GTEST_SKIP() << "no offscreen renderer";
  ServiceSet services;
  services.localisation = std::make_unique<CsvLocalisation>(shape.language);
  config.services = std::make_unique<Services>(std::move(services));
  auto engine = std::make_unique<Engine>(std::move(config));
  engine->setLogicalSize(shape.width, shape.height);
  PreferenceStore& prefs = engine->prefs();
  prefs.setInt(keys::FirstTimePlay, 1);
  prefs.setInt(keys::PlayerLives, 3);
  prefs.setInt(keys::PlayerTotalGems, 40);
  prefs.setInt(keys::NinjaSkillPoints, 2);
  prefs.setInt(keys::NinjaRank, 4);
  prefs.setInt(keys::SkillsTutorialP1, 1);
  prefs.setInt("basicDblJump", 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
  engine->runFrames(65);  // the curtain has opened
  auto* screen = engine->findObjectOfType<LevelSelectUI>();
  ASSERT_NE(screen, nullptr);
  screen->openAbilityPage();
  engine->runFrames(2);
  auto* page = engine->findObjectOfType<SkillsMaster>();
  ASSERT_NE(page, nullptr);
  page->basicNinjaSkills[1]->clickThisSkill();  // the triple jump: a price and the learn button
  engine->runFrames(2);

  const std::string folder = std::string(TARVOLO_BUILD_DIR) + "/abilities-pictures";
  std::filesystem::create_directories(folder);
  const std::string name = std::string(shape.language) + "-" + std::to_string(shape.width) + "x" +
                           std::to_string(shape.height);
  ASSERT_TRUE(engine->renderer().saveScreenshot(folder + "/page-" + name + ".png"));
  int checked = 0;
  const auto onPage = [&](const GameObject& label) { return label.transform().isChildOf(page->transform()); };
  ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, onPage));
  EXPECT_GE(checked, 12) << "the page's labels were measured";
  EXPECT_NE(page->ninjaTitle->getText(), "") << "the title is written";

  GameObject& panel = page->transform().find("Panel")->gameObject();
  auto box = boxOf(*engine, panel);
  ASSERT_TRUE(box.has_value());
  EXPECT_GE(box->left, 0);
  EXPECT_LE(box->right, shape.width);
  EXPECT_LE(box->bottom, shape.height);
  for (const char* part : {"Hearts", "Coins", "Gems"}) {
    auto bar = boxOf(*engine, *engine->find(std::string("TopHud/") + part));
    ASSERT_TRUE(bar.has_value());
    const bool beside = bar->right < box->left || bar->left > box->right;
    EXPECT_TRUE(beside || bar->bottom <= box->top) << part << " of the top bar covers the page";
  }

  // The overlays over the page: the reward screen of a new ninja and an error.
  page->selectSamNinja();
  page->unlockNewNinja();
  engine->runFrames(2);
  ASSERT_TRUE(page->unlockNinjaRewardScreen->activeInHierarchy());
  ASSERT_TRUE(engine->renderer().saveScreenshot(folder + "/reward-" + name + ".png"));
  ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, onPage));
  page->closeNinjaReward();
  page->showErrorMessage("Not Enough Skill Points");
  engine->runFrames(2);
  ASSERT_TRUE(engine->renderer().saveScreenshot(folder + "/error-" + name + ".png"));
  ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, onPage));
}

INSTANTIATE_TEST_SUITE_P(Languages, AbilitiesPagePicture,
                         ::testing::Values(Shape{"en", 1280, 720}, Shape{"en", 1170, 540}, Shape{"de", 1280, 720},
                                           Shape{"de", 1170, 540}, Shape{"fr", 1170, 540}, Shape{"es", 1170, 540}),
                         [](const auto& info) {
                           return std::string(info.param.language) + "_" + std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace tarvolo
