#pragma once
// A powered door on a hinge joint: powering it on frees it to swing (the
// joint on, the body dynamic); powering it off only turns its lamp red and
// leaves it swinging. The ninja stands while it leans on the door.
#include "objects/IcanUseButton.h"
#include "platform/Component.h"

namespace tarvolo {

class HingeJoint2D;
class Rigidbody2D;

class HingeDoor : public Component, public IcanUseButton {
 public:

  Ref<HingeJoint2D> ourHinge;
  Ref<Rigidbody2D> ourRB;

  void start() override;
  void getEnergySprite() override;
  void onCollisionStay2D(const Collision2D& collision) override;
  void onCollisionExit2D(const Collision2D& collision) override;

  static void reflect(TypeBuilder<HingeDoor>& t);

 protected:
  void onPowerOn() override;
};

}  // namespace tarvolo
