#pragma once
// The rider attachment on a platform's collider: a live ninja that lands
// crouches, ready to jump, shows its jump-direction arrow and rides along
// as a child of mirrorObject (an object that follows the platform's
// position but not its rotation or scale); loose dynamic bodies ride too,
// unless disableParenting is set. Lasers and static or kinematic bodies are
// never carried.
#include "ninja/NinjaContactReaction.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class Skull;

class MakeChildOfParent : public Component, public NinjaContactReaction {
 public:
  Ref<GameObject> mirrorObject;
  Ref<GameObject> playerObject;
  Ref<GameObject> lastPlayerCollided;
  Vec2 playerEnterVelocity{};
  bool jumpRight = false;  // kept for the level data; not used
  bool disableParenting = false;

  void update() override;
  void onNinjaContact(Skull& ninja, const ContactPoint2D& contact) override;
  void onCollisionEnter2D(const Collision2D& collision) override;
  void onCollisionExit2D(const Collision2D& collision) override;
  void SetArrowDirection(Skull& ninja);
  // The ninja riding now, if any.
  Skull* rider() const;

  static void reflect(TypeBuilder<MakeChildOfParent>& t);

 private:
  void carry(GameObject& body);
  void drop(GameObject& body);
  bool missingMirrorLogged_ = false;
};

}  // namespace tarvolo
