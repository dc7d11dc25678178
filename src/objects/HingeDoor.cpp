/*
 * Frees a hinged door to swing when it gets power and sets the ninja's pose while the two touch.
 * start looks up the joint, the body and the lamp before it applies the shared power rule, because
 * that rule may call onPowerOn at once.
 */
#include "objects/HingeDoor.h"

#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "objects/PowerLamp.h"
#include "platform/Log.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
// Only the touched object's own tag is tested, but the Skull may sit on a parent, so a tagged body
// part still finds its ninja.
Skull* ninjaAtDoor(GameObject& body) {
  return body.compareTag(tags::Skull) ? body.getComponentInParent<Skull>() : nullptr;
}
}  // namespace

void HingeDoor::start() {
  ourHinge = gameObject().getComponent<HingeJoint2D>();
  ourRB = gameObject().getComponent<Rigidbody2D>();
  getEnergySprite();
  applyPowerStartRule();
}

void HingeDoor::getEnergySprite() {
  energySprite = powerlamp::findOn(gameObject(), "HingeDoor");
}

void HingeDoor::onPowerOn() {
  // Joint and body are handled separately: if one is missing, the other is still switched.
  if (HingeJoint2D* hinge = ourHinge.get()) hinge->setEnabled(true);
  if (Rigidbody2D* body = ourRB.get()) body->setBodyType(RigidbodyType2D::Dynamic);
}

void HingeDoor::onCollisionStay2D(const Collision2D& collision) {
  if (Skull* ninja = ninjaAtDoor(collision.gameObject())) ninja->setAnimState(pose::Stand);
}

void HingeDoor::onCollisionExit2D(const Collision2D& collision) {
  if (Skull* ninja = ninjaAtDoor(collision.gameObject())) ninja->setAnimState(pose::Flip);
}

void HingeDoor::reflect(TypeBuilder<HingeDoor>& t) {
  t.field("ourHinge", &HingeDoor::ourHinge).field("ourRB", &HingeDoor::ourRB);
  reflectSwitchable(t);
}

TARVOLO_COMPONENT(HingeDoor);

}  // namespace tarvolo
