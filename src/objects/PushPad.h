#pragma once
// Push pads: they add a force along their own up direction to the bodies
// touching them. A force here is a push for one physics step (the physics
// clears forces after each step), never a constant force that would keep
// accelerating the body.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

// Pushes the ninja every physics step of its contact; other bodies are only
// noted.
class CheckCollided : public Component {
 public:
  bool hasCollided = false;
  Vec2 whereCollided{};  // position of the last touching body
  float thrust = 500;

  void onCollisionStay2D(const Collision2D& collision) override;

  static void reflect(TypeBuilder<CheckCollided>& t);
};

// Pushes any body once, as its contact begins.
class HasCollided : public Component {
 public:
  float thrust = 25;

  void onCollisionEnter2D(const Collision2D& collision) override;

  static void reflect(TypeBuilder<HasCollided>& t);
};

}  // namespace tarvolo
