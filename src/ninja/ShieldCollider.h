#pragma once
// On the ninja's shield, a trigger area around the ninja (tag "Shield"): an
// enemy that enters it dies and the shield stays; a spike ball that enters
// it breaks, and so does the shield (it is used up).
#include "platform/Component.h"

namespace tarvolo {

class Collider2D;

class ShieldCollider : public Component {
 public:
  void onTriggerEnter2D(Collider2D& other) override;

  static void reflect(TypeBuilder<ShieldCollider>& t);

 private:
  void breakSpikeBall(GameObject& ball);
};

}  // namespace tarvolo
