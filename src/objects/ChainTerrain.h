#pragma once
// A chain fence: a trigger area the ninja climbs through. Entering slows it
// to a tenth and holds it weightless; while the player holds the touch it
// climbs on in the direction it came from; leaving gives back its gravity
// and drags and throws it clear. Every body that leaves makes a clank.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class Rigidbody2D;
class Skull;

class ChainTerrain : public Component {
 public:
  static constexpr float kClimbForce = 3;

  Ref<GameObject> metalClank;
  Ref<GameObject> playerObj;
  Ref<Skull> playerScript;
  bool playerOnFence = false;
  Vec2 playerEnterVelocity{};

  void fixedUpdate() override;
  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerExit2D(Collider2D& other) override;

  // "RIGHT" or "LEFT"; any other direction does nothing.
  void applyForce(GameObject& obj, const std::string& direction);
  void getInitialObjValues(GameObject& obj);
  void restoreInitialObjValues(GameObject& obj);
  void createClank(Vec2 at);

  static void reflect(TypeBuilder<ChainTerrain>& t);
};

}  // namespace tarvolo
