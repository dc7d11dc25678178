#pragma once
// Shakes the camera in small steps while ShakeTimer runs: every 0.1 s of game
// time it jolts by ShakeAmount in one of four directions and undoes the jolt
// 0.05 s later, relative to wherever the camera is by then.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class ScreenShake : public Component {
 public:
  bool xPosPlus = false, xPosMinus = false, yPosPlus = false, yPosMinus = false;
  float ShakeAmount = 0.2f;
  float ShakeTimer = 0;
  Vec2 defaultPosition{};

  void start() override;
  void update() override;
  // A new request replaces the amount and time of one in progress.
  void shakeScreen(float intensity, float time);

  static void reflect(TypeBuilder<ScreenShake>& t);

 private:
  Routine shaking();
  void undoOffsets();
  Vec2 appliedOffset_{};
};

}  // namespace tarvolo
