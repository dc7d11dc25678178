#pragma once
// What the ninja's shield destroys when it touches it: implemented by a
// component on the touched body's object or one of its parents (an enemy),
// so the shield finds it from the body upwards without knowing its class.
namespace tarvolo {

class KillableByShield {
 public:
  virtual ~KillableByShield() = default;
  virtual void killEnemy() = 0;
};

}  // namespace tarvolo
