#pragma once
// A gravity zone: a trigger area that sets the gravity scale of every body
// inside it, downwards (newGravityScale) or reversed (-newGravityScale), and
// gives it back on leaving. The ninja shows its gravity particles of the
// zone's direction while inside and a sound marks its entry.
//
// The scale saved for bodies other than the ninja is one value shared by all
// of them: each entry overwrites it, so two crates in one zone both leave
// with the scale saved last.
#include "platform/Component.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class SoundManager;

enum class GravityUpOrDown { up = 0, down = 1 };
TARVOLO_ENUM_NAMES(GravityUpOrDown, "up", "down");

class GravityModifier : public Component {
 public:
  float newGravityScale = 1;
  float oldGravScale = 0;
  float oldGravScalePlayer = 0;
  Ref<SoundManager> soundManager;
  GravityUpOrDown gravityDirection = GravityUpOrDown::down;

  void start() override;
  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerExit2D(Collider2D& other) override;

  // The scale a body has inside the zone.
  float zoneGravityScale() const { return gravityDirection == GravityUpOrDown::up ? -newGravityScale : newGravityScale; }

  static void reflect(TypeBuilder<GravityModifier>& t);
};

}  // namespace tarvolo
