#pragma once
// Drives the "Sandbox" scene, the showcase of the engine's drawing and UI:
// the rest clock fills, the slider swings, a star orbits with its trails,
// and the button's operation counts presses and bursts particles.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace tarvolo {

class Image;
class ParticleEmitter;
class Slider;
class Text;

class SandboxDemo : public Component {
 public:
  Ref<Image> clock;
  float clockStart = 0.5f;   // fill at time 0
  float clockPeriod = 10;    // seconds for one turn
  Ref<Slider> slider;
  Ref<GameObject> orbiter;
  Vec2 orbitCentre{5, 1};
  float orbitRadius = 1.3f;
  float orbitSpeed = 120;    // degrees per second
  Ref<Text> pressLabel;
  Ref<ParticleEmitter> pressBurst;

  // The button's operation.
  void buttonPressed();
  int presses() const { return presses_; }

  void start() override { update(); }
  void update() override;
  static void reflect(TypeBuilder<SandboxDemo>& t);

 private:
  int presses_ = 0;
};

}  // namespace tarvolo
