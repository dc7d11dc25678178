#pragma once
// A bounce pad: its collider's material throws bodies back up; when the
// ninja lands on it the camera gives a small shake.
#include "ninja/NinjaContactReaction.h"
#include "platform/Component.h"

namespace tarvolo {

class BouncePad : public Component, public NinjaContactReaction {
 public:
  float shakeAmount = 0.05f;
  float shakeTime = 0.5f;

  void onNinjaContact(Skull& ninja, const ContactPoint2D& contact) override;

  static void reflect(TypeBuilder<BouncePad>& t);
};

}  // namespace tarvolo
