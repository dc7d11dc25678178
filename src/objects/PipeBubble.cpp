/*
 * Counts a bubble's lifetime down in game time and then runs a pop routine that ends by destroying
 * the object. The flag bubblePopped links the two: update() sets it before starting the routine.
 */
#include "objects/PipeBubble.h"

#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/SpriteRenderer.h"

namespace tarvolo {

void PipeBubble::start() {
  if (!bubbleSpriteRenderer) bubbleSpriteRenderer = gameObject().getComponent<SpriteRenderer>();
}

void PipeBubble::update() {
  secondsTillDestory -= time().deltaTime();
  // The countdown goes on below 0 while the pop plays; without the flag, each of those frames
  // would start another pop.
  if (secondsTillDestory > 0 || bubblePopped) return;
  bubblePopped = true;
  startRoutine(popAnim());
}

Routine PipeBubble::popAnim() {
  // The sound is optional: with no such object or no SoundManager on it, the bubble pops silently.
  if (GameObject* sounds = engine().find("PersistentSoundManager")) {
    if (auto* manager = sounds->getComponent<SoundManager>()) manager->bubblePop();
  }
  showFrame(bubblePop1);
  co_await wait(kPopFrameTime);
  showFrame(bubblePop2);
  co_await wait(kPopFrameTime);
  showFrame(bubblePop3);
  co_await wait(kPopFrameTime);
  // Comes after the third wait so that the last frame is seen too, about 0.3 seconds after the pop
  // began.
  engine().destroy(&gameObject());
}

// A frame that is not set leaves the sprite as it is. The sprite of a burst
// bubble stays hidden.
void PipeBubble::showFrame(const std::string& sprite) {
  if (SpriteRenderer* renderer = bubbleSpriteRenderer.get(); renderer && !sprite.empty()) renderer->setSprite(sprite);
}

void PipeBubble::reflect(TypeBuilder<PipeBubble>& t) {
  t.field("secondsTillDestory", &PipeBubble::secondsTillDestory)
      .field("bubbleSpriteRenderer", &PipeBubble::bubbleSpriteRenderer)
      .field("bubblePop1", &PipeBubble::bubblePop1)
      .field("bubblePop2", &PipeBubble::bubblePop2)
      .field("bubblePop3", &PipeBubble::bubblePop3)
      .field("bubbleBreakParticles", &PipeBubble::bubbleBreakParticles)
      .field("bubblePopped", &PipeBubble::bubblePopped);
}

TARVOLO_COMPONENT(PipeBubble);

}  // namespace tarvolo
