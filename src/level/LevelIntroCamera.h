#pragma once
// On the level's main camera: when the level opens it pans from the far end
// of the level back to the start, and holds the ninja's input until the pan
// is over (the ninja checks openingCameraPanComplete).
#include "platform/Component.h"

namespace tarvolo {

class GameController;
class UIManager;
class Map;
class SoundManager;

class LevelIntroCamera : public Component {
 public:
  Ref<GameController> gameController;
  Ref<UIManager> uiManager;
  Ref<Map> mapScript;
  Ref<GameObject> cameraStartPoint;
  Ref<GameObject> cameraEndPoint;
  Ref<SoundManager> soundManager;
  Ref<GameObject> skipIntroBtn;
  float duration = 3;
  float elapsedTime = 0;
  int startingNodeInt = 0;
  bool UiIntroCompleted = false;
  bool openingCameraPanComplete = false;
  // The component on "TutorialMngrInLv" that implements LaunchTutorialCue.
  Ref<Component> tutorialController;

  void start() override;
  void update() override;
  // Called when the level scene has loaded.
  void startCameraLevelIntro();
  // The skip button.
  void skipIntroBtnPress();

  static void reflect(TypeBuilder<LevelIntroCamera>& t);

 private:
  bool firstTimePlayer() const;
  void placeCamera(float x, float y);
};

}  // namespace tarvolo
