#pragma once
// The goal line at the far end of a distance level: an edge-shaped trigger
// area. The ninja (or its shield) crossing it scores a "GOAL" of 1000
// points and finishes the objective; the line then turns its area off, so
// it is reached once.
#include <cstdint>

#include "platform/Component.h"

namespace tarvolo {

class GameController;
class SoundManager;

class ReachTheDistance : public Component {
 public:
  static constexpr float kGoalPoints = 1000;

  Ref<GameController> gameController;  // found at start when not set
  Ref<SoundManager> soundManager;      // found at start when not set

  void start() override;
  void onTriggerEnter2D(Collider2D& other) override;

  // Reaches the goal: its sound, the "GOAL" points (keyed by what crossed
  // the line, or by the line itself when called directly), one objective
  // done. Acts once.
  void Die();
  bool reached() const { return reached_; }

  static void reflect(TypeBuilder<ReachTheDistance>& t);

 private:
  GameController* controller();
  std::uint32_t crossedBy_ = 0;  // instance id of the object that crossed the line
  bool reached_ = false;
};

}  // namespace tarvolo
