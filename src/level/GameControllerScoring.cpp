// Tricks, combos, the level clock and the score objective.
#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "level/GameController.h"
#include "level/Map.h"
#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/services/Services.h"
#include "platform/anim/Animator.h"
#include "platform/text/Text.h"
#include "platform/ui/Slider.h"

namespace tarvolo {

namespace {
// Scores tricks as they land, banks a combo when it ends, and keeps the level clock and the score
// target up to date. ActivateScoreObj adds each newly hit object's points to scoreComboTotal and
// its id to hitObjectIDs; calcTotalAndClearHitID_List multiplies that total by the number of ids,
// adds the product to scoreTotalThisLevel and empties both. Banking and the clock routine refresh
// the display through showScoreAndTime. Screens and labels may be absent: the display step is then
// skipped and the points still count.
void setLabel(const Ref<Text>& label, std::string text) {
  if (Text* t = label.get()) t->setText(std::move(text));
}
}  // namespace

std::string GameController::formatPoints(float points) {
  // Seven significant digits: the float's own precision, so 1.2 x 100 reads
  // 120 and not the float's binary tail.
  return fmt::format("{:.7g}", points);
}

// 59 gives "59 sec"; 125 gives 125 / 60 = 2 and 125 % 60 = 5, so "2 min 5 sec" when sec and min
// are the words passed in.
std::string GameController::formatLevelTime(int seconds, const std::string& sec, const std::string& min) {
  if (seconds < 60) return fmt::format("{} {}", seconds, sec);
  return fmt::format("{} {} {} {}", seconds / 60, min, seconds % 60, sec);
}

void GameController::showScoreAndTime() {
  const Localisation& words = engine().services().localisation();
  setLabel(currentScoreText, words.translate("Score:") + " " + std::to_string(scoreTotalThisLevel));
  if (UIManager* screens = ui()) {
    setLabel(screens->totalTimeTxt, formatLevelTime(timeToComplete, words.translate("sec"), words.translate("min")));
  }
  UpdateReachTheScoreTxt();
}

// False without a Map, so a true result also lets the caller use mapScript without a null test of
// its own.
bool GameController::isScoreLevel() const {
  const Map* map = mapScript.get();
  return map && map->levelGameMode == gameMode::GetTheScore;
}

UIManager* GameController::ui() {
  if (!uiManager) uiManager = UIManager::Instance(engine());  // the screens may start after the controller
  return uiManager.get();
}

void GameController::showScoreSlider(bool show) {
  UIManager* screens = ui();
  if (Slider* slider = screens ? screens->scoreToReachSlider.get() : nullptr) slider->gameObject().setActive(show);
}

void GameController::ActivateScoreObj(float score, Vec2 heroPosition, std::int32_t instanceId, const std::string& trickDesc) {
  // The combo display takes the score target's place while a combo runs.
  if (isScoreLevel()) showScoreSlider(false);
  const float points = scoreMultiplier * score;
  // An object scores once per combo. Its id stays listed until the combo is banked, so a second
  // hit before then adds neither points nor multiplier.
  if (std::find(hitObjectIDs.begin(), hitObjectIDs.end(), instanceId) != hitObjectIDs.end()) return;

  if (LevelNinja* ninja = ourCurrentPlayerObj.get()) ninja->addAndCheckComboCount();
  hitObjectIDs.push_back(instanceId);

  // A popup when one is free; the points count either way.
  for (auto& popupRef : ScoreObjects) {
    GameObject* popup = popupRef.get();
    if (!popup || popup->activeSelf()) continue;
    // Position comes before activation, because ScoreTravelUp takes the start of its rise from the
    // transform in onEnable.
    popup->transform().setPosition(heroPosition + Vec2{0, 1});
    // The popup shows the points before rounding down: 12.5 reads 12.5 here, while 12 goes into
    // the total.
    if (Text* text = popup->getComponentInChildren<Text>(true)) text->setText(formatPoints(points));
    popup->setActive(true);
    break;
  }

  // The multiplier is a float sum of tenths: absorb its representation error
  // so 1.3 x 100 scores 130, while a real fraction (12.5) still rounds down.
  scoreComboTotal += static_cast<int>(std::floor(static_cast<double>(points) + 1e-3));

  // Counted after the push, so the first hit shows x1. This is the same number that later
  // multiplies the total.
  const int count = static_cast<int>(hitObjectIDs.size());
  highestCombo = std::max(highestCombo, count);
  UIManager* screens = ui();
  if (!screens) return;
  setLabel(screens->trickName, engine().services().localisation().translate(trickDesc));
  setLabel(screens->scoreTotal, std::to_string(scoreComboTotal));
  setLabel(screens->scoreMult, fmt::format("x{}", count));
  if (screens->comboTxtHolder) screens->comboTxtHolder->setActive(true);
  if (Animator* anim = screens->comboAnimator.get()) {
    anim->setTrigger("IncrScoreMult");
    anim->setTrigger("TrickTextSlide");
  }
}

void GameController::calcTotalAndClearHitID_List() {
  // Three objects worth 100 each at a scoreMultiplier of 1 give 300 * 3 = 900. With no hits the
  // result is 0 and the level's total stays as it was.
  previousComboTotal = scoreComboTotal * static_cast<int>(hitObjectIDs.size());
  scoreTotalThisLevel += previousComboTotal;
  if (UIManager* screens = ui()) {
    setLabel(screens->totalScoreTxt, std::to_string(scoreTotalThisLevel));
    setLabel(screens->maxComboTxt, std::to_string(highestCombo) + "x");
  }
  // Cleared only after the product is taken. From here the same objects can score again in the
  // next combo.
  hitObjectIDs.clear();
  scoreComboTotal = 0;
  showScoreAndTime();
}

void GameController::finalComboScore() {
  UIManager* screens = ui();
  if (Animator* anim = screens ? screens->comboAnimator.get() : nullptr) anim->setTrigger("FinalScoreWithMulti");
}

// Ends the combo display and, on score levels, brings back the target slider that ActivateScoreObj
// hid.
void GameController::clearComboText() {
  if (UIManager* screens = ui()) {
    for (const Ref<Text>* label : {&screens->trickName, &screens->scoreTotal, &screens->scoreMult}) setLabel(*label, "");
  }
  if (isScoreLevel()) showScoreSlider(true);
}

// More than a getter: each call also starts the delayed test of the score target. The value is the
// last banked combo, so bank first.
int GameController::getPreviousComboTotal() {
  startRoutine(checkIfScoreReach());
  return previousComboTotal;
}

void GameController::UpdateReachTheScoreTxt() {
  if (!isScoreLevel()) return;
  const int target = mapScript->scoreToReach;
  UIManager* screens = ui();
  if (!screens) return;
  setLabel(screens->scoreToReachText, engine().services().localisation().translate("Score:") + " " +
                                          std::to_string(scoreTotalThisLevel) + "/" + std::to_string(target));
  // Both numbers become floats before dividing: 750 of 1000 gives 0.75, where integer division
  // would give 0.
  if (Slider* slider = screens->scoreToReachSlider.get()) {
    // A target of 0 or less is met from the start.
    slider->setValue(target > 0 ? static_cast<float>(scoreTotalThisLevel) / static_cast<float>(target) : 1.0f);
  }
}

Routine GameController::timeToCompleteLevel() {
  // Tested before each wait, so the second in progress when the game ends is still counted.
  while (!gameOver_) {
    co_await wait(1.0f);
    ++timeToComplete;
    showScoreAndTime();
  }
}

Routine GameController::checkIfScoreReach() {
  co_await wait(0.5f);
  // Everything is read after the wait, so points banked during that half second count too.
  // Map::start sets enemyAmount to 1 on score levels, which makes this a single goal event.
  if (isScoreLevel() && scoreTotalThisLevel >= mapScript->scoreToReach) UpdateEnemyAmount();
}

}  // namespace tarvolo
