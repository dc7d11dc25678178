#pragma once
// Small motion components of level pieces and the ninja's arrows.
#include "ninja/NinjaContactReaction.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

// Follows parentObj's position (plus an offset) without its rotation: keeps
// the ninja's up arrow upright while the ninja spins.
class NoChildRotate : public Component {
 public:
  Ref<GameObject> parentObj;
  Vec2 playerOffset{};

  void update() override;
  void destroyThis();

  static void reflect(TypeBuilder<NoChildRotate>& t);
};

// Turns its object by rotationSpeed x 0.5 degrees every frame (not scaled by
// the frame time), clockwise by default.
class Rotater : public Component {
 public:
  float rotationSpeed = 1;
  bool clockwise = true;

  void update() override;

  static void reflect(TypeBuilder<Rotater>& t);
};

// Turns its object by m_RotationSpeed degrees per second of game time. The
// game is flat: only the turn about the depth axis exists.
class Rotate : public Component {
 public:
  float m_RotationSpeed = 0;

  void update() override;

  static void reflect(TypeBuilder<Rotate>& t);
};

// Plays the "Bounce" animation of its object when the ninja lands on it.
class BounceAnim : public Component, public NinjaContactReaction {
 public:
  static constexpr const char* kTrigger = "Bounce";

  void onNinjaContact(Skull& ninja, const ContactPoint2D& contact) override;

  static void reflect(TypeBuilder<BounceAnim>&) {}
};

}  // namespace tarvolo
