#include "collectibles/MasterRingScript.h"

#include <algorithm>

#include "level/GameController.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/Skull.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {

// The ring areas: the capsule trigger areas among the holder's descendants,
// also those of rings already taken (their areas are off).
std::vector<CapsuleCollider2D*> ringAreas(const GameObject& holder) {
  std::vector<CapsuleCollider2D*> areas;
  for (CapsuleCollider2D* c : holder.getComponentsInChildren<CapsuleCollider2D>(true)) {
    if (c->isTrigger()) areas.push_back(c);
  }
  return areas;
}

}  // namespace

void MasterRingScript::start() { controller(); }

GameController* MasterRingScript::controller() {
  if (!gameController) gameController = GameController::Instance(engine());
  return gameController.get();
}

bool MasterRingScript::ninjaHasRingFinder() const {
  const Skull* ninja = ninjaReference.get();
  const GiveNinjaCostume* abilities = ninja ? ninja->getNinjaAbilities() : nullptr;
  return abilities && abilities->ringFinder;
}

// Counting the taken rings would do while rings are taken in order; once a
// ring-finder ninja has taken one out of turn, a later ninja without it must
// still be able to take the rest from the lowest one up.
std::int32_t MasterRingScript::nextRingInTurn() const {
  std::int32_t next = 1;
  while (std::find(ringsCollected.begin(), ringsCollected.end(), next) != ringsCollected.end()) ++next;
  return next;
}

bool MasterRingScript::addRingToList(std::int32_t ringNum) {
  if (std::find(ringsCollected.begin(), ringsCollected.end(), ringNum) != ringsCollected.end()) return false;
  if (ringNum != nextRingInTurn() && !ninjaHasRingFinder()) return false;
  ringsCollected.push_back(ringNum);
  if (GameController* gc = controller()) {
    gc->UpdateEnemyAmount();
  } else {
    log::warn("MasterRingScript '{}': no level controller; ring {} does not count toward the objective",
              gameObject().name(), ringNum);
  }
  return true;
}

void MasterRingScript::increaseRingCollider() {
  if (ringSizeIncreased) return;
  for (CapsuleCollider2D* area : ringAreas(gameObject())) area->setSize(area->size() * kRingFinderGrowth);
  ringSizeIncreased = true;
}

// Sets the flag as well: once a ninja without the ring finder has flown,
// the areas keep their normal size for the rest of the level scene.
void MasterRingScript::resetRingColliderSize() {
  for (CapsuleCollider2D* area : ringAreas(gameObject())) area->setSize({kRingAreaWidth, kRingAreaHeight});
  ringSizeIncreased = true;
}

void MasterRingScript::reflect(TypeBuilder<MasterRingScript>& t) {
  t.field("ringsCollected", &MasterRingScript::ringsCollected)
      .field("gameController", &MasterRingScript::gameController)
      .field("ringSizeIncreased", &MasterRingScript::ringSizeIncreased)
      .field("ninjaReference", &MasterRingScript::ninjaReference)
      .op("addRingToList", &MasterRingScript::addRingToList)
      .op("increaseRingCollider", &MasterRingScript::increaseRingCollider)
      .op("resetRingColliderSize", &MasterRingScript::resetRingColliderSize);
}

TARVOLO_COMPONENT(MasterRingScript);

}  // namespace tarvolo
