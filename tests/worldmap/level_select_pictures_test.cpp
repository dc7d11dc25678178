// The level window, the no-hearts window, a window still to come, the daily
// calendar with its reward panel and the debug panel as the player sees them, on a
// 1280x720 screen and on a phone-shaped 1170x540 one: drawn offscreen (saved
// under the build folder for a look), the panel whole on the screen and
// clear of the top bar that is drawn above it (its close button too), the
// panel's colour inside it.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiLayout.h"
#include "platform/ui/UiSystem.h"
#include "progress/DailyRewardsInterface.h"
#include "worldmap/LevelSelectFixture.h"

namespace tarvolo {
namespace {

// The object's rectangle in screen pixels: left, top, right, bottom (y down).
struct ScreenBox {
  float left = 0, top = 0, right = 0, bottom = 0;
};

std::optional<ScreenBox> screenBoxOf(Engine& engine, GameObject& uiObject) {
  Canvas* canvas = uiObject.getComponentInParent<Canvas>();
  if (!canvas) return std::nullopt;
  const float w = static_cast<float>(engine.logicalWidth()), h = static_cast<float>(engine.logicalHeight());
  float scale = 1;
  const UiRect root = ui::canvasRect(*canvas, w, h, &scale);
  std::optional<ScreenBox> found;
  forEachUiObject(canvas->gameObject(), root, [&](GameObject& o, const UiRect& r) {
    if (&o == &uiObject) found = ScreenBox{r.x * scale, h - r.max().y * scale, r.max().x * scale, h - r.y * scale};
  });
  return found;
}

struct WindowCase {
  const char* name;
  const char* panel;  // below "LevelInfoCanvas"
  int hearts;
  void (*open)(LevelSelectUI&);
};

struct SizeCase {
  int width, height;
};

const WindowCase kWindows[] = {
    {"level", "LevelWindow/LevelDisplay", 3, [](LevelSelectUI& s) {
       s.levType = "RINGS";
       s.setAreaText(1);
       s.openLevelDetails(57, "Level 57", 2);
     }},
    {"no-hearts", "NoHearts/Panel", 0, [](LevelSelectUI& s) { s.openLevelDetails(6, "Level 6", 0); }},
    {"shop", "UiWindowShop/Panel", 3, [](LevelSelectUI& s) { s.openShopDetails(); }},
    {"shop-worlds", "UiWindowShop/Panel", 3, [](LevelSelectUI& s) {
       s.openShopDetails();
       s.engine().find("LevelInfoCanvas/UiWindowShop")->findComponent("BuyFromShop")->invokeOperation("showWorldsPage");
     }},
    {"shop-prompt", "VisitShopPrompt/Panel", 3, [](LevelSelectUI& s) { s.visitShopAlert->setActive(true); }},
    {"chest", "Chest Reward/Panel", 3, [](LevelSelectUI& s) { s.showLevelReward(2); }},
    {"settings", "SettingsWindow/Panel", 3, [](LevelSelectUI& s) { s.showSettings(); }},
    {"calendar", "CalendarWindow/Panel", 3, [](LevelSelectUI& s) {
       s.openDailyCalendar();
     }},
    {"calendar-reward", "CalendarWindow/Panel/RewardPanel", 3, [](LevelSelectUI& s) {
       s.openDailyCalendar();
       if (auto* calendar = s.engine().findObjectOfType<DailyRewardsInterface>()) calendar->claimPressed();
     }},
    {"travel", "TravelWindow/Panel", 3, [](LevelSelectUI& s) {
       s.openTravelDetails(2, true);
       s.clickLevelDestination("Mountain");  // too few coins: the price and the error box show
       s.displayCoinCost();
     }},
    {"news", "EventsWindow/Panel", 3, [](LevelSelectUI& s) { s.openEventDetails(); }},
    {"debug", "DebugOptions/Panel", 3, [](LevelSelectUI& s) {
       for (int press = 0; press < 10; ++press) s.showDebug();
     }},
};
const SizeCase kSizes[] = {{1280, 720}, {1170, 540}};

class LevelSelectPicture : public ::testing::TestWithParam<std::tuple<WindowCase, SizeCase>> {};

TEST_P(LevelSelectPicture, TheWindowIsWholeAndClearOfTheTopBar) {
  const auto& [window, size] = GetParam();
  auto engine = testkit::makeOffscreenEngine();
  if (!engine) GTEST_SKIP() << "no offscreen renderer";
  engine->setLogicalSize(size.width, size.height);
  engine->prefs().setInt(keys::FirstTimePlay, 1);
  engine->prefs().setInt(keys::PlayerLives, window.hearts);
  engine->prefs().setInt(keys::PlayerTotalGems, 12);
  ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
  engine->runFrames(3);
  auto* screen = engine->findObjectOfType<LevelSelectUI>();
  ASSERT_NE(screen, nullptr);
  screen->levelHeartsCounter->setNewSavedTime();
  engine->prefs().setInt(keys::PlayerLives, window.hearts);
  engine->runFrames(62);  // the curtain has opened; the top bar shows the hearts
  window.open(*screen);
  engine->runFrames(2);

  const std::string folder = std::string(TARVOLO_BUILD_DIR) + "/level-select-pictures";
  std::filesystem::create_directories(folder);
  const std::string path =
      folder + "/" + window.name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height) + ".png";
  ASSERT_TRUE(engine->renderer().saveScreenshot(path));
  testkit::Picture picture;
  std::string error;
  ASSERT_TRUE(testkit::readPng(path, picture, error)) << error;
  ASSERT_EQ(picture.width, size.width);

  Transform* panelTransform = screen->gameObject().transform().find(window.panel);
  ASSERT_NE(panelTransform, nullptr);
  auto panel = screenBoxOf(*engine, panelTransform->gameObject());
  ASSERT_TRUE(panel.has_value()) << "the window is shown";
  EXPECT_GE(panel->left, 0);
  EXPECT_LE(panel->right, size.width);
  EXPECT_LE(panel->bottom, size.height);
  // Every window has a way back, but the chest banner, which is left through its claim.
  Transform* closeTransform = panelTransform->find(std::string(window.name) == "chest" ? "Buttons/Claim" : "Close");
  ASSERT_NE(closeTransform, nullptr) << "the window has a way back";
  auto close = screenBoxOf(*engine, closeTransform->gameObject());
  ASSERT_TRUE(close.has_value()) << "the way back is shown";
  for (const char* part : {"Hearts", "Coins", "Gems"}) {
    auto bar = screenBoxOf(*engine, *engine->find(std::string("TopHud/") + part));
    ASSERT_TRUE(bar.has_value());
    for (const auto& [what, box] : {std::pair{"the window", *panel}, std::pair{"its close button", *close}}) {
      const bool besideIt = bar->right < box.left || bar->left > box.right;
      EXPECT_TRUE(besideIt || bar->bottom <= box.top) << part << " of the top bar covers " << what;
    }
  }
  const int x = static_cast<int>(panel->left + 20), y = static_cast<int>(panel->top + 40);
  EXPECT_EQ(testkit::pixelMisses(picture, {{"panel", x, y, testkit::hex("#FFF4DC"), 0.08f}}), "");
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LevelSelectPicture, ::testing::Combine(::testing::ValuesIn(kWindows), ::testing::ValuesIn(kSizes)),
    [](const ::testing::TestParamInfo<std::tuple<WindowCase, SizeCase>>& info) {
      std::string name = std::string(std::get<0>(info.param).name) + "_" +
                         std::to_string(std::get<1>(info.param).width) + "x" +
                         std::to_string(std::get<1>(info.param).height);
      for (char& ch : name) {
        if (ch == '-') ch = '_';
      }
      return name;
    });

}  // namespace
}  // namespace tarvolo
