#pragma once
// A ragdoll made of part objects, each with a body (kinematic until it
// falls), maybe a circle collider and a hinge joint to its neighbour. The
// first contact of the ragdoll's own body lets every part fall as a jointed
// ragdoll; SkeleDeath lets the head come off.
#include <vector>

#include "platform/Component.h"

namespace tarvolo {

class PlayerRagdoll : public Component {
 public:
  Ref<GameObject> Head;
  Ref<GameObject> Torso;
  Ref<GameObject> Pelvis;  // may be absent
  Ref<GameObject> UpperLeftArm;
  Ref<GameObject> LowerLeftArm;
  Ref<GameObject> LeftHand;
  Ref<GameObject> LeftLegUpper;
  Ref<GameObject> LeftLegLower;
  Ref<GameObject> LeftFoot;
  Ref<GameObject> UpperRightArm;
  Ref<GameObject> LowerRightArm;
  Ref<GameObject> RightHand;
  Ref<GameObject> RightLegUpper;
  Ref<GameObject> RightLegLower;
  Ref<GameObject> RightFoot;
  Ref<GameObject> miscPart1;
  Ref<GameObject> miscPart2;
  Ref<GameObject> miscPart3;
  Ref<GameObject> Cape;  // may be absent
  std::vector<Ref<GameObject>> partsList;

  void start() override;
  void onCollisionEnter2D(const Collision2D& collision) override;

  void RagdollOurPlayer();
  void SkeleDeath();

  static void reflect(TypeBuilder<PlayerRagdoll>& t);
};

}  // namespace tarvolo
