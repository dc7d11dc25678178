/*
 * Drives a beam whose tip travels out from the emitter until the beam meets something or grows too
 * long, then jumps back and sets out again. update moves the tip and reshapes the line, the glow
 * and the killing box every frame, while the shootRay routine tests the line at a slower pace. The
 * two meet in hasCollided: either can set it, and update answers it by returning the tip. A
 * separate routine cycles the beam's sprites.
 */
#include "objects/MovingLazer.h"

#include "objects/LazerBeam.h"
#include "objects/PowerLamp.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/Colliders.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kMovingTipStep = 0.01f;
constexpr float kMovingFrameTime = 0.1f;
constexpr float kMovingRayInterval = 0.1f;
// The killing box is this much narrower than the drawn beam.
constexpr float kMovingColliderMargin = 0.5f;
}  // namespace

void MovingLazer::start() {
  const lazerbeam::Beam beam{startingPoint, lazer, lazerCollider};
  startingPosition = lazerbeam::setUp(*this, "MovingLazer", beam, lazerWidth, kMovingColliderMargin);
  if (!movingEndPoint) log::warn("MovingLazer '{}': no movingEndPoint; the beam does not travel", gameObject().name());
  // The lamp has to be found before the start rule runs, since that rule colours or hides it.
  getEnergySprite();
  applyPowerStartRule();
  startRoutine(animateLaser());
  // The glow begins at the recorded start; update then keeps it on the tip, so the spawned copy is
  // stored.
  spawnedLazerParticleFx = lazerbeam::spawnTipEffect(*this, lazerParticleFx, startingPosition);
  startRoutine(shootRay());
}

void MovingLazer::getEnergySprite() { energySprite = powerlamp::findOn(gameObject(), "MovingLazer"); }

void MovingLazer::setLazer(bool enabled) { lazerbeam::show({startingPoint, lazer, lazerCollider}, enabled); }

void MovingLazer::update() {
  // The step is per frame, not per second; a paused game (or a hit-stop)
  // holds the tip, since the line test that stops it at walls waits too.
  if (time().timeScale() <= 0) return;
  GameObject* tip = movingEndPoint.get();
  if (!tip) return;
  const Vec2 from = lazerbeam::startOf(startingPoint, startingPosition);
  // The return takes a frame of its own: only the tip moves, and the line and box keep their last
  // shape until the next frame draws them from the start again.
  if (hasCollided) {
    tip->transform().setPosition(from);
    hasCollided = false;
    return;
  }
  // A lazerSpeed of 5 moves the tip 0.05 units a frame, about 3 units a second at 60 frames.
  tip->transform().translate(transform().up() * (kMovingTipStep * lazerSpeed));
  const Vec2 to = tip->transform().position();
  if (LineRenderer* line = lazer.get()) {
    line->setPosition(0, from);
    line->setPosition(1, to);
  }
  if (GameObject* fx = spawnedLazerParticleFx.get()) fx->transform().setPosition(to);
  const float length = Vec2::distance(from, to);
  // The box is refitted each frame because the length changes with the tip. A lazerWidth of 1.5
  // gives a box 1.0 wide.
  if (BoxCollider2D* box = lazerCollider.get()) lazerbeam::fitCollider(*box, lazerWidth - kMovingColliderMargin, length);
  // Checked after drawing, so the beam can show up to one step more than maxLineLength before the
  // tip goes back.
  if (length > maxLineLength) hasCollided = true;
}

void MovingLazer::shootRayCast() {
  const GameObject* tip = movingEndPoint.get();
  if (!tip) return;
  const Vec2 from = lazerbeam::startOf(startingPoint, startingPosition);
  // The test ends at the tip, not at maxLineLength, so an object further out is not affected until
  // the beam has grown to it.
  const RaycastHit2D hit = lazerbeam::lineTest(*this, from, tip->transform().position(), true);
  if (!hit) {
    hasCollided = false;
    return;
  }
  // poweredOn only decides whether a LaserTarget is told; an unpowered beam still presses buttons
  // and pushes the ninja.
  lazerbeam::touch(hit, *this, poweredOn);
  // Beams pass each other (the line test looks past them); anything else
  // sends this one back to the emitter.
  hasCollided = true;
}

Routine MovingLazer::animateLaser() {
  for (;;) {
    lazerbeam::nextFrame(lazer, lazerSpritesForAnim, currentAnimIndex);
    co_await wait(kMovingFrameTime);
  }
}

Routine MovingLazer::shootRay() {
  for (;;) {
    // Waiting first gives the tip time to leave the start before the first test. At 60 frames a
    // second the tip takes about 6 steps between tests, so it can sink that far into a wall before
    // it turns back.
    co_await wait(kMovingRayInterval);
    shootRayCast();
  }
}

void MovingLazer::reflect(TypeBuilder<MovingLazer>& t) {
  t.field("startingPoint", &MovingLazer::startingPoint)
      .field("movingEndPoint", &MovingLazer::movingEndPoint)
      .field("lazer", &MovingLazer::lazer)
      .field("lazerCollider", &MovingLazer::lazerCollider)
      .field("lazerSpritesForAnim", &MovingLazer::lazerSpritesForAnim)
      .field("lazerParticleFx", &MovingLazer::lazerParticleFx)
      .field("currentAnimIndex", &MovingLazer::currentAnimIndex)
      .field("lazerWidth", &MovingLazer::lazerWidth)
      .field("lazerSpeed", &MovingLazer::lazerSpeed)
      .field("maxLineLength", &MovingLazer::maxLineLength)
      .field("hasCollided", &MovingLazer::hasCollided)
      .op("setLazer", &MovingLazer::setLazer)
      .op("shootRayCast", &MovingLazer::shootRayCast);
  reflectSwitchable(t);
}

TARVOLO_COMPONENT(MovingLazer);

}  // namespace tarvolo
