#pragma once
// A level play world (NinjaKit) with the screens the scoring and the outcome
// write to, built in code: the combo labels and display, the score target
// slider, the result screen's labels, badges and star reveal, the defeat
// pages, the hearts counter and a pool of score popups from the game's
// popup template.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "level/ComboAnimationHelper.h"
#include "level/GameController.h"
#include "level/Map.h"
#include "level/UIManager.h"
#include "level/starFxController.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/audio/NullAudio.h"
#include "platform/services/ScriptedServices.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "progress/PlayerHeartsCounter.h"
#include "progress/SaveKeys.h"
#include "testkit/NinjaKit.h"
#include "testkit/Testkit.h"

namespace tarvolo::testkit {

struct LevelResultOptions {
  int level = 1;
  int popups = 3;
  int hearts = 3;
  // Builds the combo display with the game's animator controller, so its
  // closing animation calls ComboAnimationHelper as in the game.
  bool comboAnimation = false;
};

class LevelResultWorld {
 public:
  NinjaWorld world;
  GameController* gc = nullptr;
  UIManager* ui = nullptr;
  PlayerHeartsCounter* hearts = nullptr;
  starFxController* stars = nullptr;
  ComboAnimationHelper* comboHelper = nullptr;
  std::vector<GameObject*> popups;

  explicit LevelResultWorld(const LevelResultOptions& o = {}) {
    world = makeNinjaWorld({.level = o.level});
    gc = world.controller;
    if (!gc) return;
    Engine& e = engine();
    GameObject* root = e.createObject("UI");
    root->setActive(false);  // wired up before its start runs
    ui = root->addComponent<UIManager>();
    ui->viewLevelIntro = false;
    // The combo labels sit in the combo display, where its animations find them.
    GameObject* combo = page(root, "ComboTxtHolder");
    ui->comboTxtHolder = combo;
    ui->trickName = label(combo, "TrickName");
    ui->scoreTotal = label(combo, "ScoreTotal");
    ui->scoreMult = label(combo, "ScoreMult");
    ui->scoreToReachText = label(root, "ScoreToReach");
    ui->totalScoreTxt = label(root, "TotalScore");
    ui->maxComboTxt = label(root, "MaxCombo");
    ui->totalTimeTxt = label(root, "TotalTime");
    ui->ninjasUsedTxt = label(root, "NinjasUsed");
    ui->expression = label(root, "Expression");
    ui->coinsFoundTxt = label(root, "CoinsFound");
    ui->lifeTotalTxt = label(root, "LifeTotal");
    gc->currentScoreText = label(root, "CurrentScore");

    GameObject* sliderObject = page(root, "ScoreToReachSlider", true);
    ui->scoreToReachSlider = sliderObject->addComponent<Slider>();

    if (o.comboAnimation) {
      combo->setActive(true);
      auto* anim = combo->addComponent<Animator>();
      anim->setController("ComboDisplay");
      ui->comboAnimator = anim;
      comboHelper = combo->addComponent<ComboAnimationHelper>();
    }

    for (auto [field, name] : std::initializer_list<std::pair<Ref<GameObject> UIManager::*, const char*>>{
             {&UIManager::bestScore, "BestScore"}, {&UIManager::bestTime, "BestTime"},
             {&UIManager::bestDistance, "BestDistance"}, {&UIManager::bestCombo, "BestCombo"},
             {&UIManager::bestNinjas, "BestNinjas"}, {&UIManager::blackBkDrop, "BlackBkDrop"},
             {&UIManager::victoryMenu, "VictoryMenu"}, {&UIManager::statsMenu, "StatsMenu"},
             {&UIManager::statsMenuResults, "StatsMenuResults"}, {&UIManager::playerGemsObj, "Gems"},
             {&UIManager::gameOverMenu, "GameOverMenu"}, {&UIManager::gameOverTwoLifeOption, "TwoLifeOption"},
             {&UIManager::skipLvAdOption, "SkipLvAdOption"}, {&UIManager::restrictPlay, "RestrictPlay"},
             {&UIManager::minusOnigiriPage, "MinusOnigiriPage"}}) {
      ui->*field = page(root, name);
    }
    ui->pauseBtn = page(root, "PauseBtn", true);

    GameObject* starRoot = page(root, "Stars", true);
    stars = starRoot->addComponent<starFxController>();
    stars->delay = 0.5f;
    for (int i = 0; i < 3; ++i) stars->starFX.emplace_back(page(starRoot, ("Star" + std::to_string(i + 1)).c_str()));
    ui->starController = stars;

    // Hearts as stored, with a refill period that has just begun (no refill
    // during the test).
    GameObject* hud = e.createObject("Hearts");
    hud->setActive(false);
    hearts = hud->addComponent<PlayerHeartsCounter>();
    hearts->setNewSavedTime();
    e.prefs().setInt(keys::FirstTimePlay, 1);
    e.prefs().setInt(keys::PlayerLives, o.hearts);
    hud->setActive(true);
    ui->playerHeartsCounter = hearts;

    if (GameObject* popupTemplate = e.findTemplate("ui/ScorePopup")) {
      for (int i = 0; i < o.popups; ++i) {
        GameObject* p = e.instantiate(*popupTemplate);
        p->setActive(false);
        popups.push_back(p);
        gc->ScoreObjects.emplace_back(p);
      }
    }
    root->setActive(true);
    world.step();
    // Whatever the start of the level scored is not part of a test's combo.
    gc->hitObjectIDs.clear();
    gc->scoreComboTotal = 0;
  }

  Engine& engine() { return *world.engine; }
  ScriptedStats& stats() { return engine().services().scripted()->stats(); }
  NullAudio& audio() { return *world.audio; }
  std::string text(const Ref<Text>& label) const { return label ? label->getText() : "<no label>"; }
  bool shown(const Ref<GameObject>& object) const { return object && object->activeSelf(); }

  void stepSeconds(float seconds) { world.stepSeconds(seconds); }
  // Steps frames until the condition holds, at most `seconds` of game frames.
  bool stepUntil(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) world.step();
    return done();
  }

  // Wins the level as the objective events do and lets the victory screen
  // come (the ninja in flight asks for it once it is done).
  void winAndShowVictory(int ninjasUsed) {
    gc->ninjasUsed = ninjasUsed;
    gc->enemyAmount = 1;
    gc->UpdateEnemyAmount();
    gc->startVictoryDisplay();
    stepSeconds(4);
  }

 private:
  Text* label(GameObject* parent, const char* name) {
    return engine().createObject(name, &parent->transform())->addComponent<Text>();
  }
  GameObject* page(GameObject* parent, const char* name, bool active = false) {
    GameObject* o = engine().createObject(name, &parent->transform());
    o->setActive(active);
    return o;
  }
};

}  // namespace tarvolo::testkit
