// How the in-level pages lay out what they show: a row of buttons is centred
// for the buttons shown, and a page opened over another dims it and takes
// its presses.
#include <gtest/gtest.h>

#include <filesystem>

#include "level/ScreensFixture.h"
#include "platform/render/Renderer.h"

namespace tarvolo {
namespace {

using testkit::ScreensFixture;

struct PageLayout : ScreensFixture {
  // Screen x of the centre of each named part below the page.
  std::vector<float> centresX(const Ref<GameObject>& page, std::initializer_list<const char*> paths) {
    std::vector<float> xs;
    for (const char* path : paths) {
      auto at = testkit::screenCenterOf(*engine, child(page, path));
      EXPECT_TRUE(at.has_value()) << path << " is not on screen";
      xs.push_back(at ? at->x : -1.0f);
    }
    return xs;
  }
  float pageCentreX(const Ref<GameObject>& page) { return testkit::screenCenterOf(*engine, *page)->x; }
};

TEST_F(PageLayout, VictoryButtonsAreCentredWithOrWithoutNext) {
  for (int level : {4, 10}) {
    SCOPED_TRACE(level);
    open(level);
    gc->showVictoryMenu();
    engine->runFrames(60);
    const float mid = pageCentreX(ui->victoryMenu);
    if (level == 10) {
      ASSERT_FALSE(ui->actuallyGoNextLvBtn->activeSelf()) << "level 10 offers no direct next level";
      auto xs = centresX(ui->victoryMenu, {"Buttons/Map", "Buttons/Restart"});
      EXPECT_NEAR((xs[0] + xs[1]) / 2, mid, 1.0f) << "the two buttons sit either side of the middle";
      EXPECT_LT(xs[0], xs[1]);
    } else {
      auto xs = centresX(ui->victoryMenu, {"Buttons/Map", "Buttons/Restart", "Buttons/Next"});
      EXPECT_NEAR(xs[1], mid, 1.0f);
      EXPECT_NEAR(xs[1] - xs[0], xs[2] - xs[1], 1.0f) << "evenly spaced";
    }
  }
}

TEST_F(PageLayout, DefeatOffersAreCentredForTheOnesShown) {
  struct Case {
    int hearts;
    bool skipOffered;
  };
  for (Case c : {Case{2, false}, Case{1, true}}) {
    SCOPED_TRACE(c.hearts);
    open(4, c.hearts, 12);
    ui->blackBkDrop->setActive(true);
    ui->gameOverMenu->setActive(true);
    ui->gameOverTwoLifeOption->setActive(c.hearts == 1);
    ui->skipLvAdOption->setActive(c.skipOffered);
    engine->runFrames(30);
    const float mid = pageCentreX(ui->gameOverMenu);
    if (c.hearts == 1) {
      auto xs = centresX(ui->gameOverMenu, {"Offers/OneHeartOption", "Offers/TwoLifeOption"});
      EXPECT_NEAR((xs[0] + xs[1]) / 2, mid, 1.0f);
    } else {
      EXPECT_NEAR(centresX(ui->gameOverMenu, {"Offers/OneHeartOption"})[0], mid, 1.0f) << "one offer, in the middle";
    }
    if (c.skipOffered) {
      auto xs = centresX(ui->gameOverMenu, {"Videos/AdLifeOption", "Videos/SkipLvAdOption"});
      EXPECT_NEAR((xs[0] + xs[1]) / 2, mid, 1.0f);
    } else {
      EXPECT_NEAR(centresX(ui->gameOverMenu, {"Videos/AdLifeOption"})[0], mid, 1.0f);
    }
    // The layout does not stop the buttons working.
    tap(child(ui->gameOverMenu, "Offers/OneHeartOption"));
  }
}

TEST_F(PageLayout, TheShopOverTheDefeatPanelTakesItsPressesAndOffersOneWayBack) {
  open(4, 1, 0);
  ui->blackBkDrop->setActive(true);
  ui->gameOverMenu->setActive(true);
  ui->subGemsAndGiveLifeOne();  // too few gems: the shop opens over the panel
  engine->runFrames(10);
  ASSERT_TRUE(ui->shopScreen->activeSelf());
  ASSERT_TRUE(ui->gameOverMenu->activeSelf());

  // A press on the defeat panel's own close button reaches the shop's
  // backdrop, not the button.
  GameObject& behindClose = child(ui->gameOverMenu, "Close");
  auto at = testkit::screenCenterOf(*engine, behindClose);
  ASSERT_TRUE(at.has_value());
  const int before = behindClose.getComponent<Button>()->clickCount();
  testkit::ScreenPointer(*engine).tap(*at);
  EXPECT_EQ(behindClose.getComponent<Button>()->clickCount(), before);
  EXPECT_TRUE(ui->shopScreen->activeSelf());
  EXPECT_FALSE(ui->minusOnigiriPage->activeSelf());

  // Its way back closes the shop and leaves the defeat panel as it was.
  tap(child(ui->shopScreen, "Panel/Close"));
  EXPECT_FALSE(ui->shopScreen->activeSelf());
  EXPECT_TRUE(ui->gameOverMenu->activeSelf());
}

TEST_F(PageLayout, TheShopOverTheDefeatPanelDimsIt) {
  open(4, 1, 0, true);
  if (!engine) GTEST_SKIP() << "no offscreen renderer";
  engine->find("Main Camera")->sendMessage("LevelIntroCamera.skipIntroBtnPress");
  engine->runFrames(60);
  ui->blackBkDrop->setActive(true);
  ui->gameOverMenu->setActive(true);
  engine->runFrames(40);
  const std::string folder = std::string(TARVOLO_BUILD_DIR) + "/screens-pictures";
  std::filesystem::create_directories(folder);
  auto brightness = [&](const std::string& name) {
    const std::string path = folder + "/" + name + ".png";
    EXPECT_TRUE(engine->renderer().saveScreenshot(path));
    testkit::Picture picture;
    std::string error;
    EXPECT_TRUE(testkit::readPng(path, picture, error)) << error;
    // Left of both panels, on the level behind the defeat page's backdrop.
    const Color c = picture.at(40 * picture.width / 1280, picture.height / 2 + 150 * picture.height / 720);
    return std::max({c.r, c.g, c.b});
  };
  const float alone = brightness("defeat-alone");
  ui->openShop();
  engine->runFrames(10);
  const float covered = brightness("shop-over-defeat");
  // The shop's backdrop lets 40% of what is behind it through and adds at
  // most 0.06 of its own colour: the page behind is darkened once more.
  EXPECT_GT(alone, 0.05f) << "the level shows through the defeat page's backdrop";
  EXPECT_LT(covered, alone * 0.6f + 0.08f) << "the shop's backdrop dims the page behind it";
  EXPECT_LT(covered, alone);
}

}  // namespace
}  // namespace tarvolo
