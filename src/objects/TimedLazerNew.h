#pragma once
// A blinking laser: for setTimeActive seconds the beam reaches at once from
// the emitter to the first obstacle (at most to maxEndPoint), then it is off
// for setTimeDown seconds, and so on. While on, its box collider (tagged
// "Lazer") kills the ninja and enemies, and its line test presses floor
// buttons, pushes the ninja and tells a LaserTarget it finds. Unpowered, it
// holds where it is in its cycle.
#include <cstdint>
#include <string>
#include <vector>

#include "objects/IcanUseButton.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"

namespace tarvolo {

class BoxCollider2D;
class HasCollided;
class LineRenderer;

class TimedLazerNew : public Component, public IcanUseButton {
 public:
  Ref<GameObject> startingPoint;
  Ref<GameObject> maxEndPoint;
  Vec2 startingPosition{};
  Ref<HasCollided> hasCollided;  // not used
  Ref<LineRenderer> lazer;
  Ref<GameObject> lazerParticleFx;  // template
  Ref<GameObject> spawnedLazerParticleFx;
  Ref<BoxCollider2D> lazerCollider;
  std::vector<std::string> lazerSpritesForAnim;
  std::int32_t currentAnimIndex = 0;
  Vec2 lazerColliderObjStartPos{};
  Vec2 ourHitPos{0, 0};
  float lazerWidth = 2.25f;
  float setTimeActive = 0;
  float setTimeDown = 0;
  float timeActive = 0;
  float timeDown = 0;
  bool active = false;

  void start() override;
  void update() override;

  void getEnergySprite() override;
  void setLazer(bool enabled);
  void shootRayCast();
  void drawLazer();
  void countDownActiveTime();

  static void reflect(TypeBuilder<TimedLazerNew>& t);

 protected:
  void onPowerOn() override;
  void onPowerOff() override { setLazer(false); }

 private:
  Routine animateLaser();
  Vec2 from() const;
  RoutineHandle animation_;
};

}  // namespace tarvolo
