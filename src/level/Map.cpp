/*
 * Sets up a level's objective and supplies the camera's limit. start adjusts enemyAmount for modes
 * with a single goal and hides the objective layout not in use, while returnMaxCamPos turns
 * levelMapSize into the x where LevelIntroCamera begins its pan.
 */
#include "level/Map.h"

#include "platform/Engine.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

void Map::start() {
  // One goal event ends these levels.
  if (levelGameMode == gameMode::ReachTheDistance || levelGameMode == gameMode::GetTheOrb ||
      levelGameMode == gameMode::GetTheScore) {
    // MonsterDefeat and GetTheRings keep the amount they were loaded with.
    enemyAmount = 1;
  }
  // Each level carries both objective layouts; show the one of the mode in force.
  const bool ngp = prefs().getInt(keys::NewGamePlus) == 1;
  // The name chosen is the layout to hide: "Objective" in New Game Plus, "NewGamePlus" otherwise.
  if (GameObject* hide = engine().find(ngp ? "Objective" : "NewGamePlus")) hide->setActive(false);
}

float Map::returnMaxCamPos() {
  switch (levelMapSize) {
    case mapSize::small: maxPositionOfCamera = 14; break;
    case mapSize::medium: maxPositionOfCamera = 25; break;
    case mapSize::large: maxPositionOfCamera = 35; break;
    case mapSize::xlarge: maxPositionOfCamera = 40; break;
  }
  return maxPositionOfCamera;
}

void Map::reflect(TypeBuilder<Map>& t) {
  t.field("maxPositionOfCamera", &Map::maxPositionOfCamera)
      .field("levelGameMode", &Map::levelGameMode)
      .field("levelMapSize", &Map::levelMapSize)
      .field("normalGameMode", &Map::normalGameMode)
      .field("newGamePlusMode", &Map::newGamePlusMode)
      .field("newGamePlusTest", &Map::newGamePlusTest)
      .field("enemyAmount", &Map::enemyAmount)
      .field("scoreToReach", &Map::scoreToReach);
}

TARVOLO_COMPONENT(Map);

}  // namespace tarvolo
