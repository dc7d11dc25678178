#include "level/UIManager.h"

namespace tarvolo {

void UIManager::setStars(int) {}
int UIManager::getStars(int n) { return n <= 1 ? 3 : n == 2 ? 2 : 1; }
void UIManager::setNinjasUsedStat(int) {}
void UIManager::setCoinsCollected() {}
int UIManager::getCoinsCollected() { return 0; }
void UIManager::PauseBtn_Onclick() {}
void UIManager::ContinueBtn_Onclick() {}
void UIManager::MenuBtn_Onclick() {}
void UIManager::subGemsAndGiveLifeOne() {}
void UIManager::subGemsAndGiveLifeTwo() {}
void UIManager::subGemsAndGiveLifeThree() {}
void UIManager::watchAdForLife() {}
void UIManager::playerContinue() {}
void UIManager::watchAdForSkipLv() {}
void UIManager::RestartGame() {}
void UIManager::NextLevel() {}
void UIManager::nextLvToLoad() {}
void UIManager::sceneToLoad() {}
void UIManager::returnToMapLoseLife() {}
void UIManager::checkRateGame() {}
Routine UIManager::loadLevelSelect() { co_return; }
Routine UIManager::loadNxtLevel() { co_return; }
void UIManager::checkAdsWatched_LoadLvSel() {}
void UIManager::checkAdsWatched_LoadNextLv() {}
void UIManager::openShop() {}
void UIManager::closeShop() {}
void UIManager::openSkillsPage() {}
void UIManager::closeSkillsPage() {}
void UIManager::setStarRenderOrder(int) {}

}  // namespace tarvolo
