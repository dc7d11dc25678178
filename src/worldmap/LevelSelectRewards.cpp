// The level chest banner of the level select screen: shown by the map when a
// chest opens, paid and closed by its claim button.
#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "progress/GetAnyGemsTextAlert.h"
#include "progress/PlayerGemsCounter.h"
#include "worldmap/LevelSelectUI.h"
#include "worldmap/LevelsMap.h"

namespace tarvolo {

void LevelSelectUI::showLevelReward(int rewardAmount) {
  if (!rewardBanner) log::warn("LevelSelectUI: no chest banner in the scene; the chest's gems cannot be claimed");
  if (GameObject* banner = rewardBanner.get()) banner->setActive(true);
  windowOpen = true;
  play(&SoundManagerLvSelect::getReward);
  if (Text* t = rewardText.get()) {
    // One term with the amount's place marked, so each language orders its own words.
    std::string line = translate("Chest Reward is {0} gems!");
    const std::string amount = std::to_string(rewardAmount);
    if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, amount);
    else line += " " + amount;
    t->setText(line);
  }
}

bool LevelSelectUI::payLevelReward(int rewardAmount) {
  GameObject* banner = rewardBanner.get();
  if (!banner || !banner->activeSelf()) {
    log::info("LevelSelectUI: no chest banner shows; nothing to claim");
    return false;
  }
  if (PlayerGemsCounter* gems = levelGemsCounter.get()) gems->addPlayersGems(rewardAmount);
  else log::warn("LevelSelectUI: no gem counter; the chest's {} gems are lost", rewardAmount);
  banner->setActive(false);
  windowOpen = false;
  play(&SoundManagerLvSelect::tapButton);
  if (GameObject* popup = engine().find("GetAnyGems")) {
    if (auto* alert = popup->getComponent<GetAnyGemsTextAlert>()) alert->setAmountOfGems(chestPopupGems);
  }
  return true;
}

void LevelSelectUI::claimLevelPrize() {
  if (LevelsMap* map = LevelsMap::Instance(engine())) {
    map->claimLevelPrize();
    return;
  }
  log::warn("LevelSelectUI: no world map to pay the chest");
}

}  // namespace tarvolo
