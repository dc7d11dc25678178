/*
 * Pulls listed bodies towards a planet and lets the ninja and enemies ride its surface. The outer
 * trigger area adds the ninja's body to attractableBodies on entry and removes it on exit, and the
 * planet's fixed step applies a force to the bodies in that list. The surface works separately,
 * through parenting: a landed body becomes a child of the planet and so turns with it. A release
 * of the play pointer unparents the ninja and launches it, and the end of the contact then clears
 * the standing state.
 */
#include "objects/Planet.h"

#include <algorithm>
#include <cmath>

#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/input/PlayInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

// ------------------------------------------------------------------ pull

void PlanetScript::start() {
  if (!ourRigid2D) ourRigid2D = gameObject().getComponent<Rigidbody2D>();
  // With its own gravity and drag at 0, the planet keeps its initial velocity until some force or
  // contact changes it. The mass set here is also the strength of the pull, since fixedUpdate()
  // reads it back from the body.
  if (Rigidbody2D* own = ourRigid2D.get()) {
    own->setGravityScale(0);
    own->setDrag(0);
    own->setAngularDrag(0);
    own->setMass(startingMass);
    own->setVelocity(initialVelocity);
    // The planet is on its own list, so pulls() is true for its own body; fixedUpdate() skips that
    // entry.
    addBody(*own);
  } else {
    log::warn("PlanetScript '{}': no ourRigid2D; the planet pulls nothing", gameObject().name());
  }
  if (maxDistance <= 0) log::warn("PlanetScript '{}': maxDistance {} is not above 0; the planet pulls nothing", gameObject().name(), maxDistance);
  if (ParticleEmitter* p = radiusParticles.get()) p->shapeRadius = maxDistance;
  if (ParticleEmitter* p = blackHoleParticles.get()) p->shapeRadius = maxDistance;
  // The trigger gets the same radius as the pull, so the area that enlists the ninja follows
  // maxDistance and needs no separate setting.
  if (CircleCollider2D* area = parentTriggerCollider.get()) area->setRadius(maxDistance);
}

Vec2 PlanetScript::pullForce(Vec2 planetPosition, Vec2 bodyPosition, float maxDistance, float planetMass) {
  // Written as a negated test so that NaN is refused along with 0 and negative values, which would
  // spoil the division and the roots below.
  if (!(maxDistance > 0)) return {};
  const Vec2 d = planetPosition - bodyPosition;
  const float length = d.length();
  if (length <= 0) return {};  // at the centre there is no direction to pull in
  // Capping the distance keeps the falloff from going negative, which would push distant bodies
  // away instead of leaving them alone.
  const float r = std::min(length, maxDistance);
  const float falloff = 1 - std::sqrt(r) / std::sqrt(maxDistance);
  // Dividing by length turns d into a direction. With maxDistance 16, mass 10 and a body 4 units
  // away, the falloff is 1 - 2/4 = 0.5 and the force is 5 towards the centre; at 16 units it is 0.
  return d * (falloff * planetMass / length);
}

void PlanetScript::fixedUpdate() {
  Rigidbody2D* own = ourRigid2D.get();
  if (!own) return;
  // Must run before the loop below, which uses each reference without a null check.
  std::erase_if(attractableBodies, [](const Ref<Rigidbody2D>& b) { return !b; });  // destroyed meanwhile
  const Vec2 centre = own->position();
  const float planetMass = own->mass();
  for (const Ref<Rigidbody2D>& ref : attractableBodies) {
    Rigidbody2D* body = ref.get();
    if (body == own) continue;
    const Vec2 force = pullForce(centre, body->position(), maxDistance, planetMass);
    if (force.x != 0 || force.y != 0) body->addForce(force);
  }
}

void PlanetScript::addBody(Rigidbody2D& body) {
  // A body listed twice would be pulled twice as hard, so a repeated entry is ignored. This also
  // covers a ninja that touches the area with more than one collider.
  if (!pulls(body)) attractableBodies.emplace_back(&body);
}

void PlanetScript::removeBody(const Rigidbody2D& body) {
  std::erase_if(attractableBodies, [&body](const Ref<Rigidbody2D>& b) { return b.get() == &body; });
}

bool PlanetScript::pulls(const Rigidbody2D& body) const {
  return std::any_of(attractableBodies.begin(), attractableBodies.end(), [&body](const Ref<Rigidbody2D>& b) { return b.get() == &body; });
}

void PlanetScript::reflect(TypeBuilder<PlanetScript>& t) {
  t.field("maxDistance", &PlanetScript::maxDistance)
      .field("startingMass", &PlanetScript::startingMass)
      .field("initialVelocity", &PlanetScript::initialVelocity)
      .field("ourRigid2D", &PlanetScript::ourRigid2D)
      .field("radiusParticles", &PlanetScript::radiusParticles)
      .field("blackHoleParticles", &PlanetScript::blackHoleParticles)
      .field("parentTriggerCollider", &PlanetScript::parentTriggerCollider)
      .field("attractableBodies", &PlanetScript::attractableBodies);
}

// ------------------------------------------------------------------ outer area

PlanetScript* AddColliderToList::planet() const { return gameObject().getComponentInChildren<PlanetScript>(); }

void AddColliderToList::onTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().compareTag(tags::Skull)) return;
  Rigidbody2D* body = other.attachedRigidbody();
  if (!body) return;
  if (PlanetScript* p = planet()) p->addBody(*body);
  // Remembered even when no planet is found below; onTriggerStay2D() uses it to tell which body to
  // keep weightless.
  ourPlayerObj = body;
}

void AddColliderToList::onTriggerStay2D(Collider2D& other) {
  Rigidbody2D* body = ourPlayerObj.get();
  // Set again on every stay callback rather than once on entry, so gravity that something else
  // gives the ninja inside the area does not last.
  if (body && other.attachedRigidbody() == body) body->setGravityScale(0);
}

void AddColliderToList::onTriggerExit2D(Collider2D& other) {
  if (!other.gameObject().compareTag(tags::Skull)) return;
  Rigidbody2D* body = other.attachedRigidbody();
  if (!body) return;
  if (PlanetScript* p = planet()) p->removeBody(*body);
  // Whatever it had before (water, a gravity zone), the ninja leaves with
  // plain gravity.
  body->setGravityScale(1);
  if (ourPlayerObj.get() == body) ourPlayerObj.reset();
}

void AddColliderToList::reflect(TypeBuilder<AddColliderToList>& t) { t.field("ourPlayerObj", &AddColliderToList::ourPlayerObj); }

// ------------------------------------------------------------------ surface

void MakeChildOfParentPlanet::update() {
  Skull* ninja = standing();
  if (!ninja || !playPointerReleased(*this)) return;
  // Off the planet first, so its turning no longer carries the jump.
  drop(ninja->gameObject());
  // The jump is given the planet's centre. playerObject stays set here; onCollisionExit2D() clears
  // it once the ninja has left the surface.
  ninja->jumpFromPlanet(transform().position(), kJumpPower);
}

void MakeChildOfParentPlanet::onNinjaContact(Skull& ninja, const ContactPoint2D&) {
  // A dead ninja is neither recorded nor parented, so it cannot jump off later.
  if (!ninja.isAlive) return;
  playerObject = &ninja.gameObject();
  lastPlayerCollided = &ninja.gameObject();
  ninja.isInteracting = true;
  ninja.setAnimState(pose::Flip);
  carry(ninja.gameObject());
}

void MakeChildOfParentPlanet::onCollisionEnter2D(const Collision2D& collision) {
  // The ninja is left out here because it arrives through onNinjaContact().
  if (!collision.gameObject().compareTag(tags::Enemy)) return;
  Rigidbody2D* body = collision.rigidbody();
  if (!body) return;
  carry(body->gameObject());
  // The constraints are changed on a copy and written back, so a rotation freeze the enemy already
  // had is kept. With its position frozen, the enemy is moved by its parent and not by forces.
  RigidbodyConstraints2D c = body->constraints();
  c.freezePositionX = c.freezePositionY = true;
  body->setConstraints(c);
}

void MakeChildOfParentPlanet::onCollisionExit2D(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  if (other.compareTag(tags::Skull)) {
    Skull* ninja = other.getComponentInParent<Skull>();
    if (!ninja) return;
    // Arrows and the interacting flag are reset only for the ninja recorded as standing here. One
    // that touched the planet while dead was never recorded, so its state is left alone.
    if (playerObject.get() == &ninja->gameObject()) {
      ninja->resetAllArrows();
      ninja->isInteracting = false;
    }
    playerObject.reset();
    drop(ninja->gameObject());
    return;
  }
  // A laser beam that stops touching the planet is not a passenger, so nothing is unparented for
  // it.
  if (other.compareTag(tags::Lazer) || disableParenting) return;
  if (Rigidbody2D* body = collision.rigidbody()) drop(body->gameObject());
}

void MakeChildOfParentPlanet::SetArrowDirection(Skull& ninja) { ninja.setArrowDirection(arrowDirection::up); }

Skull* MakeChildOfParentPlanet::standing() const {
  GameObject* o = playerObject.get();
  // Null both when nobody stands here and when the recorded object no longer exists.
  return o ? o->getComponent<Skull>() : nullptr;
}

void MakeChildOfParentPlanet::carry(GameObject& body) { body.transform().setParent(&transform(), true); }

// Only what this planet carries leaves its parent.
void MakeChildOfParentPlanet::drop(GameObject& body) {
  if (body.transform().parent() == &transform()) body.transform().setParent(nullptr, true);
}

void MakeChildOfParentPlanet::reflect(TypeBuilder<MakeChildOfParentPlanet>& t) {
  t.field("playerObject", &MakeChildOfParentPlanet::playerObject)
      .field("lastPlayerCollided", &MakeChildOfParentPlanet::lastPlayerCollided)
      .field("playerEnterVelocity", &MakeChildOfParentPlanet::playerEnterVelocity)
      .field("jumpRight", &MakeChildOfParentPlanet::jumpRight)
      .field("disableParenting", &MakeChildOfParentPlanet::disableParenting);
}

TARVOLO_COMPONENT(PlanetScript);
TARVOLO_COMPONENT(AddColliderToList);
TARVOLO_COMPONENT(MakeChildOfParentPlanet);

}  // namespace tarvolo
