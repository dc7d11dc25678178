// Abilities of the worn ninja in play: the taps in flight (double jump,
// cyber dash, slow fall), the ground slam, the on-fire combo, the ring
// finder and the trail of the last shot. Each acts only with its ability
// flag on (GiveNinjaCostume).
#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/RingAreas.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/TimeScaleOwner.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteTrail.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
// From the fourth trick of a ninja on, it is on fire.
constexpr int kTricksBeforeFire = 3;
constexpr Vec2 kSlamOffset{1.2f, 0.1f};

constexpr float kJumpImpulse = 6;
constexpr float kJumpVfxDrop = 1;
// The cyber dash: the ninja hangs, time slows a moment after the tap, and
// the second tap flings it toward the finger.
constexpr float kDashPower = 5;
constexpr float kSloMoDelay = 0.11f;
constexpr float kSloMoScale = 0.5f;
constexpr float kSloMoSeconds = 3;
constexpr float kGravityBackDelay = 0.4f;
constexpr float kSlowFallGravity = 0.3f;
// The last shot's trail: one dot every 0.1 s of game time, large first.
constexpr float kDotInterval = 0.1f;
constexpr float kDotScaleSteps = 30;
constexpr float kSmallestDotScale = 0.05f;

bool flag(const GiveNinjaCostume* a, bool GiveNinjaCostume::*f) { return a && a->*f; }
}  // namespace

// ------------------------------------------------------------------ combo and slam

void Skull::addAndCheckComboCount() {
  if (!flag(abilitiesCheck.get(), &GiveNinjaCostume::comboMagic)) return;
  ++comboCount;
  if (comboCount <= kTricksBeforeFire) return;
  if (SoundManager* s = soundManager.get()) s->onFireStart();
  onFire = true;
  if (comboOnFireParticleFx) comboOnFireParticleFx->setActive(true);
}

// Two blasts, one on each side of the ninja.
void Skull::createGroundSlam() {
  if (!abilitiesCheck || !(abilitiesCheck->groundSlam || abilitiesCheck->greaterGroundSlam)) return;
  if (SoundManager* s = soundManager.get()) s->groundSlam();
  shake(0.05f, 0.5f);
  if (!groundSlamExplosion) return;
  const Vec2 at = transform().position();
  engine().instantiate(*groundSlamExplosion, at + Vec2{-kSlamOffset.x, kSlamOffset.y}, 0);
  engine().instantiate(*groundSlamExplosion, at + kSlamOffset, 0);
}

// ------------------------------------------------------------------ taps in flight

// A new press of the player's pointer while the ninja flies.
void Skull::useFlightAbilities() {
  const GiveNinjaCostume* a = abilitiesCheck.get();
  if (!a) return;
  if (a->doubleJump || a->tripleJump) doubleJump();
  if (a->cyberDash && !isInteracting) cyberDashTap();
}

void Skull::doubleJump() {
  if (isInteracting || doubleJumpCount <= 0) return;
  setAnimState(pose::JumpHigh);
  if (Rigidbody2D* rb = rigid2D.get()) {
    // The horizontal speed of a moment ago: a jump does not stop a ninja
    // that just bounced off something.
    rb->setVelocity({velocityCache.x, 0});
    rb->addImpulse({0, kJumpImpulse});
  }
  --doubleJumpCount;
  if (SoundManager* s = soundManager.get()) s->jumpHigh();
  if (extraJumpVfxHolder) engine().instantiate(*extraJumpVfxHolder, transform().position() - Vec2{0, kJumpVfxDrop}, 0);
}

void Skull::cyberDashTap() {
  switch (cyberClickCount) {
    case 0: {  // hang in the air, time slows
      if (Rigidbody2D* rb = rigid2D.get()) {
        rb->setGravityScale(0);
        rb->setVelocity({0, 0});
      }
      cyberSloMo_ = startRoutine(cyberDashSloMo());
      cyberClickCount = 1;
      // The black hole lies flat in the picture plane: a 2D copy needs no turn.
      if (cyberDashBlackHole) engine().instantiate(*cyberDashBlackHole, transform().position(), 0);
      if (SoundManager* s = soundManager.get()) s->cyberDashBHole();
      setTrailPresets(cyberDashSpriteTrail);
      break;
    }
    case 1:  // dash toward the finger
      cyberShot(engine().screenToWorld(input().pointerPosition()), kDashPower);
      cyberClickCount = 2;
      break;
    case 2:
      if (!flag(abilitiesCheck.get(), &GiveNinjaCostume::slowFall)) break;
      cyberClickCount = 3;
      activateSlowFall();
      break;
    default:
      break;
  }
}

void Skull::setTrailPresets(const std::string& preset) {
  if (preset.empty()) return;
  for (const Ref<GameObject>& o : objectsThatUseTrail) {
    if (!o) continue;
    if (auto* trail = o->getComponent<SpriteTrail>()) trail->setPreset(preset);
  }
}

void Skull::cyberShot(Vec2 mousePosition, float barrelPower) {
  const Vec2 toFinger = mousePosition - transform().position();
  // A tap on the ninja itself has no direction: it dashes straight up.
  const Vec2 dir = toFinger.length() > 1e-4f ? toFinger.normalized() : Vec2{0, 1};
  if (Rigidbody2D* rb = rigid2D.get()) rb->addImpulse(dir * barrelPower);
  isInteracting = false;
  if (Animator* anim = ourSpriteAnim.get()) anim->setEnabled(true);
  setAnimState(pose::JumpHigh);
  startRoutine(cyberDashExpiration());
}

Routine Skull::cyberDashSloMo() {
  if (GameController* gc = gameController.get(); gc && gc->GameOver()) co_return;
  co_await wait(kSloMoDelay);
  engine().timeScaleOwner().request(TimeRequest::Dash, kSloMoScale);
  holdsDashTime_ = true;
  co_await wait(kSloMoSeconds);
  endDashSlowMotion();
}

Routine Skull::cyberDashExpiration() {
  stopRoutine(cyberSloMo_);
  endDashSlowMotion();
  co_await wait(kGravityBackDelay);
  // A slow fall begun meanwhile keeps its own gravity.
  if (Rigidbody2D* rb = rigid2D.get(); rb && cyberClickCount < 3) rb->setGravityScale(1);
}

// Ends this ninja's slow motion if it is still in force. A hit-stop, the
// victory's slow motion or the pause may already have ended it (ending one
// request ends the others): then nothing is ended a second time.
void Skull::endDashSlowMotion() {
  if (!holdsDashTime_) return;
  holdsDashTime_ = false;
  TimeScaleOwner& owner = engine().timeScaleOwner();
  if (owner.holds(TimeRequest::Dash)) owner.end(TimeRequest::Dash);
}

void Skull::activateSlowFall() {
  if (SoundManager* s = soundManager.get()) s->gravUpSfx();
  if (Rigidbody2D* rb = rigid2D.get()) rb->setGravityScale(kSlowFallGravity);
  gravUpParticlesToggle(true);
}

void Skull::resetFlightAbilities() {
  stopRoutine(cyberSloMo_);
  endDashSlowMotion();
  if (cyberClickCount >= 3) gravUpParticlesToggle(false);
  cyberClickCount = 0;
  if (Rigidbody2D* rb = rigid2D.get()) rb->setGravityScale(1);
  if (jumpsPerFlight_ >= 0) doubleJumpCount = jumpsPerFlight_;
  setTrailPresets(defaultSpriteTrail);
}

// The routine that would end the slow motion stops with the ninja.
void Skull::onDisable() { endDashSlowMotion(); }
void Skull::onDestroy() { endDashSlowMotion(); }

// ------------------------------------------------------------------ ring finder

// The ring holder of the mode in force widens its rings' areas for a ninja
// with the ability and restores them for one without. (The holder of the
// other mode is inactive.)
void Skull::checkRingFinder() {
  const bool newGamePlus = prefs().getInt(keys::NewGamePlus) != 0;
  GameObject* holder = engine().find(newGamePlus ? "RingsHolderNGP" : "RingsHolder");
  RingAreas* rings = holder ? holder->getComponent<RingAreas>() : nullptr;
  if (!rings) return;
  if (flag(abilitiesCheck.get(), &GiveNinjaCostume::ringFinder)) rings->increaseRingCollider();
  else rings->resetRingColliderSize();
}

// ------------------------------------------------------------------ last shot

void Skull::prepareLastShotTrail() {
  dotsParentForLastTraj = engine().find("DotsLastTrajectory");
  if (!dotsParentForLastTraj) {
    log::warn("Skull '{}': no scene object \"DotsLastTrajectory\"; the last shot leaves no trail", gameObject().name());
    return;
  }
  clearShotOfLastNinja();
  createDotsForLastPlayerShot();
}

void Skull::clearShotOfLastNinja() {
  GameObject* parent = dotsParentForLastTraj.get();
  if (!parent) return;
  Transform& t = parent->transform();
  for (size_t i = t.childCount(); i-- > 0;) engine().destroy(&t.child(i)->gameObject());
}

void Skull::createDotsForLastPlayerShot() {
  if (!trajectoryPointPrefeb) {
    log::warn("Skull '{}': no trajectoryPointPrefeb; the last shot leaves no trail", gameObject().name());
    return;
  }
  trajectoryPointsLastShot.clear();
  Transform* parent = dotsParentForLastTraj ? &dotsParentForLastTraj->transform() : nullptr;
  const float templateScale = trajectoryPointPrefeb->transform().localScale().x;
  for (int i = 0; i < numOfTrajectoryPointsFollowPlayer; ++i) {
    GameObject* dot = engine().instantiate(*trajectoryPointPrefeb, parent);
    float scale = templateScale * (1 - static_cast<float>(i) / kDotScaleSteps);
    if (scale <= kSmallestDotScale) scale = 0;
    dot->transform().setLocalScale({scale, scale});
    if (auto* sprite = dot->getComponent<SpriteRenderer>()) sprite->color = Color{1, 0, 0, 1};
    dot->setActive(false);
    trajectoryPointsLastShot.emplace_back(dot);
  }
  stopRoutine(lastShotDots_);
  lastShotDots_ = startRoutine(placeDotForPlayerLastShot());
}

Routine Skull::placeDotForPlayerLastShot() {
  for (;;) {
    if (isBallThrown && isAlive) {
      for (const Ref<GameObject>& dot : trajectoryPointsLastShot) {
        if (!dot || dot->activeSelf()) continue;
        dot->setActive(true);
        dot->transform().setPosition(transform().position());
        break;
      }
    }
    co_await wait(kDotInterval);
  }
}

}  // namespace tarvolo
