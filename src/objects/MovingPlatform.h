#pragma once
// A platform that shuttles between two markers, one leg every `duration`
// seconds, while powered. A ninja riding it (its MakeChildOfParent) jumps
// off when the player lets go, on platforms that allow it: sideways in the
// direction it landed, or upwards carrying the platform's speed.
#include "objects/IcanUseButton.h"
#include "platform/Component.h"

namespace tarvolo {

class MakeChildOfParent;

class MovingPlatform : public Component, public IcanUseButton {
 public:
  Ref<GameObject> platformStartPos;
  Ref<GameObject> platformEndPos;
  Ref<GameObject> platform;
  float duration = 2;
  float movingVelocityFudgeFactor = 0;  // marker distance / duration, at start
  bool isMovingHorizontal = false;      // the ninja may jump off by releasing
  bool canJumpUp = false;
  bool returning = false;
  float elapsedTime = 0;
  Ref<MakeChildOfParent> parentingScript;
  bool movingRight = false;  // moved rightwards during the last half second

  void start() override;
  void update() override;
  void checkElapTimeDuration();
  Routine directionChecker();

  static void reflect(TypeBuilder<MovingPlatform>& t);

 private:
  void moveFrame();
  void jumpOffOnRelease();
};

}  // namespace tarvolo
