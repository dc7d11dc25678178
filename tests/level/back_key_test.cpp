// Escape and the phone's back button in a level: they pause an undecided
// level and close the page on top, each time as that page's own way back.
#include <gtest/gtest.h>

#include "level/ScreensFixture.h"

namespace tarvolo::back_key_test {

using testkit::ScreensFixture;

struct BackKeyInLevel : ScreensFixture {
  void press(Key key = Key::Escape) {
    engine->input().queueKey(key);
    engine->step(testkit::kFrame);
  }
  bool shown(const Ref<GameObject>& page) { return page && page->activeInHierarchy(); }
};

TEST_F(BackKeyInLevel, PausesThePlayAndResumesItAsThePageButtonsDo) {
  open(4);
  seconds(6);  // the opening is over, the ninja waits
  press();
  EXPECT_TRUE(ui->isPaused());
  EXPECT_TRUE(shown(ui->pauseMenu));
  EXPECT_EQ(engine->time().timeScale(), 0);
  press(Key::Back);  // the phone's back button closes it again
  EXPECT_FALSE(ui->isPaused());
  EXPECT_FALSE(shown(ui->pauseMenu));
  EXPECT_EQ(engine->time().timeScale(), 1);

  // After a ninja was spent, leaving asks first; back from the question stays.
  gc->UpdateLifeTotal();
  press();
  tap(child(ui->pauseMenu, "Map"));
  ASSERT_TRUE(shown(ui->returnToMapWarning));
  const int heartsBefore = hearts();
  press();
  EXPECT_FALSE(shown(ui->returnToMapWarning));
  EXPECT_FALSE(ui->isPaused());
  EXPECT_EQ(hearts(), heartsBefore) << "back never leaves at a price";
}

TEST_F(BackKeyInLevel, ClosesThePageOnTopFirstAndCannotPauseADecidedLevel) {
  open(4, 2, 0);
  seconds(6);
  gc->showDefeatMenu();
  ASSERT_TRUE(shown(ui->gameOverMenu));
  ui->openShop();  // the "+" by the hearts, over the defeat panel
  ASSERT_TRUE(shown(ui->shopScreen));

  press();
  EXPECT_FALSE(shown(ui->shopScreen)) << "the shop on top closes first";
  EXPECT_TRUE(shown(ui->gameOverMenu));
  EXPECT_FALSE(ui->isPaused()) << "a decided level does not pause";

  press();  // the defeat panel's close: the loss is taken
  EXPECT_FALSE(shown(ui->gameOverMenu));
  EXPECT_TRUE(shown(ui->minusOnigiriPage));
  EXPECT_FALSE(ui->isPaused());
}

TEST_F(BackKeyInLevel, AKeyWithNothingToCloseAndNoPauseButtonDoesNothing) {
  open(4);
  seconds(6);
  gc->setGameOver(true);
  ui->pauseBtn->setActive(false);  // as a decided level hides it
  const double before = engine->time().time();
  press();
  EXPECT_FALSE(ui->isPaused());
  EXPECT_GT(engine->time().time(), before);
}

}  // namespace tarvolo::back_key_test
