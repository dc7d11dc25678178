#include "level/UIManager.h"

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/LevelIntroCamera.h"
#include "level/Map.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
LevelIntroCamera* introCamera(Engine& engine) {
  Camera* cam = engine.mainCamera();
  return cam ? cam->gameObject().getComponent<LevelIntroCamera>() : nullptr;
}
}  // namespace

void UIManager::start() {
  if (GameObject* o = engine().find("PersistentSoundManager")) soundManager = o->getComponent<SoundManager>();
  if (!soundManager) soundManager = SoundManager::Instance();
  gameController = GameController::Instance();
  if (nextLevelBtn) nextLevelBtn->setActive(true);
  // The last level of each group of ten offers no direct next level.
  if (prefs().getInt(keys::CurrentLvl, 1) % 10 == 0 && actuallyGoNextLvBtn) actuallyGoNextLvBtn->setActive(false);
}

std::string UIManager::translate(const std::string& term) { return engine().services().localisation().translate(term); }

void UIManager::startUILevelIntro() {
  startRoutine(LevelScreenIntroStart());
  if (viewLevelIntro && loadingScreen) {
    if (auto* anim = loadingScreen->getComponent<Animator>()) anim->setEnabled(true);
  }
}

Routine UIManager::LevelScreenIntroStart() {
  if (!viewLevelIntro) {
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
  if (LevelIntroObj) {
    if (auto* anim = LevelIntroObj->getComponent<Animator>()) anim->setTrigger("IntroCompleted");
  }
  if (LevelIntroCamera* cam = introCamera(engine())) cam->UiIntroCompleted = true;
}

void UIManager::initializeLevelIntroScreen() {
  if (LevelIntroObj) LevelIntroObj->setActive(true);
  GameController* gc = gameController.get();
  Map* map = gc ? gc->getMapScript() : nullptr;
  if (!map) {
    log::warn("UIManager: the level has no Map; the mission card shows no objective");
    return;
  }
  const std::string mission = translate("Mission :");
  const std::string ngp = prefs().getInt(keys::NewGamePlus) == 1 ? "<br><color=red> New Game + </color>" : "";
  const std::string level = std::to_string(prefs().getInt(keys::CurrentLvl, 1));
  auto write = [&](Ref<GameObject>& holder, const std::string& text) {
    if (!holder) {
      log::warn("UIManager: no mission text object for this objective");
      return;
    }
    if (Text* label = holder->getComponentInChildren<Text>(true)) label->setText(text);
    holder->setActive(true);
  };
  const std::string head = mission + " " + level + ngp + "<br>";
  switch (map->levelGameMode) {
    case gameMode::MonsterDefeat: write(DefeatEnemies, head + translate("Defeat The Enemies!") + "<br>"); break;
    case gameMode::GetTheRings: write(GetTheRings, head + translate("Get The Rings!") + "<br>"); break;
    case gameMode::ReachTheDistance: write(ReachTheDistance_, head + translate("Reach The Goal!") + "<br>"); break;
    case gameMode::GetTheOrb: write(GetTheOrb, head + translate("Get The Scroll!") + "<br>"); break;
    case gameMode::GetTheScore:
      write(ReachTheScoreObj, head + translate("Get The Score!") + "<br><color=#FFBB00> " + std::to_string(map->scoreToReach) + "</color>");
      break;
  }
}

void UIManager::UpdateLifeTxt(int total) {
  if (lifeTotalTxt) lifeTotalTxt->setText(std::to_string(total));
}

void UIManager::setDistanceText(const std::string& text) {
  if (totalDistTxt) totalDistTxt->setText(text);
}

void UIManager::reflect(TypeBuilder<UIManager>& t) {
  t.field("nextLvl", &UIManager::nextLvl)
      .field("viewLevelIntro", &UIManager::viewLevelIntro)
      .field("loadingScreen", &UIManager::loadingScreen)
      .field("nextLevelBtn", &UIManager::nextLevelBtn)
      .field("actuallyGoNextLvBtn", &UIManager::actuallyGoNextLvBtn)
      .field("pauseBtn", &UIManager::pauseBtn)
      .field("lifeTotalTxt", &UIManager::lifeTotalTxt)
      .field("totalDistTxt", &UIManager::totalDistTxt)
      .field("LevelIntroObj", &UIManager::LevelIntroObj)
      .field("DefeatEnemies", &UIManager::DefeatEnemies)
      .field("GetTheOrb", &UIManager::GetTheOrb)
      .field("ReachTheDistance_", &UIManager::ReachTheDistance_)
      .field("ReachTheScoreObj", &UIManager::ReachTheScoreObj)
      .field("GetTheRings", &UIManager::GetTheRings)
      .op("startUILevelIntro", &UIManager::startUILevelIntro)
      .op("initializeLevelIntroScreen", &UIManager::initializeLevelIntroScreen);
}

TARVOLO_COMPONENT(UIManager);

}  // namespace tarvolo
