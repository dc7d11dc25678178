// The in-level screens of "Main": pause, the way back to the map and what it
// costs, the continue price table, the continue itself, the rating page
// before the next level, the next-level buttons, and the wiring of every
// button of the scene.
#include <gtest/gtest.h>

#include <tuple>

#include "level/ScreensFixture.h"
#include "level/starFxController.h"
#include "ninja/Skull.h"
#include "platform/render/Drawable.h"
#include "platform/Log.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/text/Text.h"

namespace tarvolo {
namespace {

using testkit::ScreensFixture;

// A missing label yields a marker text, so the comparison fails with a readable message and no
// null is dereferenced.
std::string textOf(const Ref<Text>& label) { return label ? label->getText() : "<no label>"; }

TEST_F(ScreensFixture, PauseHoldsTimeUntilContinueAndIsRefusedOnceTheLevelIsDecided) {
  open(4);
  tap(ui->pauseBtn);
  EXPECT_TRUE(ui->isPaused());
  EXPECT_EQ(engine->time().timeScale(), 0);
  EXPECT_TRUE(ui->pauseMenu->activeSelf());
  EXPECT_TRUE(ui->blackBkDrop->activeSelf());
  // Exact equality is right for this floating-point time: at time scale 0 each frame adds nothing,
  // however many frames the second below runs.
  const double frozen = engine->time().time();
  seconds(1);
  EXPECT_EQ(engine->time().time(), frozen) << "no game time passes while paused";

  tap(child(ui->pauseMenu, "Continue"));
  EXPECT_FALSE(ui->isPaused());
  EXPECT_EQ(engine->time().timeScale(), 1);
  EXPECT_FALSE(ui->pauseMenu->activeSelf());
  EXPECT_FALSE(ui->blackBkDrop->activeSelf());

  // The decided level is set up after a normal resume, so the refusal below can only come from the
  // game-over state. A refused pause must also leave the time scale at 1, or the game would freeze
  // with no menu to release it.
  gc->setGameOver(true);
  ui->PauseBtn_Onclick();
  EXPECT_FALSE(ui->isPaused());
  EXPECT_EQ(engine->time().timeScale(), 1);
  EXPECT_FALSE(ui->pauseMenu->activeSelf());
}

TEST_F(ScreensFixture, BackToTheMapIsFreeBeforeTheFirstNinjaIsSpent) {
  open(4, 3);
  tap(ui->pauseBtn);
  tap(child(ui->pauseMenu, "Map"));
  EXPECT_FALSE(ui->returnToMapWarning->activeSelf());
  EXPECT_EQ(engine->time().timeScale(), 1) << "leaving a paused game lets time run first";
  seconds(2);  // the curtain closes, then the scene changes
  EXPECT_EQ(hearts(), 3);
  expectOnTheLevelSelect();
}

// The warning stands between the pause menu and the map. Stay closes it and resumes play at no
// cost; Leave takes one heart, 3 to 2. Both answers must set the time scale back to 1, because the
// warning is reached from a paused game.
TEST_F(ScreensFixture, BackToTheMapAfterANinjaAsksFirstThenCostsAHeart) {
  open(4, 3);
  gc->UpdateLifeTotal();  // one ninja spent
  tap(ui->pauseBtn);
  tap(child(ui->pauseMenu, "Map"));
  EXPECT_TRUE(ui->returnToMapWarning->activeSelf());
  EXPECT_FALSE(ui->pauseMenu->activeSelf());
  EXPECT_EQ(hearts(), 3) << "asking costs nothing";

  tap(child(ui->returnToMapWarning, "Buttons/Stay"));
  EXPECT_FALSE(ui->returnToMapWarning->activeSelf());
  EXPECT_EQ(engine->time().timeScale(), 1);
  EXPECT_EQ(hearts(), 3);

  tap(ui->pauseBtn);
  tap(child(ui->pauseMenu, "Map"));
  tap(child(ui->returnToMapWarning, "Buttons/Leave"));
  EXPECT_EQ(hearts(), 2);
  EXPECT_EQ(engine->time().timeScale(), 1);
}

// Every way out of a level to the map opens the level select.
TEST_F(ScreensFixture, EveryWayToTheMapOpensTheLevelSelect) {
  // Each way out is a captureless lambda behind a function pointer, so it receives the fixture as
  // an argument and reads gc and ui from it at the time of the call, after open() has set them for
  // that case.
  struct Case {
    const char* what;
    void (*leave)(ScreensFixture&);
    int heartsAfter;
  };
  const Case cases[] = {
      {"victory Map", [](ScreensFixture& f) {
         f.gc->showVictoryMenu();
         f.seconds(1);
         f.tap(f.child(f.ui->victoryMenu, "Buttons/Map"));
       }, 2},
      {"pause Map before a ninja is spent", [](ScreensFixture& f) {
         f.tap(f.ui->pauseBtn);
         f.tap(f.child(f.ui->pauseMenu, "Map"));
       }, 2},
      {"pause Leave after a ninja", [](ScreensFixture& f) {
         f.gc->UpdateLifeTotal();
         f.tap(f.ui->pauseBtn);
         f.tap(f.child(f.ui->pauseMenu, "Map"));
         f.tap(f.child(f.ui->returnToMapWarning, "Buttons/Leave"));
       }, 1},
      {"level skip", [](ScreensFixture& f) { f.ui->watchAdForSkipLv(); }, 2},
      {"no-lives page Map", [](ScreensFixture& f) {
         f.gc->setGameOver(true);
         f.ui->blackBkDrop->setActive(true);
         f.ui->restrictPlay->setActive(true);
         f.tap(f.child(f.ui->restrictPlay, "Buttons/Map"));
       }, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts again in level 5 with 2 hearts, so the scene change and the heart lost in
    // one case do not reach the next. Only the Leave case, after a spent ninja, ends with 1.
    open(5, 2);
    c.leave(*this);
    seconds(2);  // the curtain closes, then the scene changes
    expectOnTheLevelSelect();
    EXPECT_EQ(hearts(), c.heartsAfter);
  }
}

TEST_F(ScreensFixture, GameOverMenuLeavesForFreeEvenAfterNinjasWereSpent) {
  open(4, 2);
  // Three spent ninjas would bring up the warning from the pause menu. With the game-over menu
  // open, the same MenuBtn_Onclick must neither ask nor take a heart.
  gc->ninjasUsed = 3;
  ui->gameOverMenu->setActive(true);
  ui->MenuBtn_Onclick();
  EXPECT_FALSE(ui->returnToMapWarning->activeSelf());
  seconds(2);
  EXPECT_EQ(hearts(), 2);
}

// One purchase: the hearts and gems before it, the option bought, and what must remain. A refused
// purchase leaves both amounts as they were.
struct PriceCase {
  const char* what;
  int hearts, gems;
  void (*option)(UIManager&);
  bool continues;
  int heartsAfter, gemsAfter;
};

void buyOne(UIManager& ui) { ui.subGemsAndGiveLifeOne(); }
void buyTwo(UIManager& ui) { ui.subGemsAndGiveLifeTwo(); }
void buyThree(UIManager& ui) { ui.subGemsAndGiveLifeThree(); }

// One heart costs 5 gems, two cost 7 and three cost 10. An option is refused when the gems fall
// short or when the hearts would pass 3: two hearts bought at 2 would make 4, so that row keeps
// its 2 hearts and 7 gems.
TEST_F(ScreensFixture, ContinuePriceTable) {
  const PriceCase cases[] = {
      {"one heart, 2 hearts, 5 gems", 2, 5, buyOne, true, 3, 0},
      {"one heart, 3 hearts", 3, 50, buyOne, false, 3, 50},
      {"one heart, 4 gems", 1, 4, buyOne, false, 1, 4},
      {"two hearts, 1 heart, 7 gems", 1, 7, buyTwo, true, 3, 0},
      {"two hearts, 2 hearts", 2, 7, buyTwo, false, 2, 7},
      {"three hearts, 0 hearts, 10 gems", 0, 10, buyThree, true, 3, 0},
      {"three hearts, 1 heart", 1, 10, buyThree, false, 1, 10},
      {"three hearts, 9 gems", 0, 9, buyThree, false, 0, 9},
  };
  for (const PriceCase& c : cases) {
    SCOPED_TRACE(c.what);
    open(5, c.hearts, c.gems);
    gc->setGameOver(true);
    // The page shown matches the hearts: the game-over menu while some are left, the no-hearts
    // page at 0. A successful continue has to close whichever one was open.
    ui->blackBkDrop->setActive(true);
    (c.hearts > 0 ? ui->gameOverMenu : ui->restrictPlay)->setActive(true);
    // Capturing starts after the level is opened, so the log check sees only what the option
    // itself writes.
    log::LogCapture logs;
    c.option(*ui);
    EXPECT_EQ(hearts(), c.heartsAfter);
    EXPECT_EQ(gems(), c.gemsAfter);
    EXPECT_EQ(!gc->GameOver(), c.continues);
    EXPECT_EQ(ui->shopScreen->activeSelf(), !c.continues) << "a refused option opens the shop";
    // The same message is logged for both kinds of refusal, even where the gems would suffice and
    // the hearts are the obstacle.
    EXPECT_EQ(logs.contains("Not Enough Gems......BRING TO SHOP!"), !c.continues);
    if (c.continues) {
      EXPECT_FALSE(ui->gameOverMenu->activeSelf());
      EXPECT_FALSE(ui->restrictPlay->activeSelf());
      EXPECT_TRUE(ui->pauseBtn->activeSelf());
    }
  }
}

TEST_F(ScreensFixture, ContinueInLevelTwelveGivesFiveNinjas) {
  open(12, 2, 7);
  // The level is lost: the last ninja is spent, which costs a heart.
  gc->enemyAmount = 1;
  // One ninja is left and one enemy still stands, so the next UpdateLifeTotal loses the level and
  // takes a heart, 2 to 1. The two-heart option then gives 1 + 2 = 3 hearts for all 7 gems.
  gc->lifeTotal = 1;
  gc->ninjasUsed = 4;
  gc->UpdateLifeTotal();
  ASSERT_TRUE(gc->GameOver());
  ASSERT_EQ(hearts(), 1);
  ASSERT_TRUE(ui->gameOverMenu->activeSelf());
  tap(ui->gameOverTwoLifeOption);
  EXPECT_FALSE(gc->GameOver());
  EXPECT_FALSE(gc->hasBrokenSpikeBall);
  EXPECT_EQ(hearts(), 3);
  EXPECT_EQ(gems(), 0);
  EXPECT_EQ(gc->lifeTotal, 5);
  // The count of spent ninjas restarts along with the supply of five, so the 4 set above and the
  // one that lost the level are forgotten.
  EXPECT_EQ(gc->getNinjasUsed(), 0);
  EXPECT_EQ(textOf(ui->lifeTotalTxt), "5");
  EXPECT_FALSE(ui->gameOverMenu->activeSelf());
}

// A level lost while a later ninja waits on the anchor: the continue leaves
// exactly one live ninja there, so one fling launches one ninja.
TEST_F(ScreensFixture, AContinueLeavesOneNinjaOnTheAnchor) {
  open(12, 2, 7);
  gc->enemyAmount = 1;
  gc->lifeTotal = 2;
  Skull* first = dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get());
  ASSERT_NE(first, nullptr);
  // This takes lifeTotal from 2 to 1 and brings the next ninja, so the level can then be lost
  // while a fresh one is still waiting.
  first->spawnNewPlayerChance();  // the first ninja is spent; the last one waits on the anchor
  engine->runFrames(2);
  GameObject* later = &gc->ourCurrentPlayerObj->gameObject();
  // Without a different object here, the rest of the test would only be looking at the first ninja
  // again.
  ASSERT_NE(later, &first->gameObject());
  gc->UpdateLifeTotal();  // the last ninja is spent while it waits
  ASSERT_TRUE(gc->GameOver());
  tap(ui->gameOverTwoLifeOption);
  engine->runFrames(2);
  int alive = 0;
  // Spent ninjas may still exist as objects, so the live ones are counted, not the objects found.
  for (Skull* ninja : engine->findObjectsOfType<Skull>()) alive += ninja->isAlive ? 1 : 0;
  EXPECT_EQ(alive, 1);
  EXPECT_FALSE(later->getComponent<Skull>()->isAlive) << "the waiting ninja brought the next one";
}

// No advert result is queued, so the scripted service gives its default one, which grants the
// reward: the heart count goes from 1 to 2, the game is no longer over, and the "Ads" achievement
// count rises to 1.
TEST_F(ScreensFixture, AdvertContinueAddsAHeartAndPlaysOn) {
  open(6, 1);
  gc->setGameOver(true);
  ui->gameOverMenu->setActive(true);
  tap(child(ui->gameOverMenu, "Videos/AdLifeOption"));
  engine->runFrames(2);  // the advert closes in a later frame
  EXPECT_EQ(hearts(), 2);
  EXPECT_FALSE(gc->GameOver());
  EXPECT_EQ(engine->prefs().getInt(keys::achievementCount("Ads")), 1);
}

TEST_F(ScreensFixture, SkippedAdvertGrantsNothing) {
  open(6, 1);
  // The result has to be queued before the tap, since the tap is what requests the advert.
  engine->services().scripted()->adverts().queueResult(AdvertResult::Skipped);
  gc->setGameOver(true);
  ui->gameOverMenu->setActive(true);
  ui->skipLvAdOption->setActive(true);
  tap(ui->skipLvAdOption);
  engine->runFrames(2);
  EXPECT_EQ(engine->prefs().getInt(keys::levelStars(6, keys::StarFamily::Regular)), 0);
  EXPECT_TRUE(gc->GameOver());
}

TEST_F(ScreensFixture, LevelSkipStoresOneStarOverMoreAndReportsIt) {
  open(6, 1);
  // Three stars are stored first to show that the skip overwrites the record with 1 and does not
  // keep the better result.
  engine->prefs().setInt(keys::levelStars(6, keys::StarFamily::Regular), 3);
  ui->watchAdForSkipLv();
  EXPECT_EQ(engine->prefs().getInt(keys::levelStars(6, keys::StarFamily::Regular)), 1);
  EXPECT_EQ(engine->services().scripted()->stats().count("LvSkipped_Lv_6"), 1u);

  // Opening again gives fresh preferences and statistics. The checks below rely on it: the regular
  // stars must read 0 and the event list must be empty, although the first half wrote to both.
  open(6, 1);
  engine->prefs().setInt(keys::NewGamePlus, 1);
  engine->prefs().setInt(keys::CurrentWorld, keys::kCyberWorld);
  ui->watchAdForSkipLv();
  EXPECT_EQ(engine->prefs().getInt(keys::levelStars(6, keys::StarFamily::CyberNewGamePlus)), 1);
  EXPECT_EQ(engine->prefs().getInt(keys::levelStars(6, keys::StarFamily::Regular)), 0);
  EXPECT_TRUE(engine->services().scripted()->stats().events().empty()) << "Cyber skips report no event";
}

// The page needs a timer of at least 17 and NeverRateGame at 0: 16 is one short, and 17 with the
// refusal set goes straight on. While the page is up, CurrentLvl stays 2; otherwise it moves to 3.
TEST_F(ScreensFixture, RatingPageComesBeforeTheNextLevelOnlyPastTheThreshold) {
  struct Case { int timer, never; bool page; };
  for (Case c : {Case{17, 0, true}, Case{16, 0, false}, Case{17, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "RateMyGameTimer " << c.timer << ", NeverRateGame " << c.never);
    open(2);
    engine->prefs().setInt(keys::RateMyGameTimer, c.timer);
    engine->prefs().setInt(keys::NeverRateGame, c.never);
    ui->victoryMenu->setActive(true);
    tap(child(ui->victoryMenu, "Buttons/Next"));
    seconds(1.6f);
    EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), c.page ? 2 : 3);
    if (c.page) {
      // The old ui pointer is used only in this case, because without the rating page the game has
      // moved on to the next level.
      EXPECT_EQ(UIManager::Instance(*engine), ui) << "the scene stays for the rating page";
      EXPECT_TRUE(ui->rateGamePage->activeSelf());
    }
  }
}

TEST_F(ScreensFixture, LastLevelOfATenHasNoDirectNextLevel) {
  // Levels 10 and 20 hide the direct button and 21 shows it again, so the rule follows the end of
  // each ten and is not a cut-off at some level. The other next button stays in all three.
  for (auto [level, shown] : {std::pair{20, false}, std::pair{21, true}, std::pair{10, false}}) {
    SCOPED_TRACE(level);
    open(level);
    EXPECT_EQ(ui->actuallyGoNextLvBtn->activeSelf(), shown);
    EXPECT_TRUE(ui->nextLevelBtn->activeSelf());
  }
}

// Levels 1 to 3 spend no ninja, so their lives label shows no count that
// would stand still; from level 4 it counts down.
TEST_F(ScreensFixture, LivesLabelShowsUnlimitedNinjasUpToLevelThree) {
  // The labels are compared as std::string through textOf, so the literals in the tuples match by
  // content and not by address.
  for (auto [level, before, after] : {std::tuple{1, "\u221E", "\u221E"}, std::tuple{3, "\u221E", "\u221E"}, std::tuple{4, "5", "4"}}) {
    SCOPED_TRACE(level);
    open(level);
    EXPECT_EQ(textOf(ui->lifeTotalTxt), before);
    gc->UpdateLifeTotal();
    EXPECT_EQ(textOf(ui->lifeTotalTxt), after);
    // The spent ninja is counted in levels 1 to 3 as well, even though the label does not move.
    EXPECT_EQ(gc->getNinjasUsed(), 1);
  }
}

TEST_F(ScreensFixture, NextLevelAfterLevelOneOpensLevelTwo) {
  open(1);
  // A nextLvl of 0 means that nothing was handed over, and NextLevel then goes to the current
  // level plus one, here 1 + 1 = 2.
  ASSERT_EQ(ui->nextLvl, 0) << "no next level handed over after level 1";
  ui->NextLevel();
  engine->runFrames(4);
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 2);
  // The level was loaded anew, so the controller and the UI manager are looked up again from here
  // on; the fixture's gc and ui were taken from the level before.
  ASSERT_NE(GameController::Instance(*engine), nullptr);
  EXPECT_EQ(GameController::Instance(*engine)->levelSceneName(), "Level 2");

  GameController::Instance(*engine)->getUIMngr();
  // Level 2 is current, so counting on would give 3; storing 7 shows that the handed-over number
  // takes precedence.
  UIManager::Instance(*engine)->SetNextLevel(7);
  UIManager::Instance(*engine)->NextLevel();
  EXPECT_EQ(engine->prefs().getInt(keys::CurrentLvl), 7) << "a handed-over level number wins";
}

TEST_F(ScreensFixture, ResultFiguresWithoutACoinHolder) {
  open(4);
  // The capture must exist before setCoinsCollected runs, or the message about the missing holder
  // would be lost.
  log::LogCapture logs;
  ui->setCoinsCollected();
  EXPECT_EQ(textOf(ui->coinsFoundTxt), "0/0");
  EXPECT_EQ(ui->getCoinsCollected(), 0);
  EXPECT_TRUE(logs.contains("couldnt find the coinholder!"));

  ui->setStars(2);
  EXPECT_EQ(textOf(ui->expression), "Masterful!");
  ASSERT_TRUE(ui->starController);
  // The wording gets weaker as the number rises: 0 gives "Perfection!", 2 "Masterful!" and 5 "Well
  // done!". A larger argument is therefore not a better result.
  ui->setStars(0);
  EXPECT_EQ(textOf(ui->expression), "Perfection!");
  ui->setStars(5);
  EXPECT_EQ(textOf(ui->expression), "Well done!");

  ui->setNinjasUsedStat(3);
  EXPECT_EQ(textOf(ui->ninjasUsedTxt), "3");
}

TEST_F(ScreensFixture, ShopAndSkillsPagesOpenAndCloseWithTheStarsBelowThem) {
  open(4);
  ASSERT_TRUE(ui->starController);
  ASSERT_FALSE(ui->starController->starFX.empty());
  // The order is read anew at each call, from the first star effect only. It is 5 while a page is
  // open, which puts the stars below it, and returns to 6 once the last page closes.
  auto starOrder = [&] { return ui->starController->starFX[0]->getComponent<Drawable>()->sortingOrder; };
  ui->openSkillsPage();
  EXPECT_TRUE(ui->SkillsPage->activeSelf());
  EXPECT_TRUE(ui->playerGemsObj->activeSelf());
  EXPECT_EQ(starOrder(), 5);
  ui->openShop();  // from the skills page, for more gems
  EXPECT_TRUE(ui->shopScreen->activeSelf());
  tap(child(ui->shopScreen, "Panel/Close"));
  EXPECT_FALSE(ui->shopScreen->activeSelf());
  // Closing the shop must not raise the stars by itself, or they would be drawn over the skills
  // page that is still showing.
  EXPECT_EQ(starOrder(), 5) << "the skills page is still open";
  tap(child(ui->SkillsPage, "Panel/Close"));
  EXPECT_FALSE(ui->SkillsPage->activeSelf());
  EXPECT_EQ(starOrder(), 6);
}

// Every button of the level play scene and of the level select calls an
// operation that some component of its target answers.
class SceneButtonWiring : public ::testing::TestWithParam<const char*> {};

// Loads the scene without drawing, then resolves each button action to a target and an operation
// and looks for a component that answers. A misspelt name in the scene data fails here with the
// object and operation in the trace.
TEST_P(SceneButtonWiring, EveryButtonNamesAnOperationThatExists) {
  auto engine = testkit::makeHeadlessEngine();
  ASSERT_TRUE(engine->scenes().loadSceneNow(GetParam()));
  engine->runFrames(2);
  int checked = 0;
  for (GameObject* o : engine->allObjects()) {
    for (Button* button : o->getComponents<Button>()) {
      for (const UiAction& action : button->onClick) {
        SCOPED_TRACE(o->name() + ": " + action.operation);
        // The target is the direct reference if set, else the object found by name, else the
        // button's own object. A name that finds nothing also falls back to the button, where the
        // operation then has to exist.
        GameObject* target = action.target.get();
        if (!target && !action.targetName.empty()) target = engine->find(action.targetName);
        if (!target) target = o;
        std::string type, op = action.operation;
        // An operation may name its component type before the last dot:
        // "LevelIntroCamera.skipIntroBtnPress" gives the type "LevelIntroCamera" and the operation
        // "skipIntroBtnPress". Without a dot the type stays empty and any component of the target
        // may answer.
        if (auto dot = op.rfind('.'); dot != std::string::npos) {
          type = op.substr(0, dot);
          op = op.substr(dot + 1);
        }
        bool answered = false;
        for (const auto& c : target->components()) {
          const ComponentType* t = c->type();
          // A component may have no registered type, so t is tested before it is used.
          if (t && (type.empty() || t->isA(type)) && t->findOperation(op)) answered = true;
        }
        EXPECT_TRUE(answered) << "'" << target->name() << "' does not answer";
        ++checked;
      }
      // A button without actions never enters the loop above, so it needs this check of its own to
      // be noticed.
      EXPECT_FALSE(button->onClick.empty()) << o->name() << " does nothing";
    }
  }
  // Guards against an empty pass: a scene that loaded with few or no buttons would otherwise
  // succeed without testing anything.
  EXPECT_GT(checked, 20);
}

// The parameter is the scene's name, so each scene is a separate test and must pass the minimum of
// actions by itself.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneButtonWiring, ::testing::Values("Main", "OverWorldUI"));

}  // namespace
}  // namespace tarvolo
