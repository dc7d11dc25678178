#pragma once
// One numbered ring of a rings level, a child of the ring holder
// (MasterRingScript). Flown through by the ninja (or its shield) it asks the
// holder whether it counts: a counted ring plays its "CorrectRing"
// animation, stops its glow, turns its trigger area off and rings its note;
// a ring out of turn buzzes ("IncorrectRing") and stays live for later.
#include <cstdint>

#include "platform/Component.h"

namespace tarvolo {

class Animator;
class CapsuleCollider2D;
class MasterRingScript;
class ParticleEmitter;
class SoundManager;

class GetRing : public Component {
 public:
  std::int32_t ringNum = 0;             // the ring's place in the sequence, from 1
  Ref<ParticleEmitter> ringGlowParticles;  // found at start when not set
  Ref<SoundManager> soundManager;          // found at start

  void start() override;
  void onTriggerEnter2D(Collider2D& other) override;

  // Stops the ring's animator; its animations call it as they end.
  void turnOffAnimator();
  bool taken() const { return taken_; }

  static void reflect(TypeBuilder<GetRing>& t);

 private:
  void findParts();
  void showNumber();

  Ref<MasterRingScript> ringMaster_;
  Ref<Animator> animator_;
  Ref<CapsuleCollider2D> area_;
  bool partsFound_ = false;
  bool taken_ = false;
};

}  // namespace tarvolo
