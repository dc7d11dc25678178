/*
 * Runs an on and off cycle in update() and, beside it, a routine that steps the beam's sprites. In
 * the on phase shootRayCast() stores the beam's reach in ourHitPos, and drawLazer() then turns it
 * into the line, the tip effect and the killing box, so the test has to come before the drawing.
 * countDownActiveTime() flips active as its two timers run out. The beam shows when active and
 * poweredOn both hold.
 */
#include "objects/TimedLazerNew.h"

#include <cmath>

#include "level/Tags.h"
#include "objects/LazerBeam.h"
#include "objects/PowerLamp.h"
#include "objects/PushPad.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/Colliders.h"
#include "platform/render/LineRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
// About 13 sprite frames a second.
constexpr float kTimedFrameTime = 0.075f;
// The killing box is this much narrower than the drawn beam (whose frames
// are mostly glow).
constexpr float kTimedColliderMargin = 2;
// 180 divided by pi: atan2 gives radians, while rotations are set in degrees.
constexpr float kTimedRadToDeg = 57.29578f;
}  // namespace

Vec2 TimedLazerNew::from() const { return lazerbeam::startOf(startingPoint, startingPosition); }

void TimedLazerNew::start() {
  const lazerbeam::Beam beam{startingPoint, lazer, lazerCollider};
  startingPosition = lazerbeam::setUp(*this, "TimedLazerNew", beam, lazerWidth, kTimedColliderMargin);
  if (!maxEndPoint) log::warn("TimedLazerNew '{}': no maxEndPoint; the beam reaches nowhere", gameObject().name());
  // The negated test also catches NaN, which a plain <= 0 would let through.
  if (!(setTimeActive > 0)) log::warn("TimedLazerNew '{}': setTimeActive is {}; the beam never comes on", gameObject().name(), setTimeActive);
  // Set before the tip effect is spawned there. Without an end point shootRayCast() leaves this
  // value as it is.
  ourHitPos = maxEndPoint ? maxEndPoint->transform().position() : startingPosition;
  getEnergySprite();
  spawnedLazerParticleFx = lazerbeam::spawnTipEffect(*this, lazerParticleFx, ourHitPos);
  // The timers are working copies: a later change to setTimeActive or setTimeDown takes hold when
  // the cycle reloads them.
  timeActive = setTimeActive;
  timeDown = setTimeDown;
  if (BoxCollider2D* box = lazerCollider.get()) lazerColliderObjStartPos = box->transform().position();
  // The beam stays hidden until its on phase draws it where it reaches.
  setLazer(false);
  applyPowerStartRule();
  animation_ = startRoutine(animateLaser());
}

void TimedLazerNew::getEnergySprite() { energySprite = powerlamp::findOn(gameObject(), "TimedLazerNew"); }

void TimedLazerNew::setLazer(bool enabled) {
  lazerbeam::show({startingPoint, lazer, lazerCollider}, enabled);
  // setLazer() runs on nearly every powered frame, so the effect is switched just when its state
  // differs.
  if (GameObject* fx = spawnedLazerParticleFx.get(); fx && fx->activeSelf() != enabled) fx->setActive(enabled);
}

void TimedLazerNew::onPowerOn() {
  // Power back on shows the beam only in its on phase: in the off phase it
  // stays dark (and harmless) until the next on phase draws it.
  setLazer(active);
  currentAnimIndex = 0;
  // A second loop beside the old one would advance the shared currentAnimIndex twice per interval.
  if (animation_.running()) stopRoutine(animation_);
  if (gameObject().activeInHierarchy()) animation_ = startRoutine(animateLaser());
}

// The drawing uses the phase decided by the previous update, so the beam appears one frame after
// active turns true. When the on time has run out, the countdown hides it again within the same
// update.
void TimedLazerNew::update() {
  if (active) {
    if (!poweredOn) return;  // frozen in its cycle
    shootRayCast();
    drawLazer();
    setLazer(true);
  }
  if (poweredOn) countDownActiveTime();
}

void TimedLazerNew::countDownActiveTime() {
  const float dt = time().deltaTime();
  // With setTimeActive at 1 and frames of 0.4 s, three calls stay in the on phase (1, 0.6, 0.2)
  // and the fourth starts the off phase. The overshoot of 0.2 is not carried over.
  if (timeActive > 0) {
    active = true;
    timeActive -= dt;
    return;
  }
  active = false;
  timeDown -= dt;
  setLazer(false);
  // Even a setTimeDown of 0 passes through the off branch once per cycle before the timers are
  // reloaded.
  if (timeDown < 0) {
    timeActive = setTimeActive;
    timeDown = setTimeDown;
  }
}

void TimedLazerNew::shootRayCast() {
  const GameObject* end = maxEndPoint.get();
  if (!end) return;
  const RaycastHit2D hit = lazerbeam::lineTest(*this, from(), end->transform().position(), false);
  if (!hit) {
    ourHitPos = end->transform().position();
    return;
  }
  if (!hit.gameObject()->compareTag(tags::OutOfMap)) ourHitPos = hit.point;
  // Within update() both flags already hold here; the test matters when shootRayCast is called as
  // a registered op.
  lazerbeam::touch(hit, *this, poweredOn && active);
}

void TimedLazerNew::drawLazer() {
  const Vec2 a = from();
  if (LineRenderer* line = lazer.get()) {
    line->setPosition(0, a);
    line->setPosition(1, ourHitPos);
  }
  if (GameObject* fx = spawnedLazerParticleFx.get()) fx->transform().setPosition(ourHitPos);
  const float length = Vec2::distance(a, ourHitPos);
  BoxCollider2D* box = lazerCollider.get();
  if (!box) return;
  // At the default width of 2.25 the margin leaves a box 0.25 wide.
  lazerbeam::fitCollider(*box, lazerWidth - kTimedColliderMargin, length);
  // The box runs along its object's up: that object stands on the start
  // point, turned towards where the beam ends.
  const Vec2 along = ourHitPos - a;
  // atan2 measures from the x axis but the box extends along its up, hence the 90 degrees: a beam
  // to the right gives 0 - 90 = -90, one straight up gives 0. A beam of almost no length has no
  // usable direction, so the emitter's own rotation stands in.
  const float heading = length > 1e-4f ? std::atan2(along.y, along.x) * kTimedRadToDeg - 90 : transform().rotation();
  box->transform().setPositionAndRotation(a, heading);
}

Routine TimedLazerNew::animateLaser() {
  for (;;) {
    lazerbeam::nextFrame(lazer, lazerSpritesForAnim, currentAnimIndex);
    co_await wait(kTimedFrameTime);
  }
}

// timeActive and timeDown are not registered; start() fills them from the two settings.
void TimedLazerNew::reflect(TypeBuilder<TimedLazerNew>& t) {
  t.field("startingPoint", &TimedLazerNew::startingPoint)
      .field("maxEndPoint", &TimedLazerNew::maxEndPoint)
      .field("hasCollided", &TimedLazerNew::hasCollided)
      .field("lazer", &TimedLazerNew::lazer)
      .field("lazerParticleFx", &TimedLazerNew::lazerParticleFx)
      .field("lazerCollider", &TimedLazerNew::lazerCollider)
      .field("lazerSpritesForAnim", &TimedLazerNew::lazerSpritesForAnim)
      .field("currentAnimIndex", &TimedLazerNew::currentAnimIndex)
      .field("lazerWidth", &TimedLazerNew::lazerWidth)
      .field("setTimeActive", &TimedLazerNew::setTimeActive)
      .field("setTimeDown", &TimedLazerNew::setTimeDown)
      .field("active", &TimedLazerNew::active)
      .op("setLazer", &TimedLazerNew::setLazer)
      .op("shootRayCast", &TimedLazerNew::shootRayCast)
      .op("drawLazer", &TimedLazerNew::drawLazer)
      .op("countDownActiveTime", &TimedLazerNew::countDownActiveTime);
  reflectSwitchable(t);
}

TARVOLO_COMPONENT(TimedLazerNew);

}  // namespace tarvolo
