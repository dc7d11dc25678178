#pragma once
// A rotating barrel cannon: the ninja flies into its mouth, disappears
// inside, and is fired out along the barrel's heading when the player lets go
// of the touch. A floor button may switch it (the mouth opens and closes).
#include "objects/IcanUseButton.h"
#include "objects/NinjaCarry.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace tarvolo {

class Collider2D;
class PersistantVfxPrefab;
class Skull;
class SoundManager;
class SpriteRenderer;

class BarrelRotater : public Component, public IcanUseButton {
 public:
  Ref<Collider2D> ourCollider;  // the mouth; found at start when not set
  int barrelShootPower = 20;
  float rotationSpeed = 1;
  bool clockwise = true;
  bool hasSkull = false;
  Ref<GameObject> playerObj;
  Ref<Skull> playerScript;
  Ref<GameObject> shootLocation;  // the muzzle point where the ninja waits and leaves
  Ref<SoundManager> soundManager;
  float shootDelayTime = 0;  // rotation paused after a shot

  void start() override;
  void update() override;
  void onTriggerEnter2D(Collider2D& other) override;

  void getEnergySprite() override;
  void setBarrel(bool enabled);
  void enablePlayerColliderAndSprite(bool enable);

  // The shot has begun and not yet left the barrel.
  bool shooting() const { return shooting_; }

  static void reflect(TypeBuilder<BarrelRotater>& t);

 protected:
  // The mouth opens with the power and closes without it.
  void onPowerOn() override { setBarrel(true); }
  void onPowerOff() override { setBarrel(false); }

 private:
  Routine shootNinja();
  Vec2 muzzle() const;
  // The level's effects spawner, reached through the barrel's own material
  // tag (hitVfxTrigger); null when either is missing.
  PersistantVfxPrefab* effects() const;

  NinjaCarry carry_;
  bool shooting_ = false;
};

}  // namespace tarvolo
