#pragma once
// Ropes and chains the ninja meets.
//
// RopeGrab: the end of a rope. A ninja that touches it hangs on (a child of
// the rope, not simulated) at the grab point on the side it came from, and
// swings with the rope; releasing the touch throws it off the way it was
// heading. After a throw the rope's colliders stay off for a while so the
// thrown ninja cannot catch the same rope at once: 1 second after the first
// throw, 2 seconds after every later one.
//
// RopeBreak: a link of a hanging chain; the ninja's touch makes its hinge
// let go, so the link and whatever hangs below it fall free.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class CapsuleCollider2D;
class HingeJoint2D;
class Skull;

class RopeGrab : public Component {
 public:
  // The closed time after every throw but the first.
  static constexpr float kReactivateAfterLaterThrows = 2;

  bool playerAttached = false;
  bool hasThrown = false;
  Vec2 playerEnterVelocity{};
  float timeTillReactivate = 1;
  Ref<GameObject> ourPlayerObj;
  Ref<Skull> ourPlayerScript;
  std::vector<Ref<CapsuleCollider2D>> colliderList;
  Ref<GameObject> leftSideGrab;   // where a ninja moving right hangs
  Ref<GameObject> rightSideGrab;  // where a ninja moving left hangs
  Ref<GameObject> grabRopeParticles;

  void update() override;
  void onCollisionEnter2D(const Collision2D& collision) override;

  static void reflect(TypeBuilder<RopeGrab>& t);

 private:
  void catchNinja(Skull& ninja, Vec2 velocity);
  void throwNinja(Skull& ninja);
  void setCollidersEnabled(bool on);
};

class RopeBreak : public Component {
 public:
  Ref<HingeJoint2D> connectedChain;

  void onCollisionEnter2D(const Collision2D& collision) override;

  static void reflect(TypeBuilder<RopeBreak>& t);
};

}  // namespace tarvolo
