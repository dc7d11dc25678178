#pragma once
// Keeps up to maxObjsSpawned copies of a template alive: every
// spawnInterval seconds of game time it forgets the copies that are gone and
// makes a new one at its own position if there is room.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class RandomObjectSpawner : public Component {
 public:
  bool spawnAtStart = false;
  Ref<GameObject> objToSpawn;
  int maxObjsSpawned = 3;
  float spawnInterval = 4;   // seconds of game time
  float spawnRotation = 0;   // degrees
  std::vector<Ref<GameObject>> objsSpawned;

  void onEnable() override;

  static void reflect(TypeBuilder<RandomObjectSpawner>& t);

 private:
  void spawn();
  Routine SpawnOurObj();
  bool missingLogged_ = false;
};

}  // namespace tarvolo
