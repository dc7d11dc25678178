#pragma once
// The explosive crate and the explosion object it and others leave behind.
#include "platform/Component.h"

namespace tarvolo {

class GameController;
class SoundManager;

// A crate that blows up when the ninja touches it; other bodies do not set
// it off.
class TNT : public Component {
 public:
  Ref<GameController> gameController;
  Ref<SoundManager> soundManager;

  void start() override;
  void onCollisionEnter2D(const Collision2D& collision) override;
  bool exploded() const { return exploded_; }

  static void reflect(TypeBuilder<TNT>& t);

 private:
  bool exploded_ = false;
};

// A one-shot effect: its animation calls FinishExplosion at its end.
class Explosion : public Component {
 public:
  void FinishExplosion();

  static void reflect(TypeBuilder<Explosion>& t);
};

}  // namespace tarvolo
