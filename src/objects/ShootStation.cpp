#include "objects/ShootStation.h"

#include "level/Tags.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
bool isAnchoredNinja(const Skull& ninja) {
  const Rigidbody2D* body = ninja.rigid2D.get();
  return ninja.gameObject().compareTag(tags::Skull) && ninja.isAlive && body && body->isKinematic();
}
}  // namespace

void ShootStation::start() {
  if (!ShootStationCollider) ShootStationCollider = gameObject().getComponent<Collider2D>();
  Collider2D* area = ShootStationCollider.get();
  if (!area) {
    log::warn("ShootStation '{}': no trigger area; no ninja can be anchored here", gameObject().name());
    return;
  }
  // A ninja already waiting in the area when the level starts.
  for (Skull* ninja : engine().findObjectsOfType<Skull>()) {
    if (isAnchoredNinja(*ninja) && area->overlapPoint(ninja->transform().position())) adopt(*ninja);
  }
}

void ShootStation::onTriggerEnter2D(Collider2D& other) { adoptAnchoredNinja(other); }

// A kinematic ninja does not always produce an enter (it may be placed in the
// area before the station exists); stays catch it too.
void ShootStation::onTriggerStay2D(Collider2D& other) { adoptAnchoredNinja(other); }

void ShootStation::adoptAnchoredNinja(Collider2D& other) {
  Skull* ninja = other.gameObject().getComponentInParent<Skull>();
  if (!ninja || !isAnchoredNinja(*ninja)) return;
  adopt(*ninja);
}

void ShootStation::adopt(Skull& ninja) {
  if (ninja.ourCurrentStation.get() == this) return;
  playerScript = &ninja;
  playerObj = &ninja.gameObject();
  ninja.ourCurrentStation = this;
}

Vec2 ShootStation::framedPosition() const { return transform().position(); }

void ShootStation::reflect(TypeBuilder<ShootStation>& t) {
  t.field("centerOfShootStation", &ShootStation::centerOfShootStation)
      .field("ShootStationCollider", &ShootStation::ShootStationCollider)
      .field("hasShot", &ShootStation::hasShot);
}

TARVOLO_COMPONENT(ShootStation);

}  // namespace tarvolo
