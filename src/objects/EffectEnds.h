#pragma once
// Ways an effect object ends its own life: after a time, or from an event at
// the end of its animation.
#include "platform/Component.h"

namespace tarvolo {

// Removes its object once secondsTillDestory seconds of game time have run.
class TimedDestroy : public Component {
 public:
  float secondsTillDestory = 5;

  void update() override;

  static void reflect(TypeBuilder<TimedDestroy>& t);

 private:
  bool ending_ = false;
};

// Animation event: deactivates its object.
class DeactivateAfterAnimate : public Component {
 public:
  void deactivate();

  static void reflect(TypeBuilder<DeactivateAfterAnimate>& t);
};

// Animation event: removes its object from the scene.
class destoryAfterAnimate : public Component {
 public:
  void destroyAfterAnimate();

  static void reflect(TypeBuilder<destoryAfterAnimate>& t);
};

}  // namespace tarvolo
