#pragma once
// The level's own description, on the level scene's object tagged "Map":
// its objective, its size (which sets the camera limit) and the objective
// counter's start value.
#include "level/LevelTypes.h"
#include "platform/Component.h"

namespace tarvolo {

class Map : public Component {
 public:
  float maxPositionOfCamera = 1;
  gameMode levelGameMode = gameMode::MonsterDefeat;
  mapSize levelMapSize = mapSize::small;
  Ref<GameObject> normalGameMode;
  Ref<GameObject> newGamePlusMode;
  bool newGamePlusTest = false;
  int enemyAmount = 1;
  int scoreToReach = 0;

  void start() override;
  // The camera's largest x for this level's size (also stored).
  float returnMaxCamPos();

  static void reflect(TypeBuilder<Map>& t);
};

}  // namespace tarvolo
