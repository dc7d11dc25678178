#pragma once
// A pair of portal mouths: a body entering the entry mouth comes out of the
// exit mouth at the same offset, its velocity turned to point out of the exit
// side at its entry speed. Other bodies cross at once; the ninja crosses
// hidden, in `duration` seconds. A floor button may switch it.
#include "objects/IcanUseButton.h"
#include "objects/NinjaCarry.h"
#include "platform/Component.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class Collider2D;
class Skull;
class SpriteRenderer;

enum class exitDirection { left = 0, right = 1, up = 2, down = 3 };
TARVOLO_ENUM_NAMES(exitDirection, "left", "right", "up", "down");

class Portal : public Component, public IcanUseButton {
 public:
  Ref<GameObject> entryPortalPosition;  // marker, a child of the entry mouth
  Ref<GameObject> exitPortalPosition;   // marker, a child of the exit mouth
  exitDirection portalExitDirection = exitDirection::right;
  Ref<Collider2D> ourEntryCollider;  // found at start when not set
  float elapsedTime = 0;
  float duration = 1;
  Ref<GameObject> playerObj;
  Vec2 savedVelocityPlayer{};
  Vec2 savedVelocityObject{};
  bool moveSkull = false;

  void start() override;
  void update() override;
  void onTriggerEnter2D(Collider2D& other) override;

  void getEnergySprite() override;
  void enablePlayerColliderAndSprite(bool enable);

  // The exit-direction rule: the component pointing into the exit side is
  // reversed, the other kept.
  static Vec2 turnOutOf(exitDirection side, Vec2 velocity);
  void modifyPlayerVeloctiy() { savedVelocityPlayer = turnOutOf(portalExitDirection, savedVelocityPlayer); }
  void modifyObjectVeloctiy() { savedVelocityObject = turnOutOf(portalExitDirection, savedVelocityObject); }

  static void reflect(TypeBuilder<Portal>& t);

 protected:
  // The entry mouth opens with the power and closes without it.
  void onPowerOn() override { setMouth(true); }
  void onPowerOff() override { setMouth(false); }

 private:
  void setMouth(bool open);
  void finishCrossing();

  Ref<Skull> ninja_;
  NinjaCarry carry_;
};

}  // namespace tarvolo
