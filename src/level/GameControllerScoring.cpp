#include "level/GameController.h"

namespace tarvolo {

void GameController::ActivateScoreObj(float, Vec2, std::int32_t, const std::string&) {}
void GameController::calcTotalAndClearHitID_List() {}
void GameController::finalComboScore() {}
int GameController::getPreviousComboTotal() { return previousComboTotal; }
void GameController::UpdateReachTheScoreTxt() {}
Routine GameController::timeToCompleteLevel() { co_return; }
Routine GameController::checkIfScoreReach() { co_return; }

}  // namespace tarvolo
