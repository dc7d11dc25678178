/*
 * Shakes its object by adding a short offset and taking it off again. shakeScreen sets the
 * strength and the time, update counts the time down, and the routine launched by start applies a
 * jolt in a random direction while time remains.
 */
#include "level/ScreenShake.h"

#include "platform/Engine.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void ScreenShake::start() {
  defaultPosition = transform().position();
  startRoutine(shaking());
}

void ScreenShake::update() {
  if (ShakeTimer > 0) ShakeTimer -= time().deltaTime();
}

// A new request replaces the strength and remaining time of a running shake; nothing is added up.
void ScreenShake::shakeScreen(float intensity, float seconds) {
  ShakeAmount = intensity;
  ShakeTimer = seconds;
}

// Undoes exactly the jolt that was applied: a shake requested in between
// with another amount must not leave the camera displaced.
void ScreenShake::undoOffsets() {
  // Subtracting the offset, instead of restoring a saved position, keeps any other movement made
  // during the jolt.
  transform().setPosition(transform().position() - appliedOffset_);
  appliedOffset_ = {};
  xPosPlus = xPosMinus = yPosPlus = yPosMinus = false;
}

Routine ScreenShake::shaking() {
  for (;;) {
    if (ShakeTimer > 0) {
      switch (engine().random().range(0, 4)) {
        case 0: appliedOffset_ = {ShakeAmount, 0}; xPosPlus = true; break;
        case 1: appliedOffset_ = {-ShakeAmount, 0}; xPosMinus = true; break;
        case 2: appliedOffset_ = {0, ShakeAmount}; yPosPlus = true; break;
        default: appliedOffset_ = {0, -ShakeAmount}; yPosMinus = true; break;
      }
      transform().setPosition(transform().position() + appliedOffset_);
      // Each jolt is held for 0.05 seconds and followed by a rest of 0.05, so half a second of
      // shaking gives about five.
      co_await wait(0.05f);
      undoOffsets();
    }
    // Outside the test on purpose: an idle pass must also wait, or the endless loop would never
    // hand control back.
    co_await wait(0.05f);
  }
}

void ScreenShake::reflect(TypeBuilder<ScreenShake>& t) {
  t.field("ShakeAmount", &ScreenShake::ShakeAmount).field("ShakeTimer", &ScreenShake::ShakeTimer);
}

TARVOLO_COMPONENT(ScreenShake);

}  // namespace tarvolo
