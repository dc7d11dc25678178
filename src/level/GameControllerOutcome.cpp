#include "level/GameController.h"

namespace tarvolo {

Routine GameController::restoreTimeScale() { co_return; }
Routine GameController::WaitBeforeDisplayVictory() { co_return; }
Routine GameController::waitAndPlayVictoryPhrase() { co_return; }
Routine GameController::waitAndPlayDefeatPhrase() { co_return; }
void GameController::startVictoryDisplay() {}
void GameController::showVictoryMenu() {}
void GameController::showDefeatMenu() {}
void GameController::detectHighScores() {}
void GameController::checkAchievements() {}
std::string GameController::GetLevelKey(int) { return {}; }
std::string GameController::GetLevelKeyNGP(int) { return {}; }
std::string GameController::GetLevelKeyCyber(int) { return {}; }
std::string GameController::GetLevelKeyCyber_NGP(int) { return {}; }
std::string GameController::GetLevelKeyALIEN(int) { return {}; }
std::string GameController::GetLevelKeyALIEN_NGP(int) { return {}; }
void GameController::SaveLevelStarsCount(int, int) {}
void GameController::SaveLevelStarsCountNGP(int, int) {}
void GameController::SaveLevelStarsCountCYBER(int, int) {}
void GameController::SaveLevelStarsCountCYBER_NGP(int, int) {}
void GameController::SaveLevelStarsCountALIEN(int, int) {}
void GameController::SaveLevelStarsCountALIEN_NGP(int, int) {}
void GameController::closeDefeatPage() {}
void GameController::closeRestrictPlay() {}
void GameController::showMinusLifePage() {}

}  // namespace tarvolo
