#pragma once
// The level play's screens, on the scene object "UI" of "Main": the mission
// card that opens a level, the heads-up labels, the result screen's figures
// and stars, the pause menu, the defeat pages with their ways to continue,
// the level skip, the shop and skills pages opened from inside the level,
// and every way out of the level.
//
// UIManager.cpp holds the intro and the figures, UIManagerFlow.cpp the
// pause, the continues, the skip, the ways out and the page openers.
#include <string>
#include <vector>

#include "level/Singleton.h"
#include "progress/NinjaDresser.h"

namespace tarvolo {

class Animator;
class CoinTally;
class GameController;
class PlayerGemsCounter;
class PlayerHeartsCounter;
class Slider;
class SoundManager;
class Text;
class starFxController;

class UIManager : public Singleton<UIManager>, public NinjaDresser {
 public:
  Ref<SoundManager> soundManager;
  Ref<GameController> gameController;
  Ref<starFxController> starController;
  Ref<PlayerGemsCounter> playerGemsCounter;
  Ref<GameObject> playerGemsObj;
  Ref<PlayerHeartsCounter> playerHeartsCounter;
  int nextLvl = 0;
  bool viewLevelIntro = true;
  Ref<Animator> comboAnimator;
  Ref<GameObject> comboTxtHolder;
  Ref<GameObject> loadingScreen;
  Ref<Slider> scoreToReachSlider;
  Ref<Text> trickName;
  Ref<Text> scoreTotal;
  Ref<Text> scoreMult;
  Ref<Text> scoreToReachText;
  Ref<GameObject> bestScore;
  Ref<GameObject> bestTime;
  Ref<GameObject> bestDistance;
  Ref<GameObject> bestCombo;
  Ref<GameObject> bestNinjas;
  Ref<GameObject> blackBkDrop;
  Ref<GameObject> victoryMenu;
  Ref<GameObject> nextLevelBtn;
  Ref<GameObject> gameOverMenu;
  Ref<GameObject> gameOverTwoLifeOption;
  Ref<GameObject> skipLvAdOption;
  Ref<GameObject> pauseMenu;
  Ref<GameObject> returnToMapWarning;
  Ref<GameObject> statsMenu;
  Ref<GameObject> statsMenuResults;
  Ref<GameObject> minusOnigiriPage;
  Ref<GameObject> restrictPlay;
  Ref<GameObject> pauseBtn;
  Ref<GameObject> shopScreen;
  Ref<GameObject> actuallyGoNextLvBtn;
  Ref<GameObject> SkillsPage;
  Ref<GameObject> rateGamePage;
  Ref<Text> expression;
  Ref<Text> lifeTotalTxt;
  Ref<Text> totalScoreTxt;
  Ref<Text> totalTimeTxt;
  Ref<Text> totalDistTxt;
  Ref<Text> maxComboTxt;
  Ref<Text> ninjasUsedTxt;
  Ref<Text> coinsFoundTxt;
  Ref<GameObject> LevelIntroObj;
  Ref<GameObject> DefeatEnemies;
  Ref<GameObject> GetTheOrb;
  Ref<GameObject> ReachTheDistance_;
  Ref<GameObject> ReachTheScoreObj;
  Ref<GameObject> GetTheRings;
  // Parts of the heads-up drawn above the pages that the wide shop and
  // skills pages would run into (the rank in the left column): hidden while
  // either page is open.
  std::vector<Ref<GameObject>> hiddenUnderWidePages;

  void start() override;

  // Intro.
  void startUILevelIntro();
  void initializeLevelIntroScreen();
  Routine LevelScreenIntroStart();

  // Figures.
  void setStars(int ninjasUsed);
  static int getStars(int ninjasUsed);
  void setNinjasUsedStat(int ninjasUsed);
  void setCoinsCollected();
  int getCoinsCollected();
  void UpdateLifeTxt(int total);
  // The lives label of a level whose ninjas are unlimited: "∞" in place of a count.
  void UpdateLifeTxtUnlimited();
  void setDistanceText(const std::string& text);

  // Pause.
  void PauseBtn_Onclick();
  void ContinueBtn_Onclick();
  void MenuBtn_Onclick();
  // True while the pause menu holds game time at 0.
  bool isPaused() const { return paused_; }

  // Continue after a defeat.
  void subGemsAndGiveLifeOne();
  void subGemsAndGiveLifeTwo();
  void subGemsAndGiveLifeThree();
  void watchAdForLife();
  void playerContinue();

  // Skip.
  void watchAdForSkipLv();

  // Leaving.
  void RestartGame();
  void SetNextLevel(int lvl) { nextLvl = lvl; }
  void NextLevel();
  void nextLvToLoad();
  void sceneToLoad();
  void returnToMapLoseLife();
  void checkRateGame();
  Routine loadLevelSelect();
  Routine loadNxtLevel();
  void checkAdsWatched_LoadLvSel();
  void checkAdsWatched_LoadNextLv();

  // Shop and skills pages.
  void openShop();
  void closeShop();
  void openSkillsPage();
  void closeSkillsPage();
  void setStarRenderOrder(int order);
  // The shop bought or chose a ninja: the ninja in play wears the stored choice.
  void dressNinjaInPlay() override;

 private:
  // Shows the heads-up parts under the wide pages again once neither is open.
  void showHudUnderWidePages();

 public:

  static void reflect(TypeBuilder<UIManager>& t);

 private:
  // One row of the continue price table.
  struct ContinueOffer {
    const char* name;
    int price;
    int heartsAdded;
    bool (*allowed)(int gems, int hearts);
  };
  std::string translate(const std::string& term);
  // The level's coin holder; null (logged) when the level has none.
  CoinTally* coinTally();
  void buyContinue(const ContinueOffer& offer);
  // Every way out of a paused or slowed game first sets the time scale to 1.
  void resumeTime();
  void loadScene(const std::string& name);
  void closeCurtain();
  Routine behindTheCurtain(void (UIManager::*then)());
  void playSound(void (SoundManager::*sound)());
  bool paused_ = false;
};

}  // namespace tarvolo
