/*
 * Plays the mission card that opens a level, then fills the labels and stars of the result screen.
 * start() must come first: it fetches the sound manager and the level controller that the rest
 * reads. startUILevelIntro() starts a routine that builds the card from the level's Map, waits on
 * game time and finally tells the intro camera that the card is done. The figure setters are
 * separate calls that skip labels the scene lacks. setStars() only hands over a count;
 * starFxController reveals the stars over later frames.
 */
#include "level/UIManager.h"

#include "audio/SoundManager.h"
#include "level/CoinTally.h"
#include "level/GameController.h"
#include "level/LevelIntroCamera.h"
#include "level/Map.h"
#include "level/starFxController.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/PlayerHeartsCounter.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
// Looked up afresh on each call. It gives null both without a main camera and when that camera
// carries no LevelIntroCamera, so callers test the result.
LevelIntroCamera* introCamera(Engine& engine) {
  Camera* cam = engine.mainCamera();
  return cam ? cam->gameObject().getComponent<LevelIntroCamera>() : nullptr;
}
}  // namespace

void UIManager::start() {
  // A sound manager found in the engine replaces the one set in the data; when none is found, the
  // data's reference stays.
  if (SoundManager* s = SoundManager::find(engine())) soundManager = s;
  // Unlike the sound manager, this is overwritten even when there is no controller, so later code
  // must test gameController before using it.
  gameController = GameController::Instance(engine());
  if (nextLevelBtn) nextLevelBtn->setActive(true);
  // The last level of each group of ten offers no direct next level.
  if (prefs().getInt(keys::CurrentLvl, 1) % 10 == 0 && actuallyGoNextLvBtn) actuallyGoNextLvBtn->setActive(false);
}

std::string UIManager::translate(const std::string& term) { return engine().services().localisation().translate(term); }

// The routine runs in both cases, since skipping the card also has flags to set. The loading
// screen's animator is switched on only when the card is to be seen.
void UIManager::startUILevelIntro() {
  startRoutine(LevelScreenIntroStart());
  if (viewLevelIntro && loadingScreen) {
    if (auto* anim = loadingScreen->getComponent<Animator>()) anim->setEnabled(true);
  }
}

// With the card on, the sounds start 0.5 s in and the card is dismissed at 0.5 + 3.5 = 4 s. The
// waits run on game time, so a pause holds them too.
Routine UIManager::LevelScreenIntroStart() {
  if (!viewLevelIntro) {
    // Without a card nothing later would set these flags, so both are set at once and the camera's
    // intro component is switched off. The path with a card sets only UiIntroCompleted and leaves
    // openingCameraPanComplete alone.
    if (LevelIntroCamera* cam = introCamera(engine())) {
      cam->UiIntroCompleted = true;
      cam->openingCameraPanComplete = true;
      cam->setEnabled(false);
    }
    co_return;
  }
  initializeLevelIntroScreen();
  co_await wait(0.5f);
  if (SoundManager* s = soundManager.get()) {
    s->findTheOrbReveal();
    s->levelMusic();
  }
  co_await wait(3.5f);
  // The card leaves through its animator's trigger; the object itself is not deactivated here. The
  // camera is told in the same step, without waiting for that animation to end.
  if (LevelIntroObj) {
    if (auto* anim = LevelIntroObj->getComponent<Animator>()) anim->setTrigger("IntroCompleted");
  }
  if (LevelIntroCamera* cam = introCamera(engine())) cam->UiIntroCompleted = true;
}

// The card is switched on before the Map is checked, so a level without one still shows the card,
// only with no objective, and the routine that called this carries on to its end.
void UIManager::initializeLevelIntroScreen() {
  if (LevelIntroObj) LevelIntroObj->setActive(true);
  GameController* gc = gameController.get();
  Map* map = gc ? gc->getMapScript() : nullptr;
  if (!map) {
    log::warn("UIManager: the level has no Map; the mission card shows no objective");
    return;
  }
  const std::string mission = translate("Mission :");
  // Only the stored value 1 adds the red New Game + line. For level 12 the heading then reads
  // "Mission : 12", that line, and a break before the objective.
  const std::string ngp = prefs().getInt(keys::NewGamePlus) == 1 ? "<br><color=red> New Game + </color>" : "";
  const std::string level = std::to_string(prefs().getInt(keys::CurrentLvl, 1));
  // Fills one objective's holder. The text goes in before the holder is switched on, so its
  // earlier text is not shown first. A holder without a Text is still switched on, with whatever
  // it contains.
  auto write = [&](Ref<GameObject>& holder, const std::string& text) {
    if (!holder) {
      log::warn("UIManager: no mission text object for this objective");
      return;
    }
    if (Text* label = holder->getComponentInChildren<Text>(true)) label->setText(text);
    holder->setActive(true);
  };
  const std::string head = mission + " " + level + ngp + "<br>";
  // One holder is switched on per mode and the others are not switched off, so they have to be
  // inactive beforehand. There is no default: a mode without a case here would show a card with no
  // objective.
  switch (map->levelGameMode) {
    case gameMode::MonsterDefeat: write(DefeatEnemies, head + translate("Defeat The Enemies!") + "<br>"); break;
    case gameMode::GetTheRings: write(GetTheRings, head + translate("Get The Rings!") + "<br>"); break;
    case gameMode::ReachTheDistance: write(ReachTheDistance_, head + translate("Reach The Goal!") + "<br>"); break;
    case gameMode::GetTheOrb: write(GetTheOrb, head + translate("Get The Scroll!") + "<br>"); break;
    // This is the one objective that carries a number: a scoreToReach of 5000 adds a line with
    // 5000 in amber.
    case gameMode::GetTheScore:
      write(ReachTheScoreObj, head + translate("Get The Score!") + "<br><color=#FFBB00> " + std::to_string(map->scoreToReach) + "</color>");
      break;
  }
}

void UIManager::UpdateLifeTxt(int total) {
  if (lifeTotalTxt) lifeTotalTxt->setText(std::to_string(total));
}

void UIManager::UpdateLifeTxtUnlimited() {
  if (lifeTotalTxt) lifeTotalTxt->setText("\u221E");
}

void UIManager::setDistanceText(const std::string& text) {
  if (totalDistTxt) totalDistTxt->setText(text);
}

// --- Figures of the result screen ---

int UIManager::getStars(int ninjasUsed) { return ninjasUsed <= 1 ? 3 : ninjasUsed == 2 ? 2 : 1; }

// Takes the count of ninjas used, not of stars: 0 or 1 gives three stars, 2 gives two, 3 or more
// gives one. The result is never zero stars.
void UIManager::setStars(int ninjasUsed) {
  const int stars = getStars(ninjasUsed);
  // reset() rewinds the reveal but leaves ea alone, so the count survives the reset here and the
  // one in the reveal's own start(). Without the reset, a reveal that had already ended would stay
  // ended.
  if (starFxController* reveal = starController.get()) {
    reveal->ea = stars;
    reveal->reset();
  } else {
    log::warn("UIManager: no star reveal (starController); the stars are not shown");
  }
  // The praise is chosen from the same star count and is shown even when there is no star reveal.
  const char* term = stars == 3 ? "Perfection!" : stars == 2 ? "Masterful!" : "Well done!";
  if (expression) expression->setText(translate(term));
}

// Zero is a case of its own here, although setStars() gives it the same three stars as one ninja.
void UIManager::setNinjasUsedStat(int ninjasUsed) {
  if (!ninjasUsedTxt) return;
  if (ninjasUsed == 0) ninjasUsedTxt->color = Color{0, 1, 0, 1};  // a flawless play keeps its text, in green
  else ninjasUsedTxt->setText(std::to_string(ninjasUsed));
}

// The holder is found by object name, its component by type name, and the cast then reaches it
// through CoinTally alone. A miss at any of the three steps ends as null, because dynamic_cast
// passes null through, so one warning covers them all.
CoinTally* UIManager::coinTally() {
  GameObject* holder = engine().find("CoinsHolder");
  Component* component = holder ? holder->findComponent("MasterCoinHolder") : nullptr;
  auto* tally = dynamic_cast<CoinTally*>(component);
  if (!tally) log::warn("couldnt find the coinholder!");
  return tally;
}

// Counts from the tally's stored list: its length is the total and each nonzero entry is a coin
// taken, so 1, 0, 1 shows "2/3". Without a tally the label shows "0/0".
void UIManager::setCoinsCollected() {
  int taken = 0, total = 0;
  if (CoinTally* tally = coinTally()) {
    const std::vector<std::int32_t> memory = tally->LoadLevelCoinsCount();
    total = static_cast<int>(memory.size());
    for (std::int32_t entry : memory) taken += entry != 0 ? 1 : 0;
  }
  if (coinsFoundTxt) coinsFoundTxt->setText(std::to_string(taken) + "/" + std::to_string(total));
}

// Returns the tally's own running count, not the stored list that setCoinsCollected() counts, so
// the two figures can differ.
int UIManager::getCoinsCollected() {
  CoinTally* tally = coinTally();
  return tally ? tally->coinsCollectedThisInstance() : 0;
}

// The quoted names are separate from the C++ ones: renaming a member leaves its registered name as
// it was. The ops listed take no arguments; methods that need a value, such as setStars(), are not
// registered, nor is the private pause flag.
void UIManager::reflect(TypeBuilder<UIManager>& t) {
  t.field("soundManager", &UIManager::soundManager)
      .field("gameController", &UIManager::gameController)
      .field("starController", &UIManager::starController)
      .field("playerGemsCounter", &UIManager::playerGemsCounter)
      .field("playerGemsObj", &UIManager::playerGemsObj)
      .field("playerHeartsCounter", &UIManager::playerHeartsCounter)
      .field("nextLvl", &UIManager::nextLvl)
      .field("viewLevelIntro", &UIManager::viewLevelIntro)
      .field("comboAnimator", &UIManager::comboAnimator)
      .field("comboTxtHolder", &UIManager::comboTxtHolder)
      .field("loadingScreen", &UIManager::loadingScreen)
      .field("scoreToReachSlider", &UIManager::scoreToReachSlider)
      .field("trickName", &UIManager::trickName)
      .field("scoreTotal", &UIManager::scoreTotal)
      .field("scoreMult", &UIManager::scoreMult)
      .field("scoreToReachText", &UIManager::scoreToReachText)
      .field("bestScore", &UIManager::bestScore)
      .field("bestTime", &UIManager::bestTime)
      .field("bestDistance", &UIManager::bestDistance)
      .field("bestCombo", &UIManager::bestCombo)
      .field("bestNinjas", &UIManager::bestNinjas)
      .field("blackBkDrop", &UIManager::blackBkDrop)
      .field("victoryMenu", &UIManager::victoryMenu)
      .field("nextLevelBtn", &UIManager::nextLevelBtn)
      .field("gameOverMenu", &UIManager::gameOverMenu)
      .field("gameOverTwoLifeOption", &UIManager::gameOverTwoLifeOption)
      .field("skipLvAdOption", &UIManager::skipLvAdOption)
      .field("pauseMenu", &UIManager::pauseMenu)
      .field("returnToMapWarning", &UIManager::returnToMapWarning)
      .field("statsMenu", &UIManager::statsMenu)
      .field("statsMenuResults", &UIManager::statsMenuResults)
      .field("minusOnigiriPage", &UIManager::minusOnigiriPage)
      .field("restrictPlay", &UIManager::restrictPlay)
      .field("pauseBtn", &UIManager::pauseBtn)
      .field("shopScreen", &UIManager::shopScreen)
      .field("actuallyGoNextLvBtn", &UIManager::actuallyGoNextLvBtn)
      .field("SkillsPage", &UIManager::SkillsPage)
      .field("rateGamePage", &UIManager::rateGamePage)
      .field("hiddenUnderWidePages", &UIManager::hiddenUnderWidePages)
      .field("expression", &UIManager::expression)
      .field("lifeTotalTxt", &UIManager::lifeTotalTxt)
      .field("totalScoreTxt", &UIManager::totalScoreTxt)
      .field("totalTimeTxt", &UIManager::totalTimeTxt)
      .field("totalDistTxt", &UIManager::totalDistTxt)
      .field("maxComboTxt", &UIManager::maxComboTxt)
      .field("ninjasUsedTxt", &UIManager::ninjasUsedTxt)
      .field("coinsFoundTxt", &UIManager::coinsFoundTxt)
      .field("LevelIntroObj", &UIManager::LevelIntroObj)
      .field("DefeatEnemies", &UIManager::DefeatEnemies)
      .field("GetTheOrb", &UIManager::GetTheOrb)
      .field("ReachTheDistance_", &UIManager::ReachTheDistance_)
      .field("ReachTheScoreObj", &UIManager::ReachTheScoreObj)
      .field("GetTheRings", &UIManager::GetTheRings)
      .op("startUILevelIntro", &UIManager::startUILevelIntro)
      .op("initializeLevelIntroScreen", &UIManager::initializeLevelIntroScreen)
      .op("setCoinsCollected", &UIManager::setCoinsCollected)
      .op("PauseBtn_Onclick", &UIManager::PauseBtn_Onclick)
      .op("ContinueBtn_Onclick", &UIManager::ContinueBtn_Onclick)
      .op("MenuBtn_Onclick", &UIManager::MenuBtn_Onclick)
      .op("subGemsAndGiveLifeOne", &UIManager::subGemsAndGiveLifeOne)
      .op("subGemsAndGiveLifeTwo", &UIManager::subGemsAndGiveLifeTwo)
      .op("subGemsAndGiveLifeThree", &UIManager::subGemsAndGiveLifeThree)
      .op("watchAdForLife", &UIManager::watchAdForLife)
      .op("playerContinue", &UIManager::playerContinue)
      .op("watchAdForSkipLv", &UIManager::watchAdForSkipLv)
      .op("RestartGame", &UIManager::RestartGame)
      .op("NextLevel", &UIManager::NextLevel)
      .op("nextLvToLoad", &UIManager::nextLvToLoad)
      .op("sceneToLoad", &UIManager::sceneToLoad)
      .op("returnToMapLoseLife", &UIManager::returnToMapLoseLife)
      .op("checkRateGame", &UIManager::checkRateGame)
      .op("checkAdsWatched_LoadLvSel", &UIManager::checkAdsWatched_LoadLvSel)
      .op("checkAdsWatched_LoadNextLv", &UIManager::checkAdsWatched_LoadNextLv)
      .op("openShop", &UIManager::openShop)
      .op("closeShop", &UIManager::closeShop)
      .op("openSkillsPage", &UIManager::openSkillsPage)
      .op("closeSkillsPage", &UIManager::closeSkillsPage);
}

TARVOLO_COMPONENT(UIManager);

}  // namespace tarvolo
