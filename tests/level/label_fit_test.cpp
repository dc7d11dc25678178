// The level play scene in every language of the translation tables: every
// label of the in-level pages stays inside its box (laid out with the game's
// fonts exactly as the renderer draws it, shrunk to fit where it must), and
// the heads-up words read in the language too.
#include <gtest/gtest.h>

#include <algorithm>

#include "level/GameController.h"
#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"
#include "testkit/LabelFit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

struct FitLanguage {
  const char* code;
  const char* restart;  // the restart caption, to see the language is in use
  const char* score;    // the heads-up score after no points, one second in
  const char* time;
  const char* trick;    // the combo's name of a bounce
  const char* scoreCaption;  // the result page's caption, not an objective's unit
};

std::ostream& operator<<(std::ostream& os, const FitLanguage& l) { return os << l.code; }

const FitLanguage kFitLanguages[] = {
    {"en", "Restart", "Score: 0", "1 sec", "Bounce off", "Score"},
    {"fr", "Recommencer", "Score : 0", "1 s", "Rebond", "Score"},
    {"de", "Neustart", "Punkte: 0", "1 Sek.", "Abprall", "Punkte"},
    {"es", "Reiniciar", "Puntos: 0", "1 s", "Rebote", "Puntos"},
};

struct FitPage {
  const char* name;
  void (*open)(UIManager&, GameController&);
};

const FitPage kFitPages[] = {
    {"victory", [](UIManager& ui, GameController& gc) {
       ui.setStars(2);
       ui.setNinjasUsedStat(2);
       ui.setCoinsCollected();
       gc.showVictoryMenu();
       // Every best-result badge at once, the most crowded the page gets.
       for (auto* badge : {&ui.bestScore, &ui.bestTime, &ui.bestDistance, &ui.bestCombo, &ui.bestNinjas}) {
         if (*badge) (*badge)->setActive(true);
       }
     }},
    {"defeat", [](UIManager& ui, GameController&) {
       ui.blackBkDrop->setActive(true);
       ui.gameOverMenu->setActive(true);
       ui.gameOverTwoLifeOption->setActive(true);
       ui.skipLvAdOption->setActive(true);
       ui.playerGemsObj->setActive(true);
     }},
    {"no-hearts", [](UIManager& ui, GameController&) {
       ui.blackBkDrop->setActive(true);
       ui.restrictPlay->setActive(true);
     }},
    {"lost-heart", [](UIManager&, GameController& gc) { gc.showMinusLifePage(); }},
    {"pause", [](UIManager& ui, GameController&) { ui.PauseBtn_Onclick(); }},
    {"shop-over-defeat", [](UIManager& ui, GameController&) {
       ui.blackBkDrop->setActive(true);
       ui.gameOverMenu->setActive(true);
       ui.openShop();
     }},
};

// True when `o` is `page` or lies below it.
bool isUnder(const GameObject& o, const GameObject& page) {
  for (const Transform* t = &o.transform(); t; t = t->parent()) {
    if (&t->gameObject() == &page) return true;
  }
  return false;
}

class LabelsFit : public ::testing::TestWithParam<FitLanguage> {};

TEST_P(LabelsFit, EveryLabelOfTheInLevelPagesStaysInsideItsBox) {
  const FitLanguage& language = GetParam();
  for (const FitPage& page : kFitPages) {
    SCOPED_TRACE(page.name);
    auto engine = testkit::makeHeadlessEngineIn(language.code);
    engine->prefs().setInt(keys::CurrentLvl, 4);
    engine->prefs().setInt(keys::PlayerLives, 1);
    engine->prefs().setInt(keys::PlayerTotalGems, 12);
    ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
    engine->runFrames(4);
    UIManager* ui = UIManager::Instance(*engine);
    GameController* gc = GameController::Instance(*engine);
    ASSERT_TRUE(ui && gc);
    page.open(*ui, *gc);
    engine->runFrames(150);  // pop-ins and the star reveal are over

    ASSERT_EQ(engine->services().localisation().translate("Restart"), language.restart);
    for (GameObject* p : {ui->victoryMenu.get(), ui->gameOverMenu.get()}) {
      Transform* caption = p->activeInHierarchy() ? p->transform().find("Buttons/Restart/Label") : nullptr;
      if (caption) {
        EXPECT_EQ(caption->gameObject().getComponent<Text>()->getText(), language.restart);
      }
    }

    // The pages shown now (the backdrop and the top bar are not pages).
    std::vector<GameObject*> shown;
    for (GameObject* p : {ui->victoryMenu.get(), ui->statsMenu.get(), ui->statsMenuResults.get(), ui->gameOverMenu.get(),
                          ui->restrictPlay.get(), ui->minusOnigiriPage.get(), ui->pauseMenu.get(),
                          ui->shopScreen.get()}) {
      if (p && p->activeInHierarchy()) shown.push_back(p);
    }
    ASSERT_FALSE(shown.empty());

    int checked = 0;
    ASSERT_NO_FATAL_FAILURE(testkit::expectLabelsInsideTheirBoxes(*engine, checked, [&](const GameObject& label) {
      return std::any_of(shown.begin(), shown.end(), [&](GameObject* p) { return isUnder(label, *p); });
    }));
    EXPECT_GE(checked, 3) << "the page's labels were measured";
  }
}

TEST_P(LabelsFit, HeadsUpWordsReadInTheLanguage) {
  const FitLanguage& language = GetParam();
  auto engine = testkit::makeHeadlessEngineIn(language.code);
  engine->prefs().setInt(keys::CurrentLvl, 4);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(4);
  UIManager* ui = UIManager::Instance(*engine);
  GameController* gc = GameController::Instance(*engine);
  ASSERT_TRUE(ui && gc && gc->currentScoreText && ui->totalTimeTxt && ui->trickName);
  engine->runFrames(62);  // the level clock ticks once
  EXPECT_EQ(gc->currentScoreText->getText(), language.score);
  EXPECT_EQ(ui->totalTimeTxt->getText(), language.time);
  gc->ActivateScoreObj(100, {0, 0}, 12345, "Bounce off");
  EXPECT_EQ(ui->trickName->getText(), language.trick);
  gc->showVictoryMenu();
  engine->runFrames(2);
  EXPECT_EQ(ui->statsMenu->transform().find("TotalScoreCaption")->gameObject().getComponent<Text>()->getText(),
            language.scoreCaption);
}

TEST(LocalisedLabel, ANamedTermWithoutATranslationKeepsTheLabelsWording) {
  auto engine = testkit::makeHeadlessEngine();  // scripted: no translations at all
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(4);
  UIManager* ui = UIManager::Instance(*engine);
  ASSERT_TRUE(ui && ui->statsMenu);
  ui->statsMenu->setActive(true);
  engine->runFrames(1);
  EXPECT_EQ(ui->statsMenu->transform().find("TotalScoreCaption")->gameObject().getComponent<Text>()->getText(), "Score");
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, LabelsFit, ::testing::ValuesIn(kFitLanguages),
                         [](const ::testing::TestParamInfo<FitLanguage>& info) { return std::string(info.param.code); });

}  // namespace
}  // namespace tarvolo
