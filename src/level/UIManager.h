#pragma once
// The level play's screens, on the scene object "UI" of "Main". This part
// runs the mission card that opens a level and the heads-up labels.
#include <string>

#include "level/Singleton.h"

namespace tarvolo {

class GameController;
class SoundManager;
class Text;

class UIManager : public Singleton<UIManager> {
 public:
  Ref<SoundManager> soundManager;
  Ref<GameController> gameController;
  int nextLvl = 0;
  bool viewLevelIntro = true;
  Ref<GameObject> loadingScreen;
  Ref<GameObject> nextLevelBtn;
  Ref<GameObject> actuallyGoNextLvBtn;
  Ref<GameObject> pauseBtn;
  Ref<Text> lifeTotalTxt;
  Ref<Text> totalDistTxt;
  Ref<GameObject> LevelIntroObj;
  Ref<GameObject> DefeatEnemies;
  Ref<GameObject> GetTheOrb;
  Ref<GameObject> ReachTheDistance_;
  Ref<GameObject> ReachTheScoreObj;
  Ref<GameObject> GetTheRings;

  void start() override;

  // Intro.
  void startUILevelIntro();
  void initializeLevelIntroScreen();
  Routine LevelScreenIntroStart();

  // Heads-up figures.
  void UpdateLifeTxt(int total);
  void setDistanceText(const std::string& text);

  static void reflect(TypeBuilder<UIManager>& t);

 private:
  std::string translate(const std::string& term);
};

}  // namespace tarvolo
