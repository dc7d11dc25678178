/*
 * Counts ninja hits on a pane, shows the broken sprite from the first one, and removes the pane
 * when the count runs out. Each counted hit also sets the ninja's velocity, so the collision does
 * not decide how it flies on.
 */
#include "objects/BreakableGlass.h"

#include "level/Tags.h"
#include "ninja/PlayerGlassVelocitySaver.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void BreakableGlass::start() {
  if (!velocitySaver) log::warn("BreakableGlass on \"{}\": no velocitySaver; the ninja's speed at the contact stands in", gameObject().name());
}

void BreakableGlass::update() {
  if (countDownToNextHit > 0) countDownToNextHit -= time().deltaTime();
}

void BreakableGlass::onCollisionEnter2D(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  // Contacts during the countdown neither use up a hit nor change the ninja's speed.
  if (!other.compareTag(tags::Skull) || countDownToNextHit > 0) return;
  --hitsTillBreak;
  SpriteRenderer* sprite = gameObject().getComponent<SpriteRenderer>();
  if (sprite && !brokenGlass.empty() && sprite->getSprite() != brokenGlass) sprite->setSprite(brokenGlass);
  // With hitsTillBreak at 2, the first hit leaves 1 and the second reaches 0. The method carries
  // on after destroy(), so the breaking hit sets the ninja's velocity too.
  if (hitsTillBreak <= 0) engine().destroy(&gameObject());
  Skull* ninja = other.getComponentInParent<Skull>();
  Rigidbody2D* body = ninja ? ninja->rigid2D.get() : collision.rigidbody();
  // Without its saver the pane takes the same third of the speed the
  // ninja hit it with.
  const Vec2 through = velocitySaver ? velocitySaver->playerEntryVel : collision.relativeVelocity() / 3.0f;
  if (body) body->setVelocity(through);
  countDownToNextHit = kSecondsBetweenHits;
}

void BreakableGlass::reflect(TypeBuilder<BreakableGlass>& t) {
  t.field("hitsTillBreak", &BreakableGlass::hitsTillBreak)
      .field("brokenGlass", &BreakableGlass::brokenGlass)
      .field("countDownToNextHit", &BreakableGlass::countDownToNextHit)
      .field("velocitySaver", &BreakableGlass::velocitySaver);
}

TARVOLO_COMPONENT(BreakableGlass);

}  // namespace tarvolo
