/*
 * Turns the first touch of the goal line by the ninja's body or shield into one finished
 * objective. The trigger handler filters by tag and remembers the toucher, then Die plays the
 * sound, scores the points, reports to the level controller and switches the area off. Both
 * methods check reached_, so a second touch or a later direct call to Die changes nothing.
 */
#include "collectibles/ReachTheDistance.h"

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/Tags.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Colliders.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void ReachTheDistance::start() {
  if (!soundManager) soundManager = SoundManager::find(engine());
  controller();
  if (!gameObject().getComponent<EdgeCollider2D>()) {
    log::warn("Goal line '{}' has no edge trigger area; it cannot be reached", gameObject().name());
  }
}

GameController* ReachTheDistance::controller() {
  // Looked up again as long as none is held, so a controller that was not there at start can still
  // be found by Die.
  if (!gameController) gameController = GameController::Instance(engine());
  return gameController.get();
}

void ReachTheDistance::onTriggerEnter2D(Collider2D& other) {
  GameObject& toucher = other.gameObject();
  if (!toucher.compareTag(tags::Skull) && !toucher.compareTag(tags::Shield)) return;
  // The body and the shield may cross in the same step: one goal.
  if (reached_) return;
  crossedBy_ = toucher.instanceId();
  Die();
}

void ReachTheDistance::Die() {
  if (reached_) return;
  reached_ = true;
  if (SoundManager* s = soundManager.get()) s->getGoal();
  // A crossedBy_ of 0 means no crossing was recorded, as when Die is called directly; the line's
  // own id then serves as the key.
  const std::uint32_t key = crossedBy_ != 0 ? crossedBy_ : gameObject().instanceId();
  if (GameController* gc = controller()) {
    gc->ActivateScoreObj(kGoalPoints, transform().position(), static_cast<std::int32_t>(key), "GOAL");
    gc->UpdateEnemyAmount();
  } else {
    log::warn("Goal line '{}': no level controller; reaching it counts toward no objective", gameObject().name());
  }
  if (EdgeCollider2D* line = gameObject().getComponent<EdgeCollider2D>()) line->setEnabled(false);
}

void ReachTheDistance::reflect(TypeBuilder<ReachTheDistance>& t) {
  t.field("gameController", &ReachTheDistance::gameController)
      .field("soundManager", &ReachTheDistance::soundManager)
      .op("Die", &ReachTheDistance::Die);
}

TARVOLO_COMPONENT(ReachTheDistance);

}  // namespace tarvolo
