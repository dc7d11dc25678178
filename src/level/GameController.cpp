/*
 * Runs one level play from the loading of its scene to the win or the loss. start() builds the dot
 * pool, the aim radius and the labels, then begins an asynchronous load; the scene-loaded listener
 * fills mapScript and the counters from the Map, and the loading routine opens the intro and the
 * clock only if that worked. During play, UpdateLifeTotal and UpdateEnemyAmount share lifeTotal,
 * enemyAmount and ninjasUsed and decide between defeat and victory. The aim preview moves the
 * pooled dots instead of creating new ones.
 */
#include "level/GameController.h"

#include <cmath>

#include "audio/SoundManager.h"
#include "level/LevelIntroCamera.h"
#include "level/Map.h"
#include "level/Tags.h"
#include "level/UIManager.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
// Positions in bkgList for the two worlds that setBkgSprite picks by their code instead of by
// world number minus one.
constexpr int kAlienBackground = 28;
constexpr int kCyberBackground = 29;

// Width of a sprite as drawn in the world: its size (set, or the sprite's
// own) times the object's scale.
float drawnWidth(SpriteRenderer& sprite) {
  // A width of zero or less means no size was set, so the image's width is divided by its pixels
  // per unit: 200 pixels at 100 per unit are 2 units. The renderer's own pixelsPerUnit goes before
  // the library's, and a value of 0 gives width 0 instead of a division by zero.
  float width = sprite.size.x;
  if (width <= 0) {
    SpriteLibrary library(sprite.engine().assets());
    if (const SpriteInfo* info = library.get(sprite.sprite)) {
      float ppu = sprite.pixelsPerUnit > 0 ? sprite.pixelsPerUnit : info->pixelsPerUnit;
      width = ppu > 0 ? info->width / ppu : 0;
    }
  }
  // A mirrored object has a negative x scale; the absolute value keeps the width positive.
  return width * std::fabs(sprite.transform().lossyScale().x);
}
}  // namespace

int GameController::currentLevel() const { return prefs().getInt(keys::CurrentLvl, 1); }

// Meant to be asked before UpdateLifeTotal takes the ninja away, hence the test against 1 and not
// 0: at level 4 with one ninja and two enemies left it is true, at level 3 it is false.
bool GameController::spendingLastNinja() const { return currentLevel() >= 4 && lifeTotal <= 1 && enemyAmount != 0; }

// Level 7 becomes "Level 7C" in the cyber world and "Level 7D" in the alien world; with any other
// world code the name stays "Level 7".
std::string GameController::levelSceneName(int level, int worldCode) {
  std::string name = "Level " + std::to_string(level);
  if (worldCode == keys::kCyberWorld) name += "C";
  else if (worldCode == keys::kAlienWorld) name += "D";
  return name;
}

void GameController::start() {
  // Registered before SetUpScene begins the load, because this callback is what sets mapScript.
  // The returned id is kept for onDestroy.
  sceneLoadedListener_ = engine().scenes().onSceneLoaded([this](Scene& s, LoadSceneMode m) { OnLevelFinishedLoading(s, m); });

  if (SoundManager* s = SoundManager::find(engine())) soundManager = s;
  uiManager = UIManager::Instance(engine());

  currentMode_ = prefs().getInt(keys::Mode, 0);
  createDotPool();

  if (SpriteRenderer* area = areTouchSpr.get()) {
    // Half the drawn width less a margin of 0.3: an area 5 units wide gives 2.5 - 0.3 = 2.2.
    // Without the sprite the radius stays 0.
    radiusPull_ = drawnWidth(*area) * 0.5f - 0.3f;
  } else {
    log::warn("GameController: no launch area sprite (areTouchSpr); the ninja cannot be aimed");
  }

  // Stays 0 until getMap copies the map's count; while it is 0, UpdateLifeTotal cannot declare a
  // defeat.
  enemyAmount = 0;
  SetUpScene();
  if (UIManager* screens = ui()) showLifeTotal(*screens);

  const int lv = currentLevel();
  // A level without regular stars starts with a stored record of 5 ninjas, since detectHighScores
  // accepts only a lower count: a win with 4 beats it, whereas a record of 0 could not be beaten
  // by a win that used a ninja.
  if (prefs().getInt(keys::levelStars(lv, keys::StarFamily::Regular)) == 0) {
    prefs().setInt(keys::personalBest(lv, keys::PersonalBest::NinjaLost), 5);
  }
  engine().services().screen().setKeepAwake(true);
  setBkgSprite();
}

void GameController::onDestroy() {
  // The listener captures this controller, so it has to be removed before the object is gone.
  engine().scenes().removeListener(sceneLoadedListener_);
  engine().services().screen().setKeepAwake(false);
  // The override replaces the base class's version, so that one has to be called explicitly.
  Singleton<GameController>::onDestroy();
}

void GameController::createDotPool() {
  trajectoryPoints.clear();
  GameObject* prefab = trajectoryPointPrefeb.get();
  if (!prefab) {
    log::warn("GameController: no dot template (trajectoryPointPrefeb); the aim shows no preview");
    return;
  }
  const int world = prefs().getInt(keys::CurrentWorld);
  // Dark worlds get light dots.
  const Color dotColor = (world == 2 || world == keys::kCyberWorld) ? Color::white() : Color::black();
  const float baseScale = prefab->transform().localScale().x;
  for (int i = 0; i < numOfTrajectoryPoints; ++i) {
    GameObject* dot = engine().instantiate(*prefab, dotsParent ? &dotsParent->transform() : nullptr);
    // Dot 0 has full size, dot 15 half of it, and dot 29 one thirtieth, which at a base scale of 1
    // is under 0.05 and becomes 0. With a positive base scale, the same test catches the negative
    // factors that more than 31 dots would give.
    float s = baseScale * (1.0f - static_cast<float>(i) / 30.0f);
    if (s <= 0.05f) s = 0;  // the far end of the arc fades out
    dot->transform().setLocalScale({s, s});
    if (auto* sprite = dot->getComponent<SpriteRenderer>()) sprite->color = dotColor;
    // Hidden until SetTrajectoryPoints places it. The order in the list matters, as a dot's index
    // sets its point in time on the arc.
    dot->setActive(false);
    trajectoryPoints.emplace_back(dot);
  }
}

void GameController::SetUpScene() {
  levelScene_ = levelSceneName(currentLevel(), prefs().getInt(keys::CurrentWorld));
  startRoutine(LoadSceneAdditive(levelScene_));
}

// The name is taken by value because the routine is suspended between frames and still uses it
// after the caller has returned.
Routine GameController::LoadSceneAdditive(std::string sceneName) {
  auto op = engine().scenes().loadSceneAsync(sceneName, LoadSceneMode::Additive);
  while (!op->isDone()) co_await nextFrame();
  if (!op->succeeded()) {
    log::error("Level scene '{}' could not be opened ({}); the level stays idle", sceneName, op->error());
    co_return;
  }
  // This routine does not look for the Map itself: mapScript is filled by OnLevelFinishedLoading,
  // so a null here means the listener found none. Leaving now keeps the intro and the level clock
  // from starting.
  if (!mapScript) {
    log::error("Level scene '{}' has no object tagged \"Map\"; the level stays idle", sceneName);
    co_return;
  }
  showScoreAndTime();
  if (isScoreLevel()) showScoreSlider(true);
  if (UIManager* screens = ui()) screens->startUILevelIntro();
  if (Camera* cam = engine().mainCamera()) {
    if (auto* intro = cam->gameObject().getComponent<LevelIntroCamera>()) intro->startCameraLevelIntro();
  }
  startRoutine(timeToCompleteLevel());
}

void GameController::OnLevelFinishedLoading(Scene&, LoadSceneMode) { getMap(); }

// More than a getter: a successful call sets enemyAmount back to the map's full count, which in
// the middle of a play would undo what UpdateEnemyAmount has counted down. Use returnMap() to read
// the Map without that effect. When no Map is found, the earlier values stay and the warning is
// logged once.
Map* GameController::getMap() {
  GameObject* o = engine().findWithTag(tags::Map);
  Map* map = o ? o->getComponent<Map>() : nullptr;
  if (!map) {
    if (!mapMissingLogged_) log::warn("GameController: no Map on an object tagged \"Map\"");
    mapMissingLogged_ = true;
    return nullptr;
  }
  mapScript = map;
  maxPositionOfCamera = map->returnMaxCamPos();
  enemyAmount = beginEnemy = map->enemyAmount;
  return map;
}

void GameController::setBkgSprite() {
  const int w = prefs().getInt(keys::CurrentWorld);
  auto show = [&](int index) {
    // The index is checked before the cast and the access, so a background list that is too short
    // leaves the present sprite in place and logs a warning.
    if (index < 0 || static_cast<size_t>(index) >= bkgList.size()) {
      log::warn("GameController: no background at position {} (bkgList holds {})", index, bkgList.size());
      return;
    }
    if (bkgSprite) bkgSprite->setSprite(bkgList[static_cast<size_t>(index)]);
  };
  // World numbers begin at 1 and list positions at 0, so world 3 shows entry 2. A number beyond
  // the list is skipped silently here.
  if (w >= 1 && static_cast<size_t>(w) <= bkgList.size()) show(w - 1);
  if (w == keys::kCyberWorld) show(kCyberBackground);
  if (w == keys::kAlienWorld) show(kAlienBackground);
  if (w == 1 && bambooLeavesParticles) engine().instantiate(*bambooLeavesParticles, {10, 5.5f}, 0);
}

// Places each dot where a body launched at pVelocity would be after its time t, under constant
// gravity. Only the length of the gravity vector is used, so it is taken to point straight down.
// With velocity (10, 0) and gravity 10, dot 5 has t = 0.53 and lies 5.3 units to the right and
// about 1.4 below the start.
void GameController::SetTrajectoryPoints(Vec2 pStartPosition, Vec2 pVelocity) {
  const float speed = pVelocity.length();
  const float theta = std::atan2(pVelocity.y, pVelocity.x);
  const float g = engine().physics().gravity().length();
  for (size_t i = 0; i < trajectoryPoints.size(); ++i) {
    GameObject* dot = trajectoryPoints[i].get();
    // A missing dot leaves a gap; the others keep their places, because t comes from the index.
    if (!dot) continue;
    const float t = 0.03f + 0.1f * static_cast<float>(i);
    dot->transform().setPosition({pStartPosition.x + speed * t * std::cos(theta),
                                  pStartPosition.y + speed * t * std::sin(theta) - 0.5f * g * t * t});
    dot->transform().setDepth(2);
    dot->setActive(true);
    // Turns the dot along the path: the vertical speed at time t is the launch value less t * g.
    // With velocity (10, 5) and gravity 10, dot 5 has 5 - 5.3 = -0.3 and so points slightly down,
    // just past the top of the arc.
    dot->transform().setRotation(std::atan2(pVelocity.y - t * g, pVelocity.x) * kRad2Deg);
  }
}

void GameController::HideDots() {
  for (auto& dot : trajectoryPoints) {
    if (dot) dot->setActive(false);
  }
}

void GameController::showNinjaSelectButtons() {
  LevelNinja* ninja = ourCurrentPlayerObj.get();
  NinjaWardrobe* costume = ninja ? ninja->wardrobe() : nullptr;
  // With a single skin there is nothing to choose, so the arrows are not shown; hiding them needs
  // no such check.
  if (!costume || costume->returnAmtInSkinList() <= 1) return;
  if (leftArrowSelNinja) leftArrowSelNinja->setActive(true);
  if (rightArrowSelNinja) rightArrowSelNinja->setActive(true);
}

void GameController::hideNinjaSelectButtons() {
  if (leftArrowSelNinja) leftArrowSelNinja->setActive(false);
  if (rightArrowSelNinja) rightArrowSelNinja->setActive(false);
}

void GameController::setCurrentPlayerObj(LevelNinja* ourPlayerObj) {
  ourCurrentPlayerObj = ourPlayerObj;
  // The first ninja of the level play is the one in "Main"'s data; the
  // continue after a defeat brings the next ninja through it.
  if (!firstNinjaSeen_ && ourPlayerObj) {
    // A null passed before any ninja was seen does not use up the flag, so the next real ninja
    // still becomes firstNinja.
    firstNinja = ourPlayerObj;
    firstNinjaSeen_ = true;
  }
}

void GameController::changeNinjaCharacter(int direction) {
  LevelNinja* ninja = ourCurrentPlayerObj.get();
  NinjaWardrobe* costume = ninja ? ninja->wardrobe() : nullptr;
  if (!costume) {
    log::warn("GameController: no ninja to change");
    return;
  }
  costume->cycleThroughSkins(direction);
  if (changeNinjaVFX) engine().instantiate(*changeNinjaVFX, ninja->transform().position(), 0);
  if (soundManager) soundManager->chooseNinja();
  // Comes after the cycle, so that the check meets the costume now worn and not the previous one.
  costume->checkForAbilitiesUnlocked();
}

void GameController::showLifeTotal(UIManager& screens) {
  if (currentLevel() < 4) {
    screens.UpdateLifeTxtUnlimited();
  } else {
    screens.UpdateLifeTxt(lifeTotal);
  }
}

// Counts one ninja as spent and ends the level when it was the last. ninjasUsed goes up in every
// level, also where the supply is unlimited, because the stars are worked out from it.
void GameController::UpdateLifeTotal() {
  if (currentLevel() >= 4) --lifeTotal;  // levels 1 to 3 have unlimited ninjas
  ++ninjasUsed;
  UIManager* screens = ui();
  if (screens) showLifeTotal(*screens);
  // With one ninja and two enemies left, the count drops to 0 and the level is lost; if the
  // objective is already met, spending the last ninja is no defeat.
  if (lifeTotal == 0 && enemyAmount != 0) {
    gameOver_ = true;
    log::info("Level {} lost: the last ninja is spent", currentLevel());
    if (screens) {
      screens->setStars(ninjasUsed);
      screens->setNinjasUsedStat(ninjasUsed);
      screens->setCoinsCollected();
    }
    // The defeat menu plays the game-over sound; playing it here as well
    // would start a second phrase over the first.
    showDefeatMenu();
  }
}

void GameController::UpdateEnemyAmount() {
  // The count before the decrement is tested, so only the step from 1 to 0 wins and a later report
  // does not start the victory again.
  const int before = enemyAmount--;
  if (before != 1) return;
  gameOver_ = true;
  log::info("Level {} won with {} ninjas used", currentLevel(), ninjasUsed);
  // This routine opens the victory screen by itself only in score levels; with other objectives
  // something else has to call startVictoryDisplay.
  startRoutine(restoreTimeScale());
  {
    // Both counters are stored in one batch, so they advance together.
    PreferenceBatch counters(prefs());
    prefs().setInt(keys::RateMyGameTimer, prefs().getInt(keys::RateMyGameTimer) + 1);
    prefs().setInt(keys::VisitShopTimer, prefs().getInt(keys::VisitShopTimer) + 1);
    counters.commit();
  }
  if (UIManager* screens = ui()) {
    screens->setStars(ninjasUsed);
    screens->setNinjasUsedStat(ninjasUsed);
    if (Text* label = screens->ninjasUsedTxt.get()) label->setText(std::to_string(ninjasUsed));
  }
}

void GameController::updateDistanceTraveled(int distToAdd) {
  // The same running total is later compared with the best distance and added to the distance
  // achievement.
  totDist += distToAdd;
  if (UIManager* screens = ui()) screens->setDistanceText(std::to_string(totDist) + "m");
}

// A missing template costs only the picture: null is returned after a warning, and the callers
// below still play their sound.
GameObject* GameController::spawnEffect(const Ref<GameObject>& prefab, Vec2 position, const char* what) {
  if (!prefab) {
    log::warn("GameController: no {} template", what);
    return nullptr;
  }
  return engine().instantiate(*prefab, position, 0);
}

void GameController::CreateExplosion(Vec2 p) { spawnEffect(explosionPrefab, p, "explosion"); }
void GameController::CreateExplosionEffect(Vec2 p) {
  spawnEffect(explosionEffectPrefab, p, "explosion effect");
  if (soundManager) soundManager->explosion();
}
void GameController::CreateEnemyExplosion(Vec2 p) {
  spawnEffect(enemyDeathExplosion, p, "enemy explosion");
  if (soundManager) soundManager->killEnemy();
}
void GameController::CreateOrbExplosionEffect(Vec2 p) {
  spawnEffect(orbExplosionEffectPrefab, p, "scroll effect");
  if (soundManager) soundManager->getOrb();
}

// The strings are separate from the C++ identifiers, so a member can be renamed in code while its
// string stays and lookups by name go on working. Running counters such as enemyAmount and
// ninjasUsed are not registered as fields.
void GameController::reflect(TypeBuilder<GameController>& t) {
  t.field("ScoreObjects", &GameController::ScoreObjects)
      .field("lifeTotal", &GameController::lifeTotal)
      .field("highestCombo", &GameController::highestCombo)
      .field("currentScoreText", &GameController::currentScoreText)
      .field("dotsParent", &GameController::dotsParent)
      .field("trajectoryPointPrefeb", &GameController::trajectoryPointPrefeb)
      .field("longBow", &GameController::longBow)
      .field("skull", &GameController::skull)
      .field("numOfTrajectoryPoints", &GameController::numOfTrajectoryPoints)
      .field("areTouchSpr", &GameController::areTouchSpr)
      .field("explosionPrefab", &GameController::explosionPrefab)
      .field("explosionEffectPrefab", &GameController::explosionEffectPrefab)
      .field("enemyDeathExplosion", &GameController::enemyDeathExplosion)
      .field("orbExplosionEffectPrefab", &GameController::orbExplosionEffectPrefab)
      .field("bkgSprite", &GameController::bkgSprite)
      .field("bkgList", &GameController::bkgList)
      .field("bambooLeavesParticles", &GameController::bambooLeavesParticles)
      .field("scoreMultiplier", &GameController::scoreMultiplier)
      .field("changeNinjaVFX", &GameController::changeNinjaVFX)
      .field("leftArrowSelNinja", &GameController::leftArrowSelNinja)
      .field("rightArrowSelNinja", &GameController::rightArrowSelNinja)
      .op("changeNinjaLeft", &GameController::changeNinjaLeft)
      .op("changeNinjaRight", &GameController::changeNinjaRight)
      .op("HideDots", &GameController::HideDots)
      .op("UpdateLifeTotal", &GameController::UpdateLifeTotal)
      .op("UpdateEnemyAmount", &GameController::UpdateEnemyAmount)
      .op("clearNinjasUsed", &GameController::clearNinjasUsed)
      .op("subNinjasUsed", &GameController::subNinjasUsed)
      .op("getNinjasUsed", &GameController::getNinjasUsed)
      .op("getScoreTotalThisLev", &GameController::getScoreTotalThisLev)
      // Scoring.
      .op("calcTotalAndClearHitID_List", &GameController::calcTotalAndClearHitID_List)
      .op("finalComboScore", &GameController::finalComboScore)
      .op("getPreviousComboTotal", &GameController::getPreviousComboTotal)
      .op("UpdateReachTheScoreTxt", &GameController::UpdateReachTheScoreTxt)
      // Outcome.
      .op("startVictoryDisplay", &GameController::startVictoryDisplay)
      .op("showVictoryMenu", &GameController::showVictoryMenu)
      .op("showDefeatMenu", &GameController::showDefeatMenu)
      .op("detectHighScores", &GameController::detectHighScores)
      .op("checkAchievements", &GameController::checkAchievements)
      .op("SaveLevelStarsCount", &GameController::SaveLevelStarsCount)
      .op("SaveLevelStarsCountNGP", &GameController::SaveLevelStarsCountNGP)
      .op("SaveLevelStarsCountCYBER", &GameController::SaveLevelStarsCountCYBER)
      .op("SaveLevelStarsCountCYBER_NGP", &GameController::SaveLevelStarsCountCYBER_NGP)
      .op("SaveLevelStarsCountALIEN", &GameController::SaveLevelStarsCountALIEN)
      .op("SaveLevelStarsCountALIEN_NGP", &GameController::SaveLevelStarsCountALIEN_NGP)
      // Defeat pages.
      .op("closeDefeatPage", &GameController::closeDefeatPage)
      .op("closeRestrictPlay", &GameController::closeRestrictPlay)
      .op("showMinusLifePage", &GameController::showMinusLifePage);
}

TARVOLO_COMPONENT(GameController);

}  // namespace tarvolo
