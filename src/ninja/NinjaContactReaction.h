#pragma once
// A level object's own answer to the ninja touching it. A component of the
// object implements it; the ninja's contact handler calls every one on the
// touched object (after the hit effect, before the ninja's own tag
// reactions), whether the ninja is alive or not, so a new level object adds
// its reaction here without a change to the ninja.
#include "platform/physics/Collision.h"

namespace tarvolo {

class Skull;

class NinjaContactReaction {
 public:
  virtual ~NinjaContactReaction() = default;
  // `contact` is the first contact point (the ninja's position and a zero
  // normal when the pair has none).
  virtual void onNinjaContact(Skull& ninja, const ContactPoint2D& contact) = 0;
};

}  // namespace tarvolo
