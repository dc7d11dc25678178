#include "objects/Explosives.h"

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/Tags.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/physics/Collision.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

void TNT::start() {
  if (!gameController) gameController = GameController::Instance(engine());
  if (!soundManager) soundManager = SoundManager::find(engine());
  if (!gameController) log::warn("TNT '{}': no level controller; it will not show its blast", gameObject().name());
}

void TNT::onCollisionEnter2D(const Collision2D& collision) {
  // The ninja's body and a second contact of the same step must not blow
  // the crate up twice: it is removed only at the end of the frame.
  if (exploded_ || !collision.gameObject().compareTag(tags::Skull)) return;
  exploded_ = true;
  const Vec2 at = transform().position();
  if (GameController* gc = gameController.get()) {
    gc->CreateExplosion(at);
    // The controller's explosion effect plays "explosion"; playing it here
    // as well would sound it twice at once.
    gc->CreateExplosionEffect(at);
  } else if (SoundManager* s = soundManager.get()) {
    s->explosion();
  }
  engine().destroy(&gameObject());
}

void TNT::reflect(TypeBuilder<TNT>& t) {
  t.field("gameController", &TNT::gameController).field("soundManager", &TNT::soundManager);
}

void Explosion::FinishExplosion() { engine().destroy(&gameObject()); }

void Explosion::reflect(TypeBuilder<Explosion>& t) { t.op("FinishExplosion", &Explosion::FinishExplosion); }

TARVOLO_COMPONENT(TNT);
TARVOLO_COMPONENT(Explosion);

}  // namespace tarvolo
