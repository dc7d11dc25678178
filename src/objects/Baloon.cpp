/*
 * Keeps a rising balloon under a height read once at start, redraws its string each frame, and
 * ends it on a ninja's touch. update() corrects the height before drawing, so the string follows
 * the corrected position. A pop frees the hung object first and removes the balloon last.
 */
#include "objects/Baloon.h"

#include "audio/SoundManager.h"
#include "level/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void Baloon::start() {
  if (GameObject* ceiling = maxFloatHeight.get()) {
    // The marker is read only here, so moving it later does not move the ceiling. Without a marker
    // hasCeiling_ stays false, and a floatHeightMax from level data has no effect.
    floatHeightMax = ceiling->transform().position();
    hasCeiling_ = true;
  } else {
    log::warn("Baloon on \"{}\": no maxFloatHeight, it rises without a ceiling", gameObject().name());
  }
  ourLineRenderer = gameObject().getComponentInChildren<LineRenderer>();
  sounds_ = SoundManager::find(engine());
}

void Baloon::update() {
  holdUnderCeiling();
  drawString();
}

// At the ceiling it stays: put back at the ceiling's height, and no longer
// rising, so its lift does not pile up speed it would show as a jolt.
void Baloon::holdUnderCeiling() {
  if (!hasCeiling_) return;
  const Vec2 at = transform().position();
  if (at.y < floatHeightMax.y) return;
  transform().setPosition({at.x, floatHeightMax.y});
  if (Rigidbody2D* body = gameObject().getComponent<Rigidbody2D>()) {
    const Vec2 v = body->velocity();
    // Only upward speed is removed: at a ceiling of 5, a balloon at 5.2 moving (1, 2) goes back to
    // 5 and keeps (1, 0). Downward speed stays, so it can still sink.
    if (v.y > 0) body->setVelocity({v.x, 0});
  }
}

void Baloon::drawString() {
  LineRenderer* line = ourLineRenderer.get();
  if (!line) return;
  GameObject* top = anchorPos.get();
  GameObject* hung = connectedObj.get();
  // With either end gone the line is switched off, so no stale string stays on screen.
  line->setEnabled(top && hung);
  if (!top || !hung) return;
  if (line->positionCount() != 2) line->setPositionCount(2);
  line->useWorldSpace = true;
  line->setPosition(0, top->transform().position());
  line->setPosition(1, hung->transform().position());
}

void Baloon::onCollisionEnter2D(const Collision2D& collision) {
  if (!poppable || !collision.gameObject().compareTag(tags::Skull)) return;
  // A further contact after the pop must not repeat the effect and sound.
  if (gameObject().isDestroyed()) return;
  if (GameObject* hung = connectedObj.get()) hung->transform().setParent(nullptr, true);
  if (GameObject* effect = popEffect.get()) engine().instantiate(*effect, transform().position(), 0);
  if (SoundManager* s = sounds_.get()) s->bubblePop();
  engine().destroy(&gameObject());
}

void Baloon::reflect(TypeBuilder<Baloon>& t) {
  t.field("maxFloatHeight", &Baloon::maxFloatHeight)
      .field("connectedObj", &Baloon::connectedObj)
      .field("anchorPos", &Baloon::anchorPos)
      .field("floatHeightMax", &Baloon::floatHeightMax)
      .field("ourLineRenderer", &Baloon::ourLineRenderer)
      .field("poppable", &Baloon::poppable)
      .field("popEffect", &Baloon::popEffect);
}

TARVOLO_COMPONENT(Baloon);

}  // namespace tarvolo
