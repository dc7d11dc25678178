// Tricks and combos: one score per object per combo, the multiplier, the
// popups, the level clock and the score objective.
#include <gtest/gtest.h>

#include "level/EndExplosionEffect.h"
#include "level/LevelResultKit.h"
#include "level/ScoreTravelUp.h"
#include "platform/Time.h"

namespace tarvolo {
namespace {

using testkit::LevelResultOptions;
using testkit::LevelResultWorld;

// Feeds tricks to a GameController in a small test world and reads the outcome from its fields and
// from the UI texts. A trick enters through ActivateScoreObj, which adds its scaled points to the
// open combo; calcTotalAndClearHitID_List then ends the flight, multiplies the combo by its number
// of tricks and adds it to the level total. In a score level, finalComboScore or
// getPreviousComboTotal follows and sets off the check that can win the level. The remaining tests
// step time to cover the popups, the clock, the level load and the explosion's removal.
const Vec2 kHero{2, 1};

TEST(Scoring, AnObjectScoresOncePerComboAndAgainInTheNext) {
  LevelResultWorld w;
  ASSERT_TRUE(w.gc && w.ui);
  GameController& gc = *w.gc;
  gc.ActivateScoreObj(100, kHero, 41, "Box Tap");
  // Carries the same id, 41, as the call before, so it adds neither points nor a trick and the
  // multiplier stays at x1.
  gc.ActivateScoreObj(100, kHero, 41, "Box Tap");
  EXPECT_EQ(gc.scoreComboTotal, 100) << "the same box hit twice in one flight scores once";
  EXPECT_EQ(w.text(w.ui->scoreMult), "x1");
  gc.calcTotalAndClearHitID_List();
  EXPECT_EQ(gc.scoreTotalThisLevel, 100);
  // Emptying the list of ids is what lets box 41 score again in the next flight.
  EXPECT_TRUE(gc.hitObjectIDs.empty());

  gc.ActivateScoreObj(100, kHero, 41, "Box Tap");
  EXPECT_EQ(gc.scoreComboTotal, 100) << "the next flight scores it again";
  gc.calcTotalAndClearHitID_List();
  EXPECT_EQ(gc.scoreTotalThisLevel, 200);
  EXPECT_EQ(w.text(gc.currentScoreText), "Score: 200");
}

TEST(Scoring, TheMultiplierScalesEachTrickAndTheComboCountsTheTricks) {
  LevelResultWorld w;
  ASSERT_TRUE(w.gc && w.ui);
  GameController& gc = *w.gc;
  gc.scoreMultiplier = 1.0f + 0.1f + 0.1f;  // two abilities, as they add it up
  gc.ActivateScoreObj(100, kHero, 1, "Wood Tap");
  gc.ActivateScoreObj(200, kHero, 2, "Spinner");
  gc.ActivateScoreObj(100, kHero, 3, "Ground Slap");
  // At a multiplier of 1.2 the tricks add 120 + 240 + 120 = 480; the number of tricks is not
  // applied until the combo closes.
  EXPECT_EQ(gc.scoreComboTotal, 480);
  EXPECT_EQ(w.text(w.ui->trickName), "Ground Slap");
  EXPECT_EQ(w.text(w.ui->scoreTotal), "480");
  EXPECT_EQ(w.text(w.ui->scoreMult), "x3");
  EXPECT_TRUE(w.shown(w.ui->comboTxtHolder));
  ASSERT_EQ(w.popups.size(), 3u);
  EXPECT_EQ(w.popups[0]->getComponent<Text>()->getText(), "120");
  EXPECT_EQ(w.popups[1]->getComponent<Text>()->getText(), "240");

  gc.calcTotalAndClearHitID_List();
  // Closing multiplies by the three tricks: 480 * 3 = 1440. The level total is the same because
  // this is the first combo.
  EXPECT_EQ(gc.previousComboTotal, 1440);
  EXPECT_EQ(gc.scoreTotalThisLevel, 1440);
  EXPECT_EQ(gc.highestCombo, 3);
  EXPECT_EQ(w.text(w.ui->totalScoreTxt), "1440");
  EXPECT_EQ(w.text(w.ui->maxComboTxt), "3x");
  EXPECT_EQ(gc.scoreComboTotal, 0);

  // A shorter combo later leaves the best combo as it was.
  gc.ActivateScoreObj(100, kHero, 4, "Wood Tap");
  gc.calcTotalAndClearHitID_List();
  EXPECT_EQ(gc.highestCombo, 3);
}

TEST(Scoring, PointsShowInTheirShortestForm) {
  // Adding up steps of 0.1f leaves a product slightly off the whole number, and that difference
  // must not be printed, while a real fraction such as 12.5 keeps its decimal.
  EXPECT_EQ(GameController::formatPoints(1.2f * 100), "120");
  EXPECT_EQ(GameController::formatPoints(1440), "1440");
  EXPECT_EQ(GameController::formatPoints(12.5f), "12.5");
  EXPECT_EQ(GameController::formatPoints((1.0f + 0.1f + 0.1f + 0.1f) * 100), "130");
}

TEST(Scoring, FractionsOfAPointAreDroppedButFloatNoiseIsNot) {
  LevelResultWorld w;
  ASSERT_TRUE(w.gc);
  w.gc->scoreMultiplier = 1.0f + 0.1f + 0.1f + 0.1f;  // 1.2999999 as a float
  w.gc->ActivateScoreObj(100, kHero, 1, "Wood Tap");
  EXPECT_EQ(w.gc->scoreComboTotal, 130);
  // 1.25 is exact in a float, so 12.5 is a true fraction and not noise: it is cut to 12, and 130 +
  // 12 = 142.
  w.gc->scoreMultiplier = 1.25f;
  w.gc->ActivateScoreObj(10, kHero, 2, "Wood Tap");
  EXPECT_EQ(w.gc->scoreComboTotal, 142) << "12.5 adds 12";
}

TEST(Scoring, PointsCountWhenThePopupsRunOut) {
  LevelResultWorld w({.popups = 2});
  ASSERT_TRUE(w.gc);
  ASSERT_EQ(w.popups.size(), 2u);
  w.gc->ActivateScoreObj(100, kHero, 1, "Wood Tap");
  GameObject* first = w.popups[0];
  EXPECT_TRUE(first->activeSelf());
  EXPECT_NEAR(first->transform().position().y, kHero.y + 1, 1e-5) << "shown one unit above the ninja";
  EXPECT_NEAR(first->transform().position().x, kHero.x, 1e-5);
  w.gc->ActivateScoreObj(200, kHero + Vec2{3, 0}, 2, "Spinner");
  // No time has been stepped since the first trick, so both popups are still in use when this one
  // asks.
  w.gc->ActivateScoreObj(300, kHero, 3, "BOOM");
  EXPECT_TRUE(w.popups[1]->activeSelf());
  EXPECT_EQ(w.popups[1]->getComponent<Text>()->getText(), "200") << "the third trick finds no free popup";
  EXPECT_EQ(w.gc->scoreComboTotal, 600) << "but its points count";

  // The popup floats up evenly by its height over its duration.
  auto* rise = first->getComponent<ScoreTravelUp>();
  ASSERT_NE(rise, nullptr);
  w.stepSeconds(rise->duration / 2);
  // The height gained in one frame. Half the duration need not be a whole number of frames, so the
  // position may be off by up to this much.
  const float perFrame = rise->floatHeight / rise->duration * testkit::kFrame;
  EXPECT_NEAR(first->transform().position().y, kHero.y + 1 + rise->floatHeight / 2, perFrame + 1e-4);
  EXPECT_NEAR(first->transform().position().x, kHero.x, 1e-4);
}

TEST(LevelClock, ShowsSecondsThenMinutes) {
  struct Case { int seconds; const char* text; };
  // 59 and 60 sit on either side of the change to minutes. 3601 = 60 * 60 + 1 shows that the
  // minutes run on past an hour without an hours part.
  for (Case c : {Case{0, "0 sec"}, Case{59, "59 sec"}, Case{60, "1 min 0 sec"}, Case{75, "1 min 15 sec"},
                 Case{3601, "60 min 1 sec"}}) {
    EXPECT_EQ(GameController::formatLevelTime(c.seconds), c.text);
  }
}

TEST(LevelClock, RunsFromTheLevelLoadUntilTheLevelIsDecided) {
  LevelResultWorld w;
  ASSERT_TRUE(w.gc && w.ui);
  GameController& gc = *w.gc;
  const int before = gc.timeToComplete;
  // The 0.05 beyond two seconds leaves room for the second tick to land despite the frame steps.
  w.stepSeconds(2.05f);
  EXPECT_GE(gc.timeToComplete, before + 2) << "one second of game time per tick";

  for (auto [from, text] : {std::pair{58, "59 sec"}, std::pair{74, "1 min 15 sec"}}) {
    // Sets the clock one second short of the wanted time and lets a real tick do the rest, because
    // the tick is what writes the label: 74 becomes 75, shown as 1 min 15 sec.
    gc.timeToComplete = from;
    const int next = from + 1;
    ASSERT_TRUE(w.stepUntil([&] { return gc.timeToComplete == next; }, 1.5f));
    EXPECT_EQ(w.text(w.ui->totalTimeTxt), text);
  }

  gc.setGameOver(true);
  w.stepSeconds(1.2f);  // the tick already waiting still lands
  const int decided = gc.timeToComplete;
  w.stepSeconds(3);
  EXPECT_EQ(gc.timeToComplete, decided) << "the clock stops once the level is decided";
}

TEST(ScoreObjective, ACombosEndThatReachesTheTargetWinsTheLevel) {
  LevelResultWorld w({.level = 1, .comboAnimation = true});
  ASSERT_TRUE(w.gc && w.ui && w.comboHelper);
  GameController& gc = *w.gc;
  ASSERT_TRUE(gc.isScoreLevel());
  const int target = gc.getMapScript()->scoreToReach;
  // With the check against 900 below, this ties the test to the level data: if the target moves
  // out of that range, these lines fail first and point at the data instead of at the win.
  ASSERT_GT(target, 200);
  Slider& slider = *w.ui->scoreToReachSlider;

  gc.ActivateScoreObj(100, kHero, 1, "Wood Tap");
  EXPECT_FALSE(slider.gameObject().activeSelf()) << "the combo display takes its place";
  w.world.step();
  gc.ActivateScoreObj(100, kHero, 2, "Bounce off");
  w.world.step();
  gc.ActivateScoreObj(100, kHero, 3, "Box Tap");  // 300 x 3 tricks = 900
  ASSERT_LE(target, 900) << "three tricks reach level 1's target";
  w.stepSeconds(0.5f);

  // The end of the flight, as the ninja closes it.
  gc.calcTotalAndClearHitID_List();
  // Comes second because it works on the closed combo: the call above settles the 900, and this
  // one starts the animation that shows it and leads on to the score check.
  gc.finalComboScore();
  EXPECT_EQ(w.text(w.ui->scoreToReachText), "Score: 900/" + std::to_string(target));
  EXPECT_TRUE(w.stepUntil([&] { return w.text(w.ui->scoreTotal) == "900"; }, 2))
      << "the closing animation shows the combo's final value";
  EXPECT_TRUE(w.stepUntil([&] { return gc.GameOver(); }, 1)) << "the score check wins the level";
  EXPECT_EQ(gc.EnemyAmount(), 0);
  // 0.25 is exact in a float, so comparing with == is reliable here.
  EXPECT_TRUE(w.stepUntil([&] { return w.engine().time().timeScale() == 0.25f; }, 0.5f)) << "victory slow motion";
  EXPECT_TRUE(w.stepUntil([&] { return w.shown(w.ui->victoryMenu); }, 5))
      << "after the slow motion the victory screen opens by itself in a score level";
  EXPECT_EQ(w.engine().time().timeScale(), 1);
  EXPECT_TRUE(w.stepUntil([&] { return w.text(w.ui->scoreTotal).empty(); }, 3)) << "the display empties again";
  EXPECT_TRUE(slider.gameObject().activeSelf()) << "and the target slider returns";
  EXPECT_EQ(gc.scoreTotalThisLevel, 900) << "the victory adds no second combo in a score level";
}

// A quick player's next ninja may score while the last combo's final value
// is still showing: that trick waits its turn and the score check still runs.
TEST(ScoreObjective, ATrickDuringTheFinalValueDoesNotCutTheScoreCheck) {
  LevelResultWorld w({.level = 1, .comboAnimation = true});
  ASSERT_TRUE(w.gc && w.ui && w.comboHelper);
  GameController& gc = *w.gc;
  const int target = gc.getMapScript()->scoreToReach;
  // Each trick is worth the whole target, so the combo closes at 3 * 3 = 9 times the target and
  // wins whatever number the level data holds.
  for (int id = 1; id <= 3; ++id) gc.ActivateScoreObj(static_cast<float>(target), kHero, id, "Wood Tap");
  w.stepSeconds(0.5f);
  gc.calcTotalAndClearHitID_List();
  gc.finalComboScore();
  w.stepSeconds(0.1f);
  gc.ActivateScoreObj(100, kHero, 4, "Box Tap");  // the next flight's first trick
  EXPECT_TRUE(w.stepUntil([&] { return gc.GameOver(); }, 2)) << "the final value was shown and the check won the level";
}

TEST(ScoreObjective, AScoreBelowTheTargetDoesNotWin) {
  LevelResultWorld w({.level = 1});
  ASSERT_TRUE(w.gc && w.gc->isScoreLevel());
  w.gc->ActivateScoreObj(100, kHero, 1, "Wood Tap");
  w.gc->calcTotalAndClearHitID_List();
  EXPECT_EQ(w.gc->getPreviousComboTotal(), 100);  // also starts the score check
  // Gives the check just started time to run, so that not winning is its result and not a look
  // taken too soon.
  w.stepSeconds(1);
  EXPECT_FALSE(w.gc->GameOver());
  // The mission card gives level 1 a target of 500, so the slider stands at 100 / 500 = 0.2.
  EXPECT_FLOAT_EQ(w.ui->scoreToReachSlider->value, 100.0f / static_cast<float>(w.gc->getMapScript()->scoreToReach));
}

TEST(LevelLoad, ShowsTheScoreTargetAndStartsTheClock) {
  auto engine = testkit::makeHeadlessEngine();
  engine->prefs().setInt(keys::CurrentLvl, 1);
  // The screens exist before the level scene opens, as in "Main".
  GameObject* root = engine->createObject("UI");
  auto* ui = root->addComponent<UIManager>();
  ui->viewLevelIntro = false;
  ui->scoreToReachText = engine->createObject("ScoreToReach", &root->transform())->addComponent<Text>();
  ui->totalTimeTxt = engine->createObject("Time", &root->transform())->addComponent<Text>();
  GameObject* sliderObject = engine->createObject("Slider", &root->transform());
  ui->scoreToReachSlider = sliderObject->addComponent<Slider>();
  // Hidden beforehand, so finding it shown later proves that the level load turned it on.
  sliderObject->setActive(false);
  auto* gc = engine->createObject("GameController")->addComponent<GameController>();
  // The level takes some frames to get ready; the limit of ten keeps a load that never finishes
  // from hanging the test.
  for (int i = 0; i < 10 && !gc->levelReady(); ++i) engine->step(testkit::kFrame);
  engine->step(testkit::kFrame);
  ASSERT_TRUE(gc->isScoreLevel());
  EXPECT_EQ(ui->scoreToReachText->getText(), "Score: 0/" + std::to_string(gc->getMapScript()->scoreToReach));
  EXPECT_TRUE(sliderObject->activeSelf()) << "a score level shows its target";
  EXPECT_FLOAT_EQ(ui->scoreToReachSlider->value, 0);
  // 65 frames are a little over one second and, even with the loading frames, short of two, so
  // exactly one tick has landed.
  for (int i = 0; i < 65; ++i) engine->step(testkit::kFrame);
  EXPECT_EQ(gc->timeToComplete, 1);
  EXPECT_EQ(ui->totalTimeTxt->getText(), "1 sec");
}

TEST(EndExplosion, RemovesItsObjectAfterATenthOfASecond) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* fx = engine->createObject("Explosion");
  fx->addComponent<EndExplosionEffect>();
  // The Ref turns empty when its object is destroyed, whereas the raw pointer fx could not be
  // asked afterwards.
  Ref<GameObject> alive = fx;
  // Half of the tenth of a second, so the object must still be there; the ten frames after it add
  // about 0.17 seconds and pass the limit.
  engine->step(0.05f);
  EXPECT_TRUE(alive);
  for (int i = 0; i < 10; ++i) engine->step(testkit::kFrame);
  EXPECT_FALSE(alive);
}

}  // namespace
}  // namespace tarvolo
