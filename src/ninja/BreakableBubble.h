#pragma once
// What the ninja asks of a bubble it bursts (the bubble's PipeBubble): the
// effect to leave where it burst it. A bubble without one bursts without an
// effect.
namespace tarvolo {

class GameObject;

class BreakableBubble {
 public:
  virtual ~BreakableBubble() = default;
  // The burst effect's template; null when the bubble has none.
  virtual GameObject* breakParticles() const = 0;
};

}  // namespace tarvolo
