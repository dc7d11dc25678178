/*
 * Hides a ninja and freezes its body, then undoes both from what it remembered in hidden_ and
 * gravityScale_.
 */
#include "objects/NinjaCarry.h"

#include "ninja/Skull.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace tarvolo {

void NinjaCarry::hide(Skull& ninja) {
  if (carrying_) return;
  carrying_ = true;
  ninja_ = &ninja;
  hidden_.clear();
  for (SpriteRenderer* sprite : ninja.gameObject().getComponentsInChildren<SpriteRenderer>()) {
    // Sprites that were already off are not remembered, so show() does not switch them on.
    if (!sprite->enabled()) continue;
    sprite->setEnabled(false);
    hidden_.emplace_back(sprite);
  }
  if (TrailRenderer* trail = ninja.ourPlayersTrail.get()) trail->setEnabled(false);
  if (Rigidbody2D* body = ninja.rigid2D.get()) {
    gravityScale_ = body->gravityScale();
    body->setGravityScale(0);
    body->setVelocity({0, 0});
    body->setAngularVelocity(0);
  }
  // show() leaves this flag set; the caller clears it when the ninja may act again.
  ninja.isInteracting = true;
}

void NinjaCarry::show() {
  if (!carrying_) return;
  carrying_ = false;
  for (Ref<SpriteRenderer>& sprite : hidden_) {
    if (SpriteRenderer* s = sprite.get()) s->setEnabled(true);
  }
  hidden_.clear();
  Skull* ninja = ninja_.get();
  if (!ninja) return;
  if (TrailRenderer* trail = ninja->ourPlayersTrail.get()) {
    // Cleared while still off, so no streak is drawn from the hiding place to where the ninja
    // reappears.
    trail->clear();
    trail->setEnabled(true);
  }
  if (Rigidbody2D* body = ninja->rigid2D.get()) body->setGravityScale(gravityScale_);
}

}  // namespace tarvolo
