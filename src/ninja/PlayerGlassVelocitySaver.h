#pragma once
// On a trigger area in front of a glass pane: remembers a third of the
// ninja's velocity as it first enters, which the pane gives back to the
// ninja when it breaks, so the ninja flies on through it slowed.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class PlayerGlassVelocitySaver : public Component {
 public:
  Vec2 playerEntryVel{};

  void onTriggerEnter2D(Collider2D& other) override;

  static void reflect(TypeBuilder<PlayerGlassVelocitySaver>& t);
};

}  // namespace tarvolo
