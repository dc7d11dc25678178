/*
 * Ends the fireball on its first contact, whatever it hits, and passes a hit on the ninja to the
 * level controller.
 */
#include "objects/Fireball.h"

#include "level/GameController.h"
#include "level/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"

namespace tarvolo {

void Fireball::start() {
  if (!gameController) gameController = GameController::Instance(engine());
}

void Fireball::onCollisionEnter2D(const Collision2D& collision) {
  if (exploded_) return;
  exploded_ = true;
  // The middle of the collider that was hit, which can differ from the object's own position.
  const Vec2 centre = collision.ownCollider().bounds().center();
  if (GameObject* effect = explosion.get()) {
    engine().instantiate(*effect, centre, 0);
  } else {
    log::warn("Fireball '{}': no explosion template", gameObject().name());
  }
  GameObject& other = collision.gameObject();
  if (other.compareTag(tags::Skull)) {
    if (GameController* gc = gameController.get()) {
      // Read once before the calls, so the explosion and its effect share one spot even if the
      // first call moves the ninja.
      const Vec2 ninjaAt = other.transform().position();
      gc->CreateExplosion(ninjaAt);
      gc->CreateExplosionEffect(ninjaAt);
    }
  }
  engine().destroy(&gameObject());
}

void Fireball::reflect(TypeBuilder<Fireball>& t) {
  t.field("explosion", &Fireball::explosion).field("gameController", &Fireball::gameController);
}

TARVOLO_COMPONENT(Fireball);

}  // namespace tarvolo
