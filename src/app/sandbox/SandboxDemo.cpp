/*
 * Animates the demo scene from the engine's clock and answers its button. Each position and fill
 * is computed afresh from the total time rather than added up per frame, so frame rate does not
 * make them drift. References that are not set are skipped.
 */
#include "app/sandbox/SandboxDemo.h"

#include <cmath>

#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

namespace tarvolo {

void SandboxDemo::buttonPressed() {
  // Counted first, so presses() is right even without a label or emitter.
  ++presses_;
  if (Text* t = pressLabel.get()) t->setText("Pressed <color=#FFBB00>" + std::to_string(presses_) + "</color>");
  if (ParticleEmitter* e = pressBurst.get()) e->emitBurst();
}

void SandboxDemo::update() {
  const float t = static_cast<float>(time().time());
  if (Image* c = clock.get(); c && clockPeriod > 0) {
    // Only the fraction is kept, so the fill wraps round: start 0.5, period 10 and t = 7 give 1.2,
    // shown as 0.2.
    float f = clockStart + t / clockPeriod;
    c->fillAmount = f - std::floor(f);
  }
  // Swings between 0.2 and 0.8, once in about 4.2 seconds.
  if (Slider* s = slider.get()) s->setValue(0.5f + 0.3f * std::sin(t * 1.5f));
  if (GameObject* o = orbiter.get()) {
    // At 120 degrees per second a full turn takes 3 seconds.
    const float a = t * orbitSpeed * kDeg2Rad;
    o->transform().setPosition(orbitCentre + Vec2{std::cos(a), std::sin(a)} * orbitRadius);
  }
}

void SandboxDemo::reflect(TypeBuilder<SandboxDemo>& t) {
  t.field("clock", &SandboxDemo::clock)
      .field("clockStart", &SandboxDemo::clockStart)
      .field("clockPeriod", &SandboxDemo::clockPeriod)
      .field("slider", &SandboxDemo::slider)
      .field("orbiter", &SandboxDemo::orbiter)
      .field("orbitCentre", &SandboxDemo::orbitCentre)
      .field("orbitRadius", &SandboxDemo::orbitRadius)
      .field("orbitSpeed", &SandboxDemo::orbitSpeed)
      .field("pressLabel", &SandboxDemo::pressLabel)
      .field("pressBurst", &SandboxDemo::pressBurst)
      .op("buttonPressed", &SandboxDemo::buttonPressed);
}

TARVOLO_COMPONENT(SandboxDemo);

}  // namespace tarvolo
