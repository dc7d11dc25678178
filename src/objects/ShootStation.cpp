/*
 * Sorts ninjas by isAnchoredNinja(): one already held is adopted, which just records who belongs
 * to whom, while a flying one is caught and anchored. The scan in start() and the trigger
 * callbacks feed these two paths. A catch switches the trigger area off. After markShotFrom() sets
 * hasShot, update() counts down and switches the area on again.
 */
#include "objects/ShootStation.h"

#include "level/GameController.h"
#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kStationTransitPoints = 200;

// A kinematic body is the sign that the ninja is held and not flying. A missing body counts as not
// anchored.
bool isAnchoredNinja(const Skull& ninja) {
  const Rigidbody2D* body = ninja.rigid2D.get();
  return ninja.gameObject().compareTag(tags::Skull) && ninja.isAlive && body && body->isKinematic();
}
}  // namespace

void ShootStation::start() {
  if (!gameController) gameController = GameController::Instance(engine());
  if (!ShootStationCollider) ShootStationCollider = gameObject().getComponent<Collider2D>();
  // This stands before the early return below, so a station without an area still gets its power
  // state.
  applyPowerStartRule();
  Collider2D* area = ShootStationCollider.get();
  if (!area) {
    log::warn("ShootStation '{}': no trigger area; no ninja can be anchored here", gameObject().name());
    return;
  }
  // A ninja already waiting in the area when the level starts.
  for (Skull* ninja : engine().findObjectsOfType<Skull>()) {
    // Just the ninja's position is tested here, not its collider; one that merely overlaps the
    // edge is left to the trigger callbacks.
    if (isAnchoredNinja(*ninja) && area->overlapPoint(ninja->transform().position())) adopt(*ninja);
  }
}

void ShootStation::update() {
  // While a caught ninja waits, hasShot is still false, so the countdown starts with the launch
  // and not with the catch.
  if (!hasShot) return;
  if (GameObject* circle = circleAnimation.get(); circle && circle->activeSelf()) circle->setActive(false);
  timeTillReactivate -= time().deltaTime();
  if (timeTillReactivate > 0) return;
  if (Collider2D* area = ShootStationCollider.get()) area->setEnabled(true);
  // The timer is refilled before hasShot clears, so the next launch begins with a full second.
  timeTillReactivate = 1;
  hasShot = false;
}

void ShootStation::onTriggerEnter2D(Collider2D& other) {
  Skull* ninja = other.gameObject().getComponentInParent<Skull>();
  if (!ninja || !other.gameObject().compareTag(tags::Skull)) return;
  // Adoption is tested first and needs neither power nor a finished countdown; catching a flying
  // ninja needs both.
  if (isAnchoredNinja(*ninja)) {
    adopt(*ninja);
  } else if (poweredOn && !hasShot && ninja->isBallThrown) {
    // Not in the second after a launch from here: the ninja is still leaving.
    catchFlyingNinja(*ninja);
  }
}

// A kinematic ninja does not always produce an enter (it may be placed in the
// area before the station exists); stays catch it too.
void ShootStation::onTriggerStay2D(Collider2D& other) { adoptAnchoredNinja(other); }

void ShootStation::catchFlyingNinja(Skull& ninja) {
  playerScript = &ninja;
  playerObj = &ninja.gameObject();
  if (gameObject().compareTag(tags::Station)) {
    // Keyed by the ninja, so a relay of stations scores one transit a combo.
    if (GameController* gc = gameController.get()) {
      gc->ActivateScoreObj(kStationTransitPoints, transform().position(), static_cast<std::int32_t>(ninja.gameObject().instanceId()), "Transit");
    }
  }
  if (!ninja.isAlive) return;
  if (GameObject* circle = circleAnimation.get()) circle->setActive(true);
  ninja.SetCenter(centerOfShootStation ? centerOfShootStation.get() : &gameObject());
  // With the area off, the waiting ninja and others raise no further trigger events here until
  // update() reopens it after the launch.
  if (Collider2D* area = ShootStationCollider.get()) area->setEnabled(false);
  ninja.gameJustStart = true;
  // This link also makes adopt() return at once for a ninja that was caught here.
  ninja.ourCurrentStation = this;
  ninja.ResetPosition();
  ninja.LineRendererSetup();
  ninja.setAnimState(pose::Pounce);
}

// Unlike the enter handler, this ignores a flying ninja, so a stay by itself does not lead to a
// catch.
void ShootStation::adoptAnchoredNinja(Collider2D& other) {
  Skull* ninja = other.gameObject().getComponentInParent<Skull>();
  if (!ninja || !isAnchoredNinja(*ninja)) return;
  adopt(*ninja);
}

void ShootStation::adopt(Skull& ninja) {
  // Stay events repeat for as long as the ninja is inside; this makes the repeats do nothing.
  if (ninja.ourCurrentStation.get() == this) return;
  playerScript = &ninja;
  playerObj = &ninja.gameObject();
  ninja.ourCurrentStation = this;
}

Vec2 ShootStation::framedPosition() const { return transform().position(); }

void ShootStation::reflect(TypeBuilder<ShootStation>& t) {
  t.field("gameController", &ShootStation::gameController)
      .field("centerOfShootStation", &ShootStation::centerOfShootStation)
      .field("ShootStationCollider", &ShootStation::ShootStationCollider)
      .field("timeTillReactivate", &ShootStation::timeTillReactivate)
      .field("hasShot", &ShootStation::hasShot)
      .field("circleAnimation", &ShootStation::circleAnimation);
  reflectSwitchable(t);
}

TARVOLO_COMPONENT(ShootStation);

}  // namespace tarvolo
