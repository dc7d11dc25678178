#pragma once
// A bubble from a bubble pipe: a solid round obstacle (tag "Bubble") that
// pops by itself once its lifetime is over: the pop sound, three pop frames
// a tenth of a second apart, then it is gone. A ninja with the bubble-break
// ability bursts it earlier (hides its sprite and turns its collider off);
// a burst bubble still runs out its lifetime and removes itself.
#include <string>

#include "ninja/BreakableBubble.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class SpriteRenderer;

class PipeBubble : public Component, public BreakableBubble {
 public:
  static constexpr float kPopFrameTime = 0.1f;

  float secondsTillDestory = 5;           // lifetime left, seconds of game time
  Ref<SpriteRenderer> bubbleSpriteRenderer;  // found on the bubble when not set
  std::string bubblePop1, bubblePop2, bubblePop3;  // the pop frames (sprites)
  Ref<GameObject> bubbleBreakParticles;   // left where the ninja bursts it
  bool bubblePopped = false;

  void start() override;
  void update() override;
  GameObject* breakParticles() const override { return bubbleBreakParticles.get(); }

  static void reflect(TypeBuilder<PipeBubble>& t);

 private:
  Routine popAnim();
  void showFrame(const std::string& sprite);
};

}  // namespace tarvolo
