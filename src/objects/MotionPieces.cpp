/*
 * Moves or animates small pieces, with each component working alone. Three of them rewrite their
 * object's transform in update, and the bounce one fires an animator trigger on contact with the
 * ninja.
 */
#include "objects/MotionPieces.h"

#include "platform/Engine.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void NoChildRotate::update() {
  if (GameObject* parent = parentObj.get()) transform().setPosition(parent->transform().position() + playerOffset);
  // Runs even when there is no parentObj: the object then stays where it is but is still held
  // upright.
  transform().setRotation(0);
}

void NoChildRotate::destroyThis() { engine().destroy(&gameObject()); }

void NoChildRotate::reflect(TypeBuilder<NoChildRotate>& t) {
  t.field("parentObj", &NoChildRotate::parentObj).field("playerOffset", &NoChildRotate::playerOffset).op("destroyThis", &NoChildRotate::destroyThis);
}

void Rotater::update() {
  // A rotationSpeed of 1 gives 0.5 degrees a frame, which is 30 degrees a second at 60 frames and
  // 15 at 30.
  const float step = rotationSpeed * 0.5f;
  transform().setRotation(transform().rotation() + (clockwise ? -step : step));
}

void Rotater::reflect(TypeBuilder<Rotater>& t) {
  t.field("rotationSpeed", &Rotater::rotationSpeed).field("clockwise", &Rotater::clockwise);
}

// A speed of 90 turns 1.5 degrees in a frame of 1/60 second; a negative speed turns the other way.
void Rotate::update() { transform().setRotation(transform().rotation() + m_RotationSpeed * time().deltaTime()); }

void Rotate::reflect(TypeBuilder<Rotate>& t) { t.field("m_RotationSpeed", &Rotate::m_RotationSpeed); }

void BounceAnim::onNinjaContact(Skull&, const ContactPoint2D&) {
  if (Animator* anim = gameObject().getComponent<Animator>()) anim->setTrigger(kTrigger);
}

TARVOLO_COMPONENT(NoChildRotate);
TARVOLO_COMPONENT(Rotater);
TARVOLO_COMPONENT(Rotate);
TARVOLO_COMPONENT(BounceAnim);

}  // namespace tarvolo
