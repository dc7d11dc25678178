#pragma once
// The controller of one level play, on the level play scene "Main": loads
// the level's own scene on top, reads its Map, owns the aim preview dots,
// the ninja supply, the objective counter, the travelled distance and the
// world background.
#include <cstdint>
#include <string>
#include <vector>

#include "level/LevelNinja.h"
#include "level/Singleton.h"
#include "progress/SaveKeys.h"
#include "platform/Math.h"

namespace tarvolo {

class AchievementCounter;
class ExperienceHolder;
class Map;
class SoundManager;
class UIManager;
class SpriteRenderer;
class Text;
class SceneLoadOperation;
struct Scene;
enum class LoadSceneMode;

class GameController : public Singleton<GameController> {
 public:
  Ref<UIManager> uiManager;
  Ref<SoundManager> soundManager;
  Ref<Map> mapScript;
  std::vector<Ref<GameObject>> trajectoryPoints;
  std::vector<Ref<GameObject>> ScoreObjects;
  std::vector<std::int32_t> hitObjectIDs;
  float maxPositionOfCamera = 0;
  int lifeTotal = 5;
  int enemyAmount = 0;
  int beginEnemy = 0;
  int previousComboTotal = 0;
  int scoreComboTotal = 0;
  int scoreTotalThisLevel = 0;
  int highestCombo = 1;
  int totDist = 0;
  int timeToComplete = 0;
  int ninjasUsed = 0;
  Ref<Text> currentScoreText;
  Ref<GameObject> dotsParent;
  Ref<GameObject> trajectoryPointPrefeb;
  Ref<GameObject> longBow;
  Ref<GameObject> skull;
  Ref<LevelNinja> ourCurrentPlayerObj;
  int numOfTrajectoryPoints = 30;
  Ref<SpriteRenderer> areTouchSpr;
  Ref<GameObject> explosionPrefab;
  Ref<GameObject> explosionEffectPrefab;
  Ref<GameObject> enemyDeathExplosion;
  Ref<GameObject> orbExplosionEffectPrefab;
  Ref<SpriteRenderer> bkgSprite;
  std::vector<std::string> bkgList;
  Ref<GameObject> bambooLeavesParticles;
  bool hasBrokenSpikeBall = false;
  bool hasBrokenStone = false;
  bool hasBrokenBoulder = false;
  bool hasBrokenSpinner = false;
  float scoreMultiplier = 1;
  Ref<GameObject> changeNinjaVFX;
  Ref<GameObject> leftArrowSelNinja;
  Ref<GameObject> rightArrowSelNinja;

  // Properties.
  float RadiusPull() const { return radiusPull_; }
  int CurrentMode() const { return currentMode_; }
  void setCurrentMode(int mode) { currentMode_ = mode; }
  int EnemyAmount() const { return enemyAmount; }
  bool GameOver() const { return gameOver_; }
  void setGameOver(bool over) { gameOver_ = over; }

  void start() override;
  void onDestroy() override;

  Routine LoadSceneAdditive(std::string sceneName);
  void OnLevelFinishedLoading(Scene& scene, LoadSceneMode mode);
  Map* getMap();
  Map* returnMap() { return mapScript.get(); }
  Map* getMapScript() { return mapScript.get(); }
  float GetMaxPositionOfCamera() const { return maxPositionOfCamera; }
  // The level scene's name for a level number and world code.
  static std::string levelSceneName(int level, int worldCode);
  const std::string& levelSceneName() const { return levelScene_; }
  // True once the level scene is open and has its Map.
  bool levelReady() const { return mapScript.get() != nullptr; }

  void setBkgSprite();

  // Aim preview.
  void SetTrajectoryPoints(Vec2 pStartPosition, Vec2 pVelocity);
  void HideDots();

  // Ninja selection.
  void showNinjaSelectButtons();
  void hideNinjaSelectButtons();
  void setCurrentPlayerObj(LevelNinja* ourPlayerObj);
  void changeNinjaCharacter(int direction);
  void changeNinjaLeft() { changeNinjaCharacter(-1); }
  void changeNinjaRight() { changeNinjaCharacter(1); }

  // Ninja supply and objective.
  void UpdateLifeTotal();
  void clearNinjasUsed() { ninjasUsed = -1; }
  void subNinjasUsed() { --ninjasUsed; }
  int getNinjasUsed() const { return ninjasUsed; }
  void UpdateEnemyAmount();
  void updateDistanceTraveled(int distToAdd);

  // Effects requested by level objects.
  void CreateExplosion(Vec2 position);
  void CreateExplosionEffect(Vec2 position);
  void CreateEnemyExplosion(Vec2 position);
  void CreateOrbExplosionEffect(Vec2 position);

  // Scoring: tricks, combos, the level clock and the score objective
  // (GameControllerScoring.cpp).
  void ActivateScoreObj(float score, Vec2 heroPosition, std::int32_t instanceId, const std::string& trickDesc);
  void calcTotalAndClearHitID_List();
  void finalComboScore();
  // Empties the combo's labels and, in a score level, brings the score
  // target back: how the combo display ends, and what a flight lost off the
  // map leaves behind (its combo goes on with the next launch, unseen).
  void clearComboText();
  int getPreviousComboTotal();
  void UpdateReachTheScoreTxt();
  Routine timeToCompleteLevel();
  Routine checkIfScoreReach();

  // Outcome: victory, defeat, stars and best results (GameControllerOutcome.cpp).
  Routine restoreTimeScale();
  Routine WaitBeforeDisplayVictory();
  Routine waitAndPlayVictoryPhrase();
  Routine waitAndPlayDefeatPhrase();
  // Starts WaitBeforeDisplayVictory, at most once per level play.
  void startVictoryDisplay();
  bool victoryShown() const { return victoryStarted_; }
  void showVictoryMenu();
  void showDefeatMenu();
  // Best results, achievements, shield and stars of a victory, stored together.
  void recordVictory();
  void detectHighScores();
  void checkAchievements();
  static std::string GetLevelKey(int number);
  static std::string GetLevelKeyNGP(int number);
  static std::string GetLevelKeyCyber(int number);
  static std::string GetLevelKeyCyber_NGP(int number);
  static std::string GetLevelKeyALIEN(int number);
  static std::string GetLevelKeyALIEN_NGP(int number);
  void SaveLevelStarsCount(int level, int starsCount);
  void SaveLevelStarsCountNGP(int level, int starsCount);
  void SaveLevelStarsCountCYBER(int level, int starsCount);
  void SaveLevelStarsCountCYBER_NGP(int level, int starsCount);
  void SaveLevelStarsCountALIEN(int level, int starsCount);
  void SaveLevelStarsCountALIEN_NGP(int level, int starsCount);
  // Stores starsCount under the level's key for the world and mode in play
  // ("CurrentWorld", "NewGamePlus"); returns the family it chose.
  keys::StarFamily saveLevelStarsInPlay(int level, int starsCount);

  // Defeat pages (GameControllerOutcome.cpp).
  void closeDefeatPage();
  void closeRestrictPlay();
  void showMinusLifePage();

  // The ninja placed in "Main"'s data (the first of the level), kept for the
  // continue after a defeat.
  Ref<LevelNinja> firstNinja;

  UIManager* getUIMngr() { return uiManager.get(); }
  int getScoreTotalThisLev() const { return scoreTotalThisLevel; }
  // The level number in play ("CurrentLvl", 1 when missing).
  int currentLevel() const;
  // True when spending a ninja now would leave none while the objective is
  // open (levels 1 to 3 have unlimited ninjas).
  bool spendingLastNinja() const;
  // True in a level whose objective is a score (GetTheScore).
  bool isScoreLevel() const;
  // Shows or hides the score target's slider.
  void showScoreSlider(bool show);
  // A popup's points: the shortest form at float precision (120, 1440, 12.5).
  static std::string formatPoints(float points);
  // The level clock's label: "59 sec", "1 min 15 sec" (with the units in
  // the player's language).
  static std::string formatLevelTime(int seconds, const std::string& sec = "sec", const std::string& min = "min");
  // The heads-up score and clock labels, in the player's language.
  void showScoreAndTime();

  static void reflect(TypeBuilder<GameController>& t);

 private:
  void createDotPool();
  void SetUpScene();
  GameObject* spawnEffect(const Ref<GameObject>& prefab, Vec2 position, const char* what);
  // The screens, also when they started after this controller.
  UIManager* ui();
  // The lives label: the ninjas left, or "∞" where ninjas are unlimited
  // (levels 1 to 3 spend none, so a count there would not move).
  void showLifeTotal(UIManager& screens);
  // Collaborators found on their objects by the interface they implement;
  // a missing one is logged once.
  ExperienceHolder* expHolder();
  AchievementCounter* achievementController();
  float radiusPull_ = 0;
  int currentMode_ = 0;
  bool gameOver_ = false;
  int sceneLoadedListener_ = 0;
  std::string levelScene_;
  bool mapMissingLogged_ = false;
  bool victoryStarted_ = false;
  bool firstNinjaSeen_ = false;
  bool expHolderMissingLogged_ = false;
  bool achievementsMissingLogged_ = false;
};

}  // namespace tarvolo
