// The in-level pages as the player sees them: each page drawn offscreen
// over the level (saved under the build folder for a look), with its panel
// in the middle and the level dimmed behind it.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/ScreensFixture.h"
#include "platform/render/Renderer.h"

namespace tarvolo {
namespace {

using testkit::ScreensFixture;

// One page to draw: how to open it, and how far its panel reaches sideways from the middle of a
// 1280-wide screen, which tells the test where to look for the panel's colour.
struct PageCase {
  const char* name;
  void (*open)(UIManager&, GameController&);
  int panelHalfWidth;
  int settleFrames = 40;  // the page's pop-in is over
};

std::ostream& operator<<(std::ostream& os, const PageCase& c) { return os << c.name; }

// The lambdas capture nothing, which lets them convert to the plain function pointer in PageCase;
// what they need arrives as arguments.
const PageCase kPages[] = {
    {"victory", [](UIManager& ui, GameController& gc) {
       ui.setStars(1);
       ui.setNinjasUsedStat(1);
       ui.setCoinsCollected();
       gc.showVictoryMenu();
     }, 410, 150},  // the star reveal too
    {"game-over", [](UIManager& ui, GameController&) {
       ui.blackBkDrop->setActive(true);
       ui.gameOverMenu->setActive(true);
       ui.gameOverTwoLifeOption->setActive(true);
       ui.skipLvAdOption->setActive(true);
       ui.playerGemsObj->setActive(true);
     }, 430},
    {"no-hearts", [](UIManager& ui, GameController&) {
       ui.blackBkDrop->setActive(true);
       ui.restrictPlay->setActive(true);
       ui.playerGemsObj->setActive(true);
     }, 450},
    {"lost-heart", [](UIManager&, GameController& gc) { gc.showMinusLifePage(); }, 320},
    {"pause", [](UIManager& ui, GameController&) { ui.PauseBtn_Onclick(); }, 400},
    {"shop-over-pause", [](UIManager& ui, GameController&) {
       ui.PauseBtn_Onclick();
       ui.openShop();
     }, 560},
    {"leave-warning", [](UIManager& ui, GameController& gc) {
       // With no ninja spent, MenuBtn_Onclick would leave for the map without asking, and there
       // would be no warning to draw.
       gc.ninjasUsed = 1;
       ui.PauseBtn_Onclick();
       ui.MenuBtn_Onclick();
     }, 350},
};

class PagePicture : public ScreensFixture, public ::testing::WithParamInterface<PageCase> {};

TEST_P(PagePicture, DrawsOverADimmedLevel) {
  const PageCase& page = GetParam();
  const std::string folder = std::string(TARVOLO_BUILD_DIR) + "/screens-pictures";
  std::filesystem::create_directories(folder);
  open(4, 1, 12, true);
  if (!engine) GTEST_SKIP() << "no offscreen renderer";
  engine->runFrames(30);
  engine->find("Main Camera")->sendMessage("LevelIntroCamera.skipIntroBtnPress");
  engine->runFrames(60);
  page.open(*ui, *gc);
  engine->runFrames(page.settleFrames);
  const std::string path = folder + "/" + page.name + ".png";
  ASSERT_TRUE(engine->renderer().saveScreenshot(path));
  testkit::Picture picture;
  std::string error;
  ASSERT_TRUE(testkit::readPng(path, picture, error)) << error;
  // Offsets are given for 1280 x 720 and scaled to the picture's size. For "victory" at that size,
  // y is 360 + 40 = 400 and x is 640 - (410 - 16) = 246, which is 16 pixels inside the panel's
  // left edge.
  const int y = picture.height / 2 + 40 * picture.height / 720;
  const int x = picture.width / 2 - (page.panelHalfWidth - 16) * picture.width / 1280;
  EXPECT_EQ(testkit::pixelMisses(picture, {{"panel", x, y, testkit::hex("#FFF4DC"), 0.08f}}), "");
  // The largest channel is compared, so a single bright channel is enough to fail the dimming.
  const Color behind = picture.at(picture.width / 2, picture.height - 30);
  EXPECT_LT(std::max({behind.r, behind.g, behind.b}), 0.45f) << "the level behind the page is dimmed";
}

INSTANTIATE_TEST_SUITE_P(InLevelPages, PagePicture, ::testing::ValuesIn(kPages),
                         [](const ::testing::TestParamInfo<PageCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name) {
                             // GoogleTest accepts only letters, digits and underscores in these
                             // names, so "game-over" becomes "game_over"; the picture file keeps
                             // the dash.
                             if (ch == '-') ch = '_';
                           }
                           return name;
                         });

}  // namespace
}  // namespace tarvolo
