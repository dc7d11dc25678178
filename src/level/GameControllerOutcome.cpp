// The two outcomes of a level: the victory (slow motion, stars, best results,
// achievements, experience) and the defeat (a heart lost, the pages that
// offer a continue).
#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/Map.h"
#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "progress/AchievementCounter.h"
#include "progress/ExperienceHolder.h"
#include "progress/PlayerHeartsCounter.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {

// Accepts an unset reference and does nothing then, so a page that a scene leaves out does not
// stop the others from being switched.
void setActive(const Ref<GameObject>& object, bool active) {
  if (GameObject* o = object.get()) o->setActive(active);
}

// The component on the named object that implements the interface.
template <typename Interface>
Interface* collaborator(Engine& engine, const char* objectName) {
  GameObject* o = engine.find(objectName);
  return o ? o->getComponent<Interface>() : nullptr;
}

}  // namespace

// ------------------------------------------------------------- collaborators

ExperienceHolder* GameController::expHolder() {
  // Searched anew on each call, so a holder that appears later is still found; the flag silences
  // only the repeated warning. Callers have to check for null.
  auto* holder = collaborator<ExperienceHolder>(engine(), "TopHud");
  if (!holder && !expHolderMissingLogged_) {
    log::warn("GameController: no PlayerExpHolder on \"TopHud\"; rank and experience are not updated");
    expHolderMissingLogged_ = true;
  }
  return holder;
}

AchievementCounter* GameController::achievementController() {
  auto* control = collaborator<AchievementCounter>(engine(), "AchievementManager");
  if (!control && !achievementsMissingLogged_) {
    log::warn("GameController: no AchievementsControl on \"AchievementManager\"; achievements are not counted");
    achievementsMissingLogged_ = true;
  }
  return control;
}

// ------------------------------------------------------------------- victory

Routine GameController::restoreTimeScale() {
  co_await wait(0.11f);
  // wait() counts game time, so the scale requested here also stretches the next wait: 0.75 / 0.25
  // = 3. The first wait has already run at the speed before it.
  engine().timeScaleOwner().request(TimeRequest::SlowMotion, 0.25f);
  co_await wait(0.75f);  // three seconds of real time
  // Ends the request made above; without this call the slow motion would stay requested after the
  // win.
  engine().timeScaleOwner().end(TimeRequest::SlowMotion);
  // Score levels are won when a flight has ended, so nothing else opens the
  // victory screen there.
  if (isScoreLevel() && scoreTotalThisLevel >= mapScript->scoreToReach) startVictoryDisplay();
}

// The flag is only read here and set by the routine itself, so a repeated call ends with a log
// line.
void GameController::startVictoryDisplay() {
  if (victoryStarted_) {
    log::info("GameController: the victory screen is already on its way");
    return;
  }
  startRoutine(WaitBeforeDisplayVictory());
}

Routine GameController::WaitBeforeDisplayVictory() {
  // Guarded here as well, so a start from anywhere runs the sequence once.
  if (victoryStarted_) co_return;
  // Set before the first wait, so a second start during that half second finds it and ends at
  // once.
  victoryStarted_ = true;
  co_await wait(0.5f);

  const int lv = currentLevel();
  const int world = prefs().getInt(keys::CurrentWorld);
  std::string event = "level_complete";
  // New Game Plus goes before the world: a win in the cyber world in that mode is reported as
  // "NGPlevel_complete", not as "level_completeCyber".
  if (prefs().getInt(keys::NewGamePlus) != 0) event = "NGPlevel_complete";
  else if (world == keys::kAlienWorld) event = "level_completeAlien";
  else if (world == keys::kCyberWorld) event = "level_completeCyber";
  engine().services().stats().customEvent(event, {{"level_index", static_cast<std::int64_t>(lv)}});

  UIManager* screens = ui();
  // With a stored MaxLvl of 7, winning level 3 sets the next level to 4, while winning level 7
  // leaves the next level alone here.
  if (lv != prefs().getInt(keys::MaxLvl, 1) && screens) screens->SetNextLevel(lv + 1);
  // Score levels closed their last combo before they were won.
  if (!isScoreLevel()) {
    // The open combo is closed before recordVictory runs, because that compares
    // scoreTotalThisLevel and highestCombo with the stored bests.
    calcTotalAndClearHitID_List();
    finalComboScore();
  }
  // Has to come before recordVictory, whose checkAchievements reads the coin count back from the
  // screens.
  if (screens) screens->setCoinsCollected();
  recordVictory();
  startRoutine(waitAndPlayVictoryPhrase());
  if (screens) setActive(screens->pauseBtn, false);
  showVictoryMenu();
}

void GameController::showVictoryMenu() {
  // Played before the check for the screens, so the win is heard even if no page can be shown.
  if (SoundManager* s = soundManager.get()) s->win();
  UIManager* screens = ui();
  if (!screens) {
    log::warn("GameController: no UIManager; the victory screen cannot be shown");
    return;
  }
  for (auto* page : {&screens->blackBkDrop, &screens->victoryMenu, &screens->statsMenu, &screens->statsMenuResults,
                     &screens->playerGemsObj}) {
    setActive(*page, true);
  }
}

// The victory's records are one store transaction: a crash leaves all of
// them (best results, achievements, shield, stars) or none.
void GameController::recordVictory() {
  // Opened before the first write and committed after the last. There is no early return in
  // between, so a world without a star record still stores its bests and achievements. Keep it
  // that way when adding a case.
  PreferenceBatch batch(prefs());
  detectHighScores();
  checkAchievements();  // before the stars: a replay is told by the stored stars
  LevelNinja* ninja = ourCurrentPlayerObj.get();
  // Without a ninja or a wardrobe the stored shield flag is left as it is; this step sets it and
  // does not clear it.
  if (NinjaWardrobe* abilities = ninja ? ninja->wardrobe() : nullptr; abilities && abilities->wearsShieldBonus()) {
    prefs().setInt(keys::ShieldOn, 1);  // the next level's first ninja wears a shield
  }

  const int stars = UIManager::getStars(ninjasUsed);
  const int lv = currentLevel();
  // Stars are stored for codes below 900 and for the cyber and alien worlds; another code from 900
  // up gets only the warning.
  const int world = prefs().getInt(keys::CurrentWorld);
  // The latest result replaces any earlier one, a better one too.
  if (world < 900 || world == keys::kCyberWorld || world == keys::kAlienWorld) saveLevelStarsInPlay(lv, stars);
  else log::warn("GameController: world {} has no star record; the {} stars of level {} are not stored", world, stars, lv);
  batch.commit();
}

Routine GameController::waitAndPlayVictoryPhrase() {
  // Taken before the wait, so a change of ninjasUsed during those 1.5 seconds does not alter the
  // phrase.
  const int stars = UIManager::getStars(ninjasUsed);
  // The experience counts the saved stars, so it is recomputed after them.
  if (ExperienceHolder* exp = expHolder()) {
    exp->calculateRank();
    exp->updateNinjaSlider();
  }

  co_await wait(1.5f);
  if (SoundManager* s = soundManager.get()) {
    // Three and two stars have their own phrase; any other result gets the one-star phrase.
    if (stars == 3) s->winLevelThreeStar();
    else if (stars == 2) s->winLevelTwoStar();
    else s->winLevelOneStar();
  }
}

// Compares the play with the level's stored bests and overwrites those it beats. Comparisons are
// strict, so an equal result stores nothing and lights no badge.
void GameController::detectHighScores() {
  const int lv = currentLevel();
  UIManager* screens = ui();
  // The badge is passed as a pointer to a member of UIManager, so one lambda can serve all five
  // records. The value is stored even when there are no screens to show the badge on.
  auto record = [&](keys::PersonalBest which, int value, bool better, Ref<GameObject> UIManager::*badge) {
    if (!better) return;
    prefs().setInt(keys::personalBest(lv, which), value);
    if (screens) setActive(screens->*badge, true);
  };
  auto stored = [&](keys::PersonalBest which) { return prefs().getInt(keys::personalBest(lv, which)); };
  using keys::PersonalBest;
  record(PersonalBest::Score, scoreTotalThisLevel, stored(PersonalBest::Score) < scoreTotalThisLevel, &UIManager::bestScore);
  // For time, lower is better and 0 stands for no record yet: 42 seconds replace a stored 0, after
  // which 50 changes nothing and 40 becomes the new best.
  const int bestTime = stored(PersonalBest::Time);
  record(PersonalBest::Time, timeToComplete, timeToComplete < bestTime || bestTime == 0, &UIManager::bestTime);
  record(PersonalBest::Distance, totDist, stored(PersonalBest::Distance) < totDist, &UIManager::bestDistance);
  record(PersonalBest::Combo, highestCombo, stored(PersonalBest::Combo) < highestCombo, &UIManager::bestCombo);
  // Lower is better here too, but without a case for 0: start() has put a 5 in place for a level
  // without regular stars, so a first win with 3 ninjas is recorded.
  record(PersonalBest::NinjaLost, ninjasUsed, ninjasUsed < stored(PersonalBest::NinjaLost), &UIManager::bestNinjas);
}

void GameController::checkAchievements() {
  const int lv = currentLevel();
  const bool replayed = prefs().getInt(keys::levelStars(lv, keys::StarFamily::Regular)) != 0;
  AchievementCounter* control = achievementController();
  // Without an achievement counter each call does nothing, so the code below needs no checks of
  // its own.
  auto add = [control](AchievementType type, int value) {
    if (control) control->addValuesAndCheckAchievements(type, value);
  };

  // A replay adds nothing for orbs, monsters, rings, score or distance; the coins and the ad check
  // after this block count every time.
  if (replayed) {
    // No experience is gained on a replay: the "+1 XP" label goes, unless it
    // announces a skill point still to spend.
    if (ExperienceHolder* exp = expHolder(); exp && exp->getNinjaSkillPoint() <= 0) {
      if (GameObject* label = exp->plusOneXPLabel()) label->setActive(false);
    }
  } else if (const Map* map = mapScript.get()) {
    switch (map->levelGameMode) {
      case gameMode::GetTheOrb: add(AchievementType::Orb, 1); break;
      // Read from the Map and not from this controller, whose own enemyAmount has been counted
      // down by the time of the win.
      case gameMode::MonsterDefeat: add(AchievementType::Monster, map->enemyAmount); break;
      case gameMode::GetTheRings: add(AchievementType::Rings, 3); break;
      default: break;
    }
    // Score and distance count for every kind of objective, as long as the level has its Map.
    add(AchievementType::Score, scoreTotalThisLevel);
    add(AchievementType::Distance, totDist);
  }

  UIManager* screens = ui();
  add(AchievementType::Coins, screens ? screens->getCoinsCollected() : 0);
  if (control) control->checkAdAchievement();
}

// ----------------------------------------------------------------- star keys

std::string GameController::GetLevelKey(int number) { return keys::levelStars(number, keys::StarFamily::Regular); }
std::string GameController::GetLevelKeyNGP(int number) { return keys::levelStars(number, keys::StarFamily::NewGamePlus); }
std::string GameController::GetLevelKeyCyber(int number) { return keys::levelStars(number, keys::StarFamily::Cyber); }
std::string GameController::GetLevelKeyCyber_NGP(int number) {
  return keys::levelStars(number, keys::StarFamily::CyberNewGamePlus);
}
std::string GameController::GetLevelKeyALIEN(int number) { return keys::levelStars(number, keys::StarFamily::Alien); }
std::string GameController::GetLevelKeyALIEN_NGP(int number) {
  return keys::levelStars(number, keys::StarFamily::AlienNewGamePlus);
}

// Each of these six savers writes to one fixed family, whatever world and mode are in play, and
// replaces the stored number even with a lower one. saveLevelStarsInPlay picks the family from the
// stored world and mode instead.
void GameController::SaveLevelStarsCount(int level, int starsCount) { prefs().setInt(GetLevelKey(level), starsCount); }
void GameController::SaveLevelStarsCountNGP(int level, int starsCount) { prefs().setInt(GetLevelKeyNGP(level), starsCount); }
void GameController::SaveLevelStarsCountCYBER(int level, int starsCount) {
  prefs().setInt(GetLevelKeyCyber(level), starsCount);
}
void GameController::SaveLevelStarsCountCYBER_NGP(int level, int starsCount) {
  prefs().setInt(GetLevelKeyCyber_NGP(level), starsCount);
}
void GameController::SaveLevelStarsCountALIEN(int level, int starsCount) {
  prefs().setInt(GetLevelKeyALIEN(level), starsCount);
}
void GameController::SaveLevelStarsCountALIEN_NGP(int level, int starsCount) {
  prefs().setInt(GetLevelKeyALIEN_NGP(level), starsCount);
}

keys::StarFamily GameController::saveLevelStarsInPlay(int level, int starsCount) {
  // The family is part of the key, so one level number can hold a separate star count for each
  // family.
  const keys::StarFamily family = keys::starFamily(prefs().getInt(keys::CurrentWorld), prefs().getInt(keys::NewGamePlus));
  prefs().setInt(keys::levelStars(level, family), starsCount);
  return family;
}

// -------------------------------------------------------------------- defeat

Routine GameController::waitAndPlayDefeatPhrase() {
  // Leaves a second to the game-over sound, which showDefeatMenu starts just before this routine.
  co_await wait(1.0f);
  if (SoundManager* s = soundManager.get()) s->failLevel();
}

// Reports the loss, takes a heart, plays the sounds and then picks the page. The order matters,
// since the page depends on the hearts left after the loss.
void GameController::showDefeatMenu() {
  UIManager* screens = ui();
  if (screens) setActive(screens->pauseBtn, false);

  const int lv = currentLevel();
  // The level number is part of the event's name: losing level 12 sends "Lv12", or "NGPLv12" in
  // New Game Plus.
  if (prefs().getInt(keys::NewGamePlus) != 0) {
    engine().services().stats().customEvent("NGPLv" + std::to_string(lv), {{"NGPLifeLost", std::int64_t{1}}});
  } else {
    engine().services().stats().customEvent("Lv" + std::to_string(lv), {{"LifeLost", std::int64_t{1}}});
  }

  // Coming from 2 hearts, 1 is left and the game-over menu opens with both extra offers; coming
  // from 1, none is left and the restrictPlay page opens instead.
  PlayerHeartsCounter* hearts = screens ? screens->playerHeartsCounter.get() : nullptr;
  if (hearts) hearts->subPlayersHearts();
  else log::error("GameController: no hearts counter (UIManager.playerHeartsCounter); the lost level costs no heart");
  if (SoundManager* s = soundManager.get()) s->gameOver();
  startRoutine(waitAndPlayDefeatPhrase());

  // By this point the event has been sent and the sounds started, so missing screens cost only the
  // pages.
  if (!screens) {
    log::warn("GameController: no UIManager; the defeat pages cannot be shown");
    return;
  }
  setActive(screens->playerGemsObj, true);
  setActive(screens->blackBkDrop, true);
  // Without a counter the choice of page falls back to the stored balance, from which this defeat
  // has taken nothing.
  const int left = hearts ? hearts->getHeartsRemaining() : wallet::readBalance(prefs(), keys::PlayerLives, wallet::kHeartCap);
  if (left > 0) {
    setActive(screens->gameOverMenu, true);
    // The two-heart continue and the level skip are offered only with one heart left.
    setActive(screens->gameOverTwoLifeOption, left == 1);
    // The comparison is passed as the state, so an offer left visible by an earlier defeat is
    // hidden again when more than one heart remains.
    setActive(screens->skipLvAdOption, left == 1);
  } else {
    setActive(screens->restrictPlay, true);
  }
}

// Also closes the two stats pages, which showDefeatMenu does not open itself. References that are
// not set are skipped.
void GameController::closeDefeatPage() {
  UIManager* screens = ui();
  if (!screens) return;
  for (auto* page : {&screens->blackBkDrop, &screens->gameOverMenu, &screens->statsMenu, &screens->statsMenuResults,
                     &screens->playerGemsObj}) {
    setActive(*page, false);
  }
}

// Counterpart of the branch for no hearts left: it closes that page along with the backdrop and
// the gems display opened with it.
void GameController::closeRestrictPlay() {
  UIManager* screens = ui();
  if (!screens) return;
  for (auto* page : {&screens->blackBkDrop, &screens->restrictPlay, &screens->playerGemsObj}) setActive(*page, false);
}

void GameController::showMinusLifePage() {
  // Has to come first: it switches the shared backdrop off, and in the reverse order the
  // minusOnigiriPage would be left without one.
  closeDefeatPage();
  UIManager* screens = ui();
  if (!screens) return;
  setActive(screens->blackBkDrop, true);
  setActive(screens->minusOnigiriPage, true);
}

}  // namespace tarvolo
