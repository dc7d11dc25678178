#pragma once
// Added to a body by the level objects that change its settings (water,
// chain fences), so they can restore the gravity scale and drags later.
#include "platform/Component.h"

namespace tarvolo {

class Rigidbody2D;

class RigidBodyStatsHolder : public Component {
 public:
  float gravityScale = 0;
  float drag = 0;
  float angularDrag = 0;

  // Copies the body's current settings, and writes them back.
  void remember(const Rigidbody2D& body);
  void restore(Rigidbody2D& body) const;

  static void reflect(TypeBuilder<RigidBodyStatsHolder>& t);
};

}  // namespace tarvolo
