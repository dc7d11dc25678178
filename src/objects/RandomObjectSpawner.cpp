/*
 * Enabling the component starts a loop that waits, prunes the list of copies and spawns. The
 * optional first copy and the loop both go through spawn(), which enforces the limit by the length
 * of objsSpawned.
 */
#include "objects/RandomObjectSpawner.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void RandomObjectSpawner::onEnable() {
  if (spawnAtStart) spawn();
  startRoutine(SpawnOurObj());
}

void RandomObjectSpawner::spawn() {
  // The cast keeps the comparison signed, so a negative limit spawns nothing instead of becoming a
  // huge unsigned number.
  if (static_cast<int>(objsSpawned.size()) >= maxObjsSpawned) return;
  GameObject* original = objToSpawn.get();
  if (!original) {
    if (missingLogged_) return;
    missingLogged_ = true;
    log::warn("RandomObjectSpawner '{}': no objToSpawn; nothing spawned", gameObject().name());
    return;
  }
  objsSpawned.emplace_back(engine().instantiate(*original, transform().position(), spawnRotation));
}

Routine RandomObjectSpawner::SpawnOurObj() {
  for (;;) {
    co_await wait(spawnInterval);
    // Pruning comes first so that a freed place is refilled in the same pass: with a limit of 3
    // and one copy gone, the list drops to 2 and spawn() brings it back to 3.
    std::erase_if(objsSpawned, [](const Ref<GameObject>& o) { return !o || o->isDestroyed(); });
    spawn();
  }
}

void RandomObjectSpawner::reflect(TypeBuilder<RandomObjectSpawner>& t) {
  t.field("spawnAtStart", &RandomObjectSpawner::spawnAtStart)
      .field("objToSpawn", &RandomObjectSpawner::objToSpawn)
      .field("maxObjsSpawned", &RandomObjectSpawner::maxObjsSpawned)
      .field("spawnInterval", &RandomObjectSpawner::spawnInterval)
      .field("spawnRotation", &RandomObjectSpawner::spawnRotation);
}

TARVOLO_COMPONENT(RandomObjectSpawner);

}  // namespace tarvolo
