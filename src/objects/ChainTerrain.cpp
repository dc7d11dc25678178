/*
 * Carries the ninja through the fence by changing its rigid body for the length of the stay.
 * Trigger enter stores the body's values in a RigidBodyStatsHolder and its velocity in
 * playerEnterVelocity, then slows it; fixedUpdate pushes it on while playerOnFence is set; trigger
 * exit restores the values and throws it. The sign of playerEnterVelocity.x picks the direction of
 * both the push and the throw, with 0 counting as right.
 */
#include "objects/ChainTerrain.h"

#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/RigidBodyStatsHolder.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/input/PlayInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kEntrySlowdown = 10;
constexpr float kFenceDrag = 2;
constexpr float kFenceAngularDrag = 4;
}  // namespace

// The climb is a force of every physics step while the touch is held (not of
// every frame, which would vary with the frame rate).
void ChainTerrain::fixedUpdate() {
  if (!playerOnFence || !playerObj || !playPointerHeld(*this)) return;
  applyForce(*playerObj, playerEnterVelocity.x >= 0 ? "RIGHT" : "LEFT");
}

void ChainTerrain::onTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().compareTag(tags::Skull)) return;
  Skull* ninja = other.gameObject().getComponentInParent<Skull>();
  // Going on here would store the already slowed velocity and the fence's own drag and zero
  // gravity as the values to give back.
  if (!ninja || (playerOnFence && playerScript.get() == ninja)) return;  // a second collider of the same ninja
  playerObj = &ninja->gameObject();
  playerScript = ninja;
  ninja->setInteracting(true);
  ninja->setAnimState(pose::Climb);
  // Must come before the drag and gravity are changed below, since it records what the exit
  // restores.
  getInitialObjValues(ninja->gameObject());
  if (Rigidbody2D* body = ninja->rigid2D.get()) {
    // Recorded before the slowdown: a ninja arriving at (8, 2) goes on at (0.8, 0.2), while the
    // recorded velocity stays (8, 2).
    playerEnterVelocity = body->velocity();
    body->setVelocity(body->velocity() / kEntrySlowdown);
    body->setDrag(kFenceDrag);
    body->setAngularDrag(kFenceAngularDrag);
    body->setGravityScale(0);
  }
  createClank(other.transform().position());
  playerOnFence = true;
}

void ChainTerrain::onTriggerExit2D(Collider2D& other) {
  if (other.gameObject().compareTag(tags::Skull)) {
    Skull* ninja = other.gameObject().getComponentInParent<Skull>();
    if (ninja && playerOnFence && playerScript.get() == ninja) {
      playerOnFence = false;
      // Gravity and drag are given back before the throw, so the ninja does not start it with the
      // fence's drag of 2 and no gravity.
      restoreInitialObjValues(ninja->gameObject());
      ninja->throughFromFence(playerEnterVelocity.x >= 0);
      ninja->setInteracting(false);
    }
  }
  createClank(other.transform().position());
}

void ChainTerrain::applyForce(GameObject& obj, const std::string& direction) {
  Rigidbody2D* body = obj.getComponent<Rigidbody2D>();
  if (!body) return;
  if (direction == "RIGHT") {
    body->addForce({kClimbForce, 0});
  } else if (direction == "LEFT") {
    body->addForce({-kClimbForce, 0});
  }
}

void ChainTerrain::getInitialObjValues(GameObject& obj) {
  Rigidbody2D* body = obj.getComponent<Rigidbody2D>();
  if (!body) return;
  auto* holder = obj.getComponent<RigidBodyStatsHolder>();
  // An existing holder is reused and overwritten, so the object does not gather several.
  if (!holder) holder = obj.addComponent<RigidBodyStatsHolder>();
  holder->remember(*body);
}

void ChainTerrain::restoreInitialObjValues(GameObject& obj) {
  Rigidbody2D* body = obj.getComponent<Rigidbody2D>();
  auto* holder = obj.getComponent<RigidBodyStatsHolder>();
  // Without a holder nothing was recorded, and the body is left as it is.
  if (!body || !holder) return;
  holder->restore(*body);
  engine().destroy(holder);
}

void ChainTerrain::createClank(Vec2 at) {
  if (GameObject* effect = metalClank.get()) engine().instantiate(*effect, at, 0);
}

void ChainTerrain::reflect(TypeBuilder<ChainTerrain>& t) {
  t.field("metalClank", &ChainTerrain::metalClank)
      .field("playerObj", &ChainTerrain::playerObj)
      .field("playerScript", &ChainTerrain::playerScript)
      .field("playerOnFence", &ChainTerrain::playerOnFence)
      .field("playerEnterVelocity", &ChainTerrain::playerEnterVelocity);
}

TARVOLO_COMPONENT(ChainTerrain);

}  // namespace tarvolo
