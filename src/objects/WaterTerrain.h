#pragma once
// Water: a trigger area in which bodies sink slowly (or rise, with an upward
// flow), lose speed to drag and are pushed by a sideways current. The ninja
// swims in it: every release of the touch is a stroke, at most one each
// swimCoolDownMax seconds, and leaving the water throws it out with a jump,
// except inside a no-jump exit area, where it only stops and falls. A splash
// marks every body that enters or leaves.
//
// Each body's gravity scale and drags are kept in a RigidBodyStatsHolder on
// it while it is inside and written back when it leaves.
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class RigidBodyStatsHolder;
class Rigidbody2D;
class ScrollingMaterial;
class Skull;

enum class flowDirection { up = 0, down = 1, left = 2, right = 3 };
TARVOLO_ENUM_NAMES(flowDirection, "up", "down", "left", "right");

class WaterTerrain : public Component {
 public:
  Ref<ScrollingMaterial> waterFillMaterial;
  float scrollSpeed = 0.5f;
  float swimCoolDown = 0;
  float swimCoolDownMax = 0.5f;
  Ref<GameObject> waterSplash;
  Ref<GameObject> playerObj;
  Ref<Skull> playerScript;
  flowDirection ourFlowDirection = flowDirection::down;
  bool playerInWater = false;
  Vec2 playerEnterVelocity{};

  void update() override;
  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerStay2D(Collider2D& other) override;
  void onTriggerExit2D(Collider2D& other) override;

  // The water's physics on a body inside: gravity scale by the flow, drags.
  void applyGravity(Rigidbody2D& body) const;
  // The texture offset after `scrolled` texture lengths along the flow.
  static Vec2 flowOffset(flowDirection flow, float scrolled);
  // The current's push, every physics step, on a body inside.
  static Vec2 currentForce(flowDirection flow);
  void createSplash(Vec2 at);
  void restoreInitialObjValues(Rigidbody2D& body);

  static void reflect(TypeBuilder<WaterTerrain>& t);

 private:
  void saveInitialObjValues(Rigidbody2D& body);
  void ninjaEnters(Skull& ninja, Collider2D& collider);
  void ninjaLeaves(Skull& ninja);

  // The bodies inside, each with the holder this water made for it and how
  // many of its colliders are in (it leaves when the last one does).
  struct Inside {
    Ref<Rigidbody2D> body;
    Ref<RigidBodyStatsHolder> holder;
    int colliders = 0;
  };
  std::vector<Inside> inside_;
};

// Marks where leaving the water does not throw the ninja out: while the
// ninja is inside this trigger area, its fallFromWater is set.
class NoJumpWaterExit : public Component {
 public:
  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerExit2D(Collider2D& other) override;

  static void reflect(TypeBuilder<NoJumpWaterExit>&) {}
};

}  // namespace tarvolo
