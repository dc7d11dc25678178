// The pause menu, the continues after a defeat, the level skip, every way
// out of the level and the shop and skills pages.
#include "level/UIManager.h"

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/LevelNinja.h"
#include "level/SceneNames.h"
#include "level/starFxController.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ShowObject.h"
#include "platform/anim/Animator.h"
#include "platform/render/Drawable.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/PlayerHeartsCounter.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {

bool showing(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

}  // namespace

void UIManager::resumeTime() {
  engine().timeScaleOwner().end(TimeRequest::Pause);
  paused_ = false;
}

void UIManager::loadScene(const std::string& name) {
  engine().scenes().loadSceneAsync(name, LoadSceneMode::Single);
}

void UIManager::playSound(void (SoundManager::*sound)()) {
  if (SoundManager* s = soundManager.get()) (s->*sound)();
}

// --- Pause ---

void UIManager::PauseBtn_Onclick() {
  if (GameController* gc = gameController.get(); gc && gc->GameOver()) return;  // the level is decided
  show(blackBkDrop, true);
  engine().timeScaleOwner().request(TimeRequest::Pause, 0);
  paused_ = true;
  show(pauseMenu, true);
}

void UIManager::ContinueBtn_Onclick() {
  resumeTime();
  show(blackBkDrop, false);
  show(pauseMenu, false);
  show(returnToMapWarning, false);
}

void UIManager::MenuBtn_Onclick() {
  GameController* gc = gameController.get();
  const bool noNinjaSpent = !gc || gc->getNinjasUsed() <= 0;
  if (noNinjaSpent || showing(restrictPlay) || showing(gameOverMenu)) {
    playSound(&SoundManager::buttonPress);
    resumeTime();
    startRoutine(loadLevelSelect());
    return;
  }
  // Leaving after a ninja was spent costs a heart: ask first.
  show(pauseMenu, false);
  show(returnToMapWarning, true);
}

void UIManager::returnToMapLoseLife() {
  resumeTime();
  if (PlayerHeartsCounter* hearts = playerHeartsCounter.get()) hearts->subPlayersHearts();
  else log::warn("UIManager: no hearts counter; leaving the level costs no heart");
  startRoutine(loadLevelSelect());
}

// --- Continue after a defeat ---

void UIManager::buyContinue(const ContinueOffer& offer) {
  PlayerGemsCounter* gems = playerGemsCounter.get();
  PlayerHeartsCounter* hearts = playerHeartsCounter.get();
  if (!gems || !hearts) {
    log::warn("UIManager: {} needs the gems and hearts counters; nothing bought", offer.name);
    return;
  }
  if (!offer.allowed(gems->getPlayersGems(), hearts->getHeartsRemaining())) {
    log::info("Not Enough Gems......BRING TO SHOP!");
    openShop();
    return;
  }
  gems->subPlayersGems(offer.price);
  hearts->addPlayersHearts(offer.heartsAdded);
  playerContinue();
  playSound(&SoundManager::claimAchievement);
}

// The continue price table: gems asked, hearts given, and the balances that allow it.
void UIManager::subGemsAndGiveLifeOne() {
  buyContinue({"subGemsAndGiveLifeOne", 5, 1, [](int g, int h) { return g >= 5 && h <= 2; }});
}
void UIManager::subGemsAndGiveLifeTwo() {
  buyContinue({"subGemsAndGiveLifeTwo", 7, 2, [](int g, int h) { return g >= 7 && h == 1; }});
}
void UIManager::subGemsAndGiveLifeThree() {
  buyContinue({"subGemsAndGiveLifeThree", 10, 3, [](int g, int h) { return g >= 10 && h == 0; }});
}

void UIManager::watchAdForLife() {
  if (PlayerHeartsCounter* hearts = playerHeartsCounter.get()) hearts->addPlayersHearts(1);
  else log::warn("UIManager: no hearts counter; the advert's heart is not added");
  playerContinue();
}

void UIManager::playerContinue() {
  GameController* gc = gameController.get();
  if (!gc) {
    log::error("UIManager: no level controller; the level cannot continue");
    return;
  }
  // The current ninja brings the next one, so none is left waiting on the
  // anchor beside the new one; the ninja placed in the scene's data (which
  // stays after it is used up) serves when there is no current one.
  LevelNinja* ninja = gc->ourCurrentPlayerObj.get();
  if (!ninja) ninja = gc->firstNinja.get();
  if (!ninja) {
    log::error("UIManager: no ninja to continue with; the level stays decided");
    return;
  }
  gc->setGameOver(false);
  gc->hasBrokenSpikeBall = false;
  gc->clearNinjasUsed();
  gc->lifeTotal = 6;
  ninja->spawnNewPlayerChance();  // spends one: 5 left, ninjasUsed back to 0
  gc->closeDefeatPage();
  gc->closeRestrictPlay();
  show(pauseBtn, true);
}

// --- Skip ---

void UIManager::watchAdForSkipLv() {
  const int level = prefs().getInt(keys::CurrentLvl, 1);
  if (GameController* gc = gameController.get()) {
    // One star, over whatever was stored; the regular and New Game Plus
    // worlds also report the skip.
    const keys::StarFamily family = gc->saveLevelStarsInPlay(level, 1);
    if (family == keys::StarFamily::Regular) {
      engine().services().stats().customEvent("LvSkipped_Lv_" + std::to_string(level));
    } else if (family == keys::StarFamily::NewGamePlus) {
      engine().services().stats().customEvent("NGP_LvSkipped_Lv_" + std::to_string(level));
    }
  } else {
    log::warn("UIManager: no level controller; the skipped level keeps its stars");
  }
  resumeTime();
  startRoutine(loadLevelSelect());
}

// --- Leaving ---

void UIManager::RestartGame() {
  playSound(&SoundManager::buttonPress);
  resumeTime();
  loadScene(scenes::kLevelPlay);  // "CurrentLvl" is unchanged: the same level
}

void UIManager::NextLevel() {
  playSound(&SoundManager::buttonPress);
  resumeTime();
  // The victory hands over the next level only when "MaxLvl" is set; the
  // level after the current one otherwise.
  const int next = nextLvl > 0 ? nextLvl : prefs().getInt(keys::CurrentLvl, 1) + 1;
  prefs().setInt(keys::CurrentLvl, next);
  loadScene(scenes::kLevelPlay);
}

void UIManager::nextLvToLoad() {
  playSound(&SoundManager::victoryScreenNext);
  resumeTime();
  startRoutine(loadNxtLevel());
}

void UIManager::sceneToLoad() {
  playSound(&SoundManager::victoryScreenNext);
  resumeTime();
  startRoutine(loadLevelSelect());
}

void UIManager::closeCurtain() {
  GameObject* curtain = loadingScreen.get();
  if (!curtain) {
    log::warn("UIManager: no loading curtain; the scene changes without it");
    return;
  }
  curtain->setActive(true);
  auto* anim = curtain->getComponent<Animator>();
  if (!anim) {
    log::warn("UIManager: the loading curtain has no animator");
    return;
  }
  anim->setEnabled(true);
  if (!anim->loaded()) anim->setController(anim->controller);
  anim->setBool("LoadLevel", true);
}

Routine UIManager::loadLevelSelect() { return behindTheCurtain(&UIManager::checkAdsWatched_LoadLvSel); }

Routine UIManager::loadNxtLevel() { return behindTheCurtain(&UIManager::checkRateGame); }

// Closes the curtain, then goes on once it covers the screen.
Routine UIManager::behindTheCurtain(void (UIManager::*then)()) {
  resumeTime();  // the waits below run on game time
  closeCurtain();
  co_await wait(0.2f);
  playSound(&SoundManager::jumpHigh);
  co_await wait(1.3f);
  (this->*then)();
}

void UIManager::checkRateGame() {
  if (prefs().getInt(keys::RateMyGameTimer) > 16 && prefs().getInt(keys::NeverRateGame) == 0) {
    if (rateGamePage) {
      show(rateGamePage, true);
      return;
    }
    log::warn("UIManager: no rating page in this scene; going on to the next level");
  }
  checkAdsWatched_LoadNextLv();
}

void UIManager::checkAdsWatched_LoadLvSel() {
  resumeTime();
  loadScene(scenes::kLevelSelect);
}

void UIManager::checkAdsWatched_LoadNextLv() {
  resumeTime();
  prefs().setInt(keys::CurrentLvl, prefs().getInt(keys::CurrentLvl, 1) + 1);
  loadScene(scenes::kLevelPlay);
}

// --- Shop and skills pages ---

void UIManager::openShop() {
  show(playerGemsObj, true);
  if (shopScreen) {
    log::info("UIManager: shop page '{}' opened", shopScreen->name());
    show(shopScreen, true);
  } else {
    log::warn("UIManager: no shop page in this scene");
  }
  setStarRenderOrder(5);
  showHudUnderWidePages();
  playSound(&SoundManager::openShop);
}

void UIManager::closeShop() {
  playSound(&SoundManager::buttonPress);
  if (!showing(SkillsPage)) setStarRenderOrder(6);
  show(shopScreen, false);
  showHudUnderWidePages();
}

void UIManager::openSkillsPage() {
  setStarRenderOrder(5);
  show(playerGemsObj, true);
  if (SkillsPage) {
    log::info("UIManager: skills page '{}' opened", SkillsPage->name());
    show(SkillsPage, true);
  } else {
    log::warn("UIManager: no skills page in this scene");
  }
  showHudUnderWidePages();
}

void UIManager::closeSkillsPage() {
  playSound(&SoundManager::buttonPress);
  setStarRenderOrder(6);
  show(SkillsPage, false);
  showHudUnderWidePages();
}

void UIManager::showHudUnderWidePages() {
  const bool covered = showing(shopScreen) || showing(SkillsPage);
  for (const Ref<GameObject>& part : hiddenUnderWidePages) show(part, !covered);
}

void UIManager::dressNinjaInPlay() {
  GameController* gc = gameController.get();
  LevelNinja* ninja = gc ? gc->ourCurrentPlayerObj.get() : nullptr;
  NinjaWardrobe* wardrobe = ninja ? ninja->wardrobe() : nullptr;
  if (!wardrobe) {
    log::info("UIManager: no ninja in play to dress");
    return;
  }
  wardrobe->wearStoredNinja();
}

void UIManager::setStarRenderOrder(int order) {
  starFxController* stars = starController.get();
  if (!stars) return;
  for (const auto& star : stars->starFX) {
    GameObject* o = star.get();
    if (!o) continue;
    for (Drawable* d : o->getComponentsInChildren<Drawable>(true)) d->sortingOrder = order;
  }
}

}  // namespace tarvolo
