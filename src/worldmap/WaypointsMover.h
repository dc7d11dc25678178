#pragma once
// The map character: walks the map's road from one marker's pivot to
// another at Speed units per second, faces the way it walks, and runs an
// action once on arrival. While it stands, its pulse ring shows.
#include <functional>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class Animator;
class WaypointsPath;

class WaypointsMover : public Component {
 public:
  Ref<GameObject> levelSelectPulse;
  Ref<Animator> CharacterAnimator;
  Ref<WaypointsPath> Path;
  float Speed = 4;

  // Walks from `startPivot` to `endPivot` along the path and then runs
  // `finished`. Ignored while a walk is running.
  void Move(GameObject* startPivot, GameObject* endPivot, std::function<void()> finished);
  bool isRunning() const { return _isRunning; }

  void start() override;
  void update() override;
  static void reflect(TypeBuilder<WaypointsMover>& t);

 private:
  Routine faceWalkingDirection();
  void arriveAt(int index);
  void showStanding(bool standing);

  int _nextInd = 0;
  int _finishInd = 0;
  int _currentInd = 0;
  std::function<void()> _finishedAction;
  float _splineT = 0;
  float _partTime = 0;
  bool _isRunning = false;
  bool _isForwardDirection = true;
};

}  // namespace tarvolo
