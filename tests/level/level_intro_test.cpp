// Opening a level as a player does: the mission card, the camera pan from the
// far end, and the skip button.
#include <gtest/gtest.h>

#include "level/GameController.h"
#include "level/LevelIntroCamera.h"
#include "platform/Camera.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Opens the Main scene in a headless engine for a chosen level and kind of player, then steps
// frames to follow the opening from the mission card through the camera pan. Both tests start with
// open(), which writes the preferences before the scene loads and leaves the camera's intro
// component in the shared intro pointer. From then on they read the progress flags from intro and
// the position from cameraX(), so the pan is checked along x alone.
struct LevelOpening : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  LevelIntroCamera* intro = nullptr;

  void open(int level, bool returningPlayer) {
    // Three stars on level 1 mark the player as a returning one; they are stored ahead of the
    // scene load so the opening can find them from its first frame.
    if (returningPlayer) engine->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
    engine->prefs().setInt(keys::CurrentLvl, level);
    ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
    engine->runFrames(3);
    ASSERT_NE(GameController::Instance(*engine), nullptr);
    ASSERT_TRUE(GameController::Instance(*engine)->levelReady());
    intro = engine->mainCamera()->gameObject().getComponent<LevelIntroCamera>();
    ASSERT_NE(intro, nullptr);
  }
  float cameraX() { return engine->mainCamera()->transform().position().x; }
};

TEST_F(LevelOpening, MissionCardThenPanFromTheFarEnd) {
  open(1, false);
  GameObject* card = engine->find("UI/Canvas/MissionCard");
  ASSERT_NE(card, nullptr);
  GameObject* score = engine->find("UI/Canvas/MissionCard/ReachTheScore");
  ASSERT_NE(score, nullptr);
  EXPECT_EQ(score->getComponentInChildren<Text>()->text, "Mission : 1<br>Get The Score!<br><color=#FFBB00> 500</color>");
  EXPECT_EQ(engine->find("UI/Canvas/SkipIntro"), nullptr) << "a first-time player sees the whole opening";
  EXPECT_FLOAT_EQ(cameraX(), 14) << "the pan starts at the level's camera limit";

  engine->runFrames(60 * 4);  // the card's four seconds
  EXPECT_TRUE(intro->UiIntroCompleted);
  EXPECT_FALSE(intro->openingCameraPanComplete);
  // 90 frames are 1.5 seconds, which takes the camera from 14 to 7; at an even 14/180 per frame
  // the leeway of 0.5 is about six frames.
  engine->runFrames(90);
  EXPECT_NEAR(cameraX(), 7, 0.5) << "halfway through the three-second pan";
  // 90 + 95 = 185 frames, five more than the 180 of the pan, so its end has been handled by now.
  engine->runFrames(95);
  EXPECT_TRUE(intro->openingCameraPanComplete);
  EXPECT_FALSE(intro->enabled());
  engine->runFrames(30);
  EXPECT_FALSE(card->activeSelf()) << "the card went away when the pan began";
}

TEST_F(LevelOpening, SkipJumpsToTheStartAndFreesTheNinjaNextFrame) {
  open(2, true);
  engine->runFrames(10);
  ASSERT_NE(engine->find("UI/Canvas/SkipIntro"), nullptr);
  // The skip button: 24 px in from the bottom right, 200 x 80.
  testkit::ScreenPointer(*engine).tap({1280 - 24 - 100, 720 - 24 - 40});
  EXPECT_TRUE(intro->UiIntroCompleted);
  EXPECT_NEAR(cameraX(), 0, 1e-4) << "the camera is at the end point of the pan";
  engine->step(testkit::kFrame);
  EXPECT_TRUE(intro->openingCameraPanComplete);
  EXPECT_EQ(engine->find("UI/Canvas/SkipIntro"), nullptr);
  EXPECT_EQ(engine->find("UI/Canvas/MissionCard"), nullptr);
}

}  // namespace
}  // namespace tarvolo
