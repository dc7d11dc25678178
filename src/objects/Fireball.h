#pragma once
// A fireball: on its first contact with any body it leaves its explosion
// effect at its centre and is gone; a fireball that hits the ninja also sets
// off the level's explosion where the ninja is.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class GameController;

class Fireball : public Component {
 public:
  Ref<GameObject> explosion;             // effect template, level data
  Ref<GameController> gameController;    // found at start when not set

  void start() override;
  void onCollisionEnter2D(const Collision2D& collision) override;
  bool exploded() const { return exploded_; }

  static void reflect(TypeBuilder<Fireball>& t);

 private:
  bool exploded_ = false;  // several contacts may begin in one step
};

}  // namespace tarvolo
