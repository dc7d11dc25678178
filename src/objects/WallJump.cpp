#include "objects/WallJump.h"

#include "level/Tags.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/input/PlayInput.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
Skull* livingNinjaOf(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  if (!other.compareTag(tags::Skull)) return nullptr;
  Skull* ninja = other.getComponentInParent<Skull>();
  return ninja && ninja->isAlive ? ninja : nullptr;
}

void moveDustTo(Skull& ninja, const Ref<GameObject>& point) {
  ParticleEmitter* dust = ninja.slidingDust.get();
  if (dust && point) dust->transform().setPosition(point->transform().position());
}
}  // namespace

// The ninja's bounce off the wall has already carried it clear by the time
// the contact is reported, and would end the contact at the next step: it
// clings instead, put back against the wall, keeping only its slide along
// the wall and a press into it too slow to bounce.
void WallJump::cling(Skull& ninja, Rigidbody2D& body, const Collision2D& collision) {
  if (collision.contactCount() == 0) return;
  const ContactPoint2D contact = collision.contact(0);
  const Vec2 intoWall = contact.normal;  // from the ninja towards the wall
  if (contact.separation > 0) ninja.transform().translate(intoWall * contact.separation);
  const Vec2 v = body.velocity();
  const Vec2 along = v - intoWall * Vec2::dot(v, intoWall);
  body.setVelocity(along + intoWall * kPressIntoWall);
}

void WallJump::onCollisionEnter2D(const Collision2D& collision) {
  Skull* ninja = livingNinjaOf(collision);
  if (!ninja) return;
  Rigidbody2D* body = ninja->rigid2D.get();
  ourPlayerRb = body;
  if (body) body->setConstraints(RigidbodyConstraints2D::rotationOnly());
  playerObj = &ninja->gameObject();
  ourPlayerScript = ninja;
  ninja->setInteracting(true);
  if (body) {
    cling(*ninja, *body, collision);
    body->setGravityScale(kSlideGravityScale);
    body->setDrag(kSlideDrag);
    body->setAngularDrag(kSlideAngularDrag);
  }
  playerOnWall = true;
  // One pose for both sides: the sprite is mirrored for a wall on the left.
  ninja->setAnimState(pose::WallRight);
  if (rightWall) {
    ninja->setArrowDirection(arrowDirection::left);
    moveDustTo(*ninja, ninja->rightHandSliding);
  } else {
    ninja->setArrowDirection(arrowDirection::right);
    ninja->manuallyFlipSprite();
    moveDustTo(*ninja, ninja->leftHandSliding);
  }
}

void WallJump::update() {
  if (!playerOnWall || !playPointerReleased(*this)) return;
  Skull* ninja = ourPlayerScript.get();
  if (!ninja || !ninja->isAlive) return;
  if (Rigidbody2D* body = ourPlayerRb.get()) body->setConstraints(RigidbodyConstraints2D::none());
  ninja->throughFromRope(!rightWall, false);
}

void WallJump::onCollisionExit2D(const Collision2D& collision) {
  Skull* ninja = livingNinjaOf(collision);
  if (!ninja) return;
  Rigidbody2D* body = ninja->rigid2D.get();
  if (body) body->setConstraints(RigidbodyConstraints2D::rotationOnly());
  playerOnWall = false;
  if (body) {
    body->setGravityScale(kFlightGravityScale);
    body->setAngularDrag(kFlightAngularDrag);
    body->setDrag(kFlightDrag);
  }
  ninja->resetAllArrows();
  ninja->setInteracting(false);
}

void WallJump::reflect(TypeBuilder<WallJump>& t) {
  t.field("playerOnWall", &WallJump::playerOnWall)
      .field("ourPlayerScript", &WallJump::ourPlayerScript)
      .field("ourPlayerRb", &WallJump::ourPlayerRb)
      .field("rightWall", &WallJump::rightWall)
      .field("playerObj", &WallJump::playerObj);
}

TARVOLO_COMPONENT(WallJump);

}  // namespace tarvolo
