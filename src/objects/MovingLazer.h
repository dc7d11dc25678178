#pragma once
// A pulsing laser: its tip travels out from the emitter along the emitter's
// up and starts again from the emitter whenever the beam meets something or
// grows past maxLineLength. The beam's box collider (tagged "Lazer") kills
// the ninja and enemies on touch; a line test along the beam, every 0.1 s,
// presses floor buttons, pushes the ninja and, while the beam is deadly,
// tells a LaserTarget it finds (objects/LaserTarget.h). Power decides only
// whether the beam is shown and deadly: the tip and the line test run
// either way.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/IcanUseButton.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace tarvolo {

class BoxCollider2D;
class LineRenderer;

class MovingLazer : public Component, public IcanUseButton {
 public:
  Ref<GameObject> startingPoint;
  Vec2 startingPosition{};
  Ref<GameObject> movingEndPoint;
  Ref<LineRenderer> lazer;
  Ref<BoxCollider2D> lazerCollider;
  std::vector<std::string> lazerSpritesForAnim;
  Ref<GameObject> lazerParticleFx;  // template
  Ref<GameObject> spawnedLazerParticleFx;
  std::int32_t currentAnimIndex = 0;
  float lazerWidth = 2;
  float lazerSpeed = 1;
  float maxLineLength = 10;
  bool hasCollided = false;

  void start() override;
  void update() override;

  void getEnergySprite() override;
  void setLazer(bool enabled);
  void shootRayCast();

  static void reflect(TypeBuilder<MovingLazer>& t);

 protected:
  void onPowerOn() override { setLazer(true); }
  void onPowerOff() override { setLazer(false); }

 private:
  Routine animateLaser();
  Routine shootRay();
};

}  // namespace tarvolo
