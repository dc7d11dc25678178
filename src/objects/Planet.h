#pragma once
// Planets and black holes. A planet piece is two objects: the parent carries
// the outer trigger area (AddColliderToList) and the planet below it carries
// its own body, the pull (PlanetScript) and the surface (MakeChildOfParentPlanet).
//
// The pull acts on every body in attractableBodies: towards the centre, as
// strong as the planet's mass there and falling to 0 at maxDistance. The
// ninja is enlisted while it is inside the outer area, where its own gravity
// is off. On the surface the ninja stands, turns with the planet, and jumps
// off when the player lets go of the screen.
#include <vector>

#include "ninja/NinjaContactReaction.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class CircleCollider2D;
class ParticleEmitter;
class Rigidbody2D;
class Skull;

class PlanetScript : public Component {
 public:
  float maxDistance = 0;
  float startingMass = 0;
  Vec2 initialVelocity{};
  Ref<Rigidbody2D> ourRigid2D;
  Ref<ParticleEmitter> radiusParticles;
  Ref<ParticleEmitter> blackHoleParticles;
  Ref<CircleCollider2D> parentTriggerCollider;
  std::vector<Ref<Rigidbody2D>> attractableBodies;

  void start() override;
  void fixedUpdate() override;

  // The pull on a body at `bodyPosition` from a planet at `planetPosition`.
  // Zero at the centre and from maxDistance on.
  static Vec2 pullForce(Vec2 planetPosition, Vec2 bodyPosition, float maxDistance, float planetMass);
  void addBody(Rigidbody2D& body);
  void removeBody(const Rigidbody2D& body);
  bool pulls(const Rigidbody2D& body) const;

  static void reflect(TypeBuilder<PlanetScript>& t);
};

// The outer area: enlists the ninja in the pull of the planet below it while
// the ninja is inside, with its own gravity off; leaving gives it gravity 1.
class AddColliderToList : public Component {
 public:
  Ref<Rigidbody2D> ourPlayerObj;

  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerStay2D(Collider2D& other) override;
  void onTriggerExit2D(Collider2D& other) override;

  static void reflect(TypeBuilder<AddColliderToList>& t);

 private:
  PlanetScript* planet() const;
};

// The planet's surface: a live ninja that lands flips, is held and turns with
// the planet, and jumps off at the next release of the touch; an enemy that
// lands is frozen in place and carried round.
class MakeChildOfParentPlanet : public Component, public NinjaContactReaction {
 public:
  static constexpr float kJumpPower = 8.25f;

  Ref<GameObject> playerObject;
  Ref<GameObject> lastPlayerCollided;
  Vec2 playerEnterVelocity{};  // kept for the level data; not used
  bool jumpRight = false;      // kept for the level data; not used
  bool disableParenting = false;

  void update() override;
  void onNinjaContact(Skull& ninja, const ContactPoint2D& contact) override;
  void onCollisionEnter2D(const Collision2D& collision) override;
  void onCollisionExit2D(const Collision2D& collision) override;
  // Shows the ninja's up arrow. No piece of the game calls it.
  void SetArrowDirection(Skull& ninja);
  // The ninja standing here now, if any.
  Skull* standing() const;

  static void reflect(TypeBuilder<MakeChildOfParentPlanet>& t);

 private:
  void carry(GameObject& body);
  void drop(GameObject& body);
};

}  // namespace tarvolo
