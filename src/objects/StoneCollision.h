#pragma once
// A stone surface: the ninja landing on it takes its standing pose.
#include "ninja/NinjaContactReaction.h"
#include "platform/Component.h"

namespace tarvolo {

class StoneCollision : public Component, public NinjaContactReaction {
 public:
  void onNinjaContact(Skull& ninja, const ContactPoint2D& contact) override;

  static void reflect(TypeBuilder<StoneCollision>&) {}
};

}  // namespace tarvolo
