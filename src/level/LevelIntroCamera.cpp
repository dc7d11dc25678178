/*
 * Pans the camera from the far end of the level to its end point and then opens the ninja
 * selection. start collects the references and startCameraLevelIntro moves the start point to the
 * level's limit, which has to happen before the pan. update waits until UiIntroCompleted is true,
 * then lets elapsedTime drive the movement and finishes by switching the component off.
 * skipIntroBtnPress jumps to the end and leaves that finish to update.
 */
#include "level/LevelIntroCamera.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/LaunchTutorialCue.h"
#include "level/Map.h"
#include "level/Tags.h"
#include "level/UIManager.h"
#include "platform/Engine.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

// A player counts as new until level 1 has a regular star saved, so retries of an unfinished first
// level still count.
bool LevelIntroCamera::firstTimePlayer() const {
  return prefs().getInt(keys::levelStars(1, keys::StarFamily::Regular)) <= 0;
}

void LevelIntroCamera::placeCamera(float x, float y) {
  transform().setPosition({x, y});
  transform().setDepth(-10);
}

void LevelIntroCamera::start() {
  gameController = GameController::Instance(engine());
  soundManager = SoundManager::Instance(engine());
  if (GameObject* tut = engine().find("TutorialMngrInLv")) {
    // LaunchTutorialCue is not a Component, so the cast crosses to the object's Component side to
    // fit the Ref; update casts back before calling it.
    tutorialController = dynamic_cast<Component*>(tut->getComponent<LaunchTutorialCue>());
  }
  // The very first level plays its pan in full.
  if (firstTimePlayer() && skipIntroBtn) skipIntroBtn->setActive(false);
}

void LevelIntroCamera::startCameraLevelIntro() {
  uiManager = UIManager::Instance(engine());
  GameObject* mapObject = engine().findWithTag(tags::Map);
  mapScript = mapObject ? mapObject->getComponent<Map>() : nullptr;
  // With viewLevelIntro off, the camera and the start point stay where they are. Without a
  // UIManager the pan is still prepared.
  if (uiManager && !uiManager->viewLevelIntro) return;
  if (!mapScript) {
    log::warn("LevelIntroCamera: no Map in the level; no camera pan");
    return;
  }
  if (!cameraStartPoint) {
    log::warn("LevelIntroCamera: no camera start point; no camera pan");
    return;
  }
  // The pan always starts at the far end of the level.
  const float limit = mapScript->returnMaxCamPos();
  const float y0 = cameraStartPoint->transform().position().y;
  placeCamera(limit, y0);
  // The point itself moves because update interpolates from its position. A medium map puts it at
  // x = 25 and keeps its y.
  cameraStartPoint->transform().setPosition({limit, y0});
}

void LevelIntroCamera::update() {
  if (!UiIntroCompleted) return;
  elapsedTime += time().deltaTime();
  if (elapsedTime >= duration || openingCameraPanComplete) {
    openingCameraPanComplete = true;
    if (firstTimePlayer()) {
      if (auto* tutorial = dynamic_cast<LaunchTutorialCue*>(tutorialController.get())) tutorial->activateShootNinjaTutorial();
    }
    if (skipIntroBtn) skipIntroBtn->setActive(false);
    // Without this the finishing block would run again on the next frame and repeat the tutorial
    // cue.
    setEnabled(false);
    if (GameController* gc = gameController.get()) gc->showNinjaSelectButtons();
    return;
  }
  if (!cameraStartPoint || !cameraEndPoint) return;
  const Vec2 from = cameraStartPoint->transform().position();
  const Vec2 to = cameraEndPoint->transform().position();
  // Only x is interpolated; y stays at the start point's. From x = 25 to 0 over 3 seconds, 1.5
  // seconds gives 0.5 and x = 12.5.
  placeCamera(Vec2::lerp(from, to, mathf::clamp01(elapsedTime / duration)).x, from.y);
}

void LevelIntroCamera::skipIntroBtnPress() {
  if (UIManager* ui = UIManager::Instance(engine()); ui && ui->LevelIntroObj) ui->LevelIntroObj->setActive(false);
  // update returns early while this is false, so the skipped pan could not be completed without
  // it.
  UiIntroCompleted = true;
  if (cameraEndPoint) {
    const Vec2 end = cameraEndPoint->transform().position();
    placeCamera(end.x, end.y);
  }
  // At least the whole pan, so the next frame completes it whatever the duration.
  elapsedTime = std::max(3.0f, duration);
  if (skipIntroBtn) skipIntroBtn->setActive(false);
  if (SoundManager* s = soundManager.get()) s->skipIntroBtn();
  // update makes the same call when it completes the pan, so showing the buttons has to stand
  // being repeated.
  if (GameController* gc = gameController.get()) gc->showNinjaSelectButtons();
}

void LevelIntroCamera::reflect(TypeBuilder<LevelIntroCamera>& t) {
  t.field("cameraStartPoint", &LevelIntroCamera::cameraStartPoint)
      .field("cameraEndPoint", &LevelIntroCamera::cameraEndPoint)
      .field("skipIntroBtn", &LevelIntroCamera::skipIntroBtn)
      .field("duration", &LevelIntroCamera::duration)
      .field("UiIntroCompleted", &LevelIntroCamera::UiIntroCompleted)
      .field("openingCameraPanComplete", &LevelIntroCamera::openingCameraPanComplete)
      .op("skipIntroBtnPress", &LevelIntroCamera::skipIntroBtnPress)
      .op("startCameraLevelIntro", &LevelIntroCamera::startCameraLevelIntro);
}

TARVOLO_COMPONENT(LevelIntroCamera);

}  // namespace tarvolo
