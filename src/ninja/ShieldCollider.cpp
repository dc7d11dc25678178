/*
 * Sorts what enters the shield by tag: the parent's tag decides for an enemy, the object's own tag
 * for a spike ball. The enemy case is tested first and returns, so a part of an enemy that is
 * itself tagged InstantDeath does not use up the shield.
 */
#include "ninja/ShieldCollider.h"

#include "audio/SoundManager.h"
#include "level/Tags.h"
#include "ninja/BreakEffectSpawner.h"
#include "ninja/KillableByShield.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/Colliders.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kShake = 0.05f;
constexpr float kShakeTime = 0.5f;
}  // namespace

void ShieldCollider::onTriggerEnter2D(Collider2D& other) {
  GameObject& body = other.gameObject();
  const Transform* parent = body.transform().parent();
  if (parent && parent->gameObject().compareTag(tags::Enemy)) {
    if (auto* enemy = body.getComponentInParent<KillableByShield>()) enemy->killEnemy();
    return;
  }
  if (body.compareTag(tags::InstantDeath)) breakSpikeBall(body);
}

void ShieldCollider::breakSpikeBall(GameObject& ball) {
  if (Skull* ninja = gameObject().getComponentInParent<Skull>()) ninja->shake(kShake, kShakeTime);
  // The ball object itself stays active; hiding its sprite and disabling its circle collider take
  // it out of play while its effect component can still be called.
  if (auto* sprite = ball.getComponent<SpriteRenderer>()) sprite->setEnabled(false);
  if (auto* circle = ball.getComponent<CircleCollider2D>()) circle->setEnabled(false);
  if (auto* vfx = ball.getComponent<BreakEffectSpawner>()) vfx->destroySpikeBall(ball.transform().position());
  if (SoundManager* s = SoundManager::Instance(engine())) s->breakSpikeBall();
  // Last, because this switches off the shield's own object.
  gameObject().setActive(false);
}

void ShieldCollider::reflect(TypeBuilder<ShieldCollider>&) {}

TARVOLO_COMPONENT(ShieldCollider);

}  // namespace tarvolo
