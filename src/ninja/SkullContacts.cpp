// The ninja's side of its contacts: the hit effect with its short hit-stop,
// the hazards that kill it, the breaking abilities, landing on ground, and
// the moves level objects make it perform (jumping off platforms and
// planets, barrels, water, ropes, fences, portals).
#include <cmath>

#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/ScreenShake.h"
#include "level/Tags.h"
#include "ninja/BreakEffectSpawner.h"
#include "ninja/BreakableBubble.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/NinjaContactReaction.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Collision.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace tarvolo {

namespace {

constexpr float kHitFxCooldown = 0.25f;
constexpr float kHitStopSeconds = 0.1f;
// Breaking something keeps most of the speed of a moment before the contact.
constexpr float kBreakThroughSpeed = 0.9f;
// The small shake of hazards and breaks.
constexpr float kSmallShake = 0.05f;
constexpr float kSmallShakeTime = 0.5f;

float sign(bool positive) { return positive ? 1.0f : -1.0f; }

void hideSprite(GameObject& o) {
  if (auto* sprite = o.getComponent<SpriteRenderer>()) sprite->setEnabled(false);
}

}  // namespace

// ------------------------------------------------------------------ contacts

// The ninja's own reactions to the tags of what it touches. Each tag has one
// entry; a rule for a live ninja only is skipped once it is not alive.
struct Skull::TagReaction {
  const char* tag;
  bool liveOnly;
  void (*react)(Skull& ninja, GameObject& other, const ContactPoint2D& contact);
};

const Skull::TagReaction Skull::kTagReactions[] = {
    {tags::OutOfMap, false, [](Skull& s, GameObject&, const ContactPoint2D&) { s.touchOutOfMap(); }},
    {tags::TNT, false, [](Skull& s, GameObject&, const ContactPoint2D&) { s.shake(0.1f, 1); }},
    {tags::InstantDeath, true, [](Skull& s, GameObject& o, const ContactPoint2D&) { s.touchSpikeBall(o); }},
    {tags::Bubble, true, [](Skull& s, GameObject& o, const ContactPoint2D&) { s.touchBubble(o); }},
    {tags::Lazer, true, [](Skull& s, GameObject&, const ContactPoint2D&) { s.touchLaser(); }},
    {tags::Ground, true, [](Skull& s, GameObject&, const ContactPoint2D& c) { s.touchGround(c.point, c.normal); }},
    {tags::Stone, true, [](Skull& s, GameObject& o, const ContactPoint2D&) { s.touchStone(o); }},
    {tags::Boulder, true, [](Skull& s, GameObject& o, const ContactPoint2D&) { s.touchBoulder(o); }},
    {tags::Spinner, true, [](Skull& s, GameObject& o, const ContactPoint2D&) { s.touchSpinner(o, false); }},
    {tags::SpinnerWood, true, [](Skull& s, GameObject& o, const ContactPoint2D&) { s.touchSpinner(o, true); }},
    {tags::Glass, true, [](Skull& s, GameObject&, const ContactPoint2D&) { s.touchGlass(); }},
};

// The hit effect first, then the touched object's own reactions, then the
// ninja's reactions to its tag.
void Skull::onCollisionEnter2D(const Collision2D& collision) {
  GameObject& other = collision.gameObject();
  ContactPoint2D contact{};
  contact.point = transform().position();
  if (collision.contactCount() > 0) contact = collision.contact(0);
  GameController* gc = gameController.get();

  if (!(gc && gc->GameOver())) createActionFx(contact.point, other.tag());
  for (NinjaContactReaction* reaction : other.getComponents<NinjaContactReaction>()) reaction->onNinjaContact(*this, contact);
  reactToTag(other, contact);
}

void Skull::reactToTag(GameObject& other, const ContactPoint2D& contact) {
  for (const TagReaction& r : kTagReactions) {
    if (!other.compareTag(r.tag)) continue;
    if (r.liveOnly && !isAlive) continue;
    r.react(*this, other, contact);
  }
}

void Skull::touchLaser() {
  shake(kSmallShake, kSmallShakeTime);
  killPlayer();
}

void Skull::touchGlass() {
  shake(kSmallShake, kSmallShakeTime);
  setAnimState(pose::JumpHigh);
}

void Skull::onTriggerEnter2D(Collider2D& other) {
  if (other.gameObject().compareTag(tags::OutOfMap)) touchOutOfMap();
}

// Back to the anchor, waiting for the next launch; not a fresh start, so it
// spends a ninja. The combo stays open and goes on with the next launch. A
// ninja already disappearing is spent by its own sequence, not twice.
void Skull::touchOutOfMap() {
  if (ending_) return;
  ResetPosition();
  ResetLineRenderer();
}

void Skull::createActionFx(Vec2 hitPos, const std::string& lastHitTag) {
  if (ninjaVfxCooldownTimer > 0) return;
  ninjaVfxCooldownTimer = kHitFxCooldown;
  const Ref<GameObject>& fx = engine().random().range(0, 2) == 0 ? hitFxOne : hitFxTwo;
  if (fx) engine().instantiate(*fx, hitPos, 0);
  // The same kind of object twice in a row, or the ground, gives no hit-stop.
  if (lastHitTag != lastHitObj && lastHitTag != tags::Ground) {
    startRoutine(actionPause());
    lastHitObj = lastHitTag;
  }
}

Routine Skull::actionPause() {
  engine().timeScaleOwner().request(TimeRequest::HitStop, 0);
  co_await waitRealtime(kHitStopSeconds);
  // Time returns to 1: a pause opened meanwhile keeps it at 0 until its own
  // continue, and any other slowing (victory slow motion, cyber dash) ends.
  engine().timeScaleOwner().end(TimeRequest::HitStop);
}

void Skull::touchSpikeBall(GameObject& ball) {
  GameController* gc = gameController.get();
  if (abilitiesCheck && abilitiesCheck->spikeBreak && gc && !gc->hasBrokenSpikeBall) {
    beginBreaking(ball);
    if (auto* c = ball.getComponent<CircleCollider2D>()) c->setEnabled(false);
    showBreakEffect(ball, &BreakEffectSpawner::destroySpikeBall);
    restoreCachedVelocity();
    if (SoundManager* s = soundManager.get()) s->breakSpikeBall();
    gc->hasBrokenSpikeBall = true;
    return;
  }
  shake(kSmallShake, kSmallShakeTime);
  killPlayer();
}

void Skull::touchBubble(GameObject& bubble) {
  if (!abilitiesCheck || !abilitiesCheck->bubbleBreak || brokenBubbleCount < 1) return;
  if (SoundManager* s = soundManager.get()) s->bubblePopLoud();
  // The bubble's own break particles, kept by its PipeBubble.
  if (auto* breakable = bubble.getComponent<BreakableBubble>()) {
    if (GameObject* particles = breakable->breakParticles()) engine().instantiate(*particles, transform().position(), 0);
  }
  hideSprite(bubble);
  if (auto* c = bubble.getComponent<CircleCollider2D>()) c->setEnabled(false);
  restoreCachedVelocity();
  --brokenBubbleCount;
}

void Skull::touchGround(Vec2 point, Vec2 normal) {
  if (abilitiesCheck && abilitiesCheck->groundSlam) createGroundSlam();
  if (onFire) {
    // onFire stays set: every later ground contact explodes again.
    comboCount -= 2;
    if (comboOnFireParticleFx) comboOnFireParticleFx->setActive(false);
    if (SoundManager* s = soundManager.get()) s->onFireExplosion();
    shake(kSmallShake, kSmallShakeTime);
    if (comboOnFireEndExplosion) {
      engine().instantiate(*comboOnFireEndExplosion, transform().position() + Vec2{0, 0.1f}, 0);
    }
  }
  if (landingDust) engine().instantiate(*landingDust, point, normal.x);
  setAnimState(pose::Stand);
}

void Skull::touchStone(GameObject& stone) {
  GameController* gc = gameController.get();
  if (abilitiesCheck && abilitiesCheck->stoneBreak && gc && !gc->hasBrokenStone) {
    beginBreaking(stone);
    if (auto* c = stone.getComponent<BoxCollider2D>()) c->setEnabled(false);
    showBreakEffect(stone, &BreakEffectSpawner::destroyStone);
    restoreCachedVelocity();
    if (SoundManager* s = soundManager.get()) s->samStoneBreak();
    gc->hasBrokenStone = true;
  }
  if (abilitiesCheck && abilitiesCheck->greaterGroundSlam) createGroundSlam();
}

void Skull::touchBoulder(GameObject& boulder) {
  GameController* gc = gameController.get();
  if (!abilitiesCheck || !abilitiesCheck->stoneBreak || !gc || gc->hasBrokenBoulder) return;
  beginBreaking(boulder);
  if (auto* c = boulder.getComponent<CircleCollider2D>()) c->setEnabled(false);
  showBreakEffect(boulder, &BreakEffectSpawner::destroyStone);
  restoreCachedVelocity();
  if (SoundManager* s = soundManager.get()) s->samStoneBreak();
  gc->hasBrokenBoulder = true;
}

// Both spinner kinds share one flag: after one of either kind, neither breaks.
void Skull::touchSpinner(GameObject& spinner, bool wooden) {
  GameController* gc = gameController.get();
  if (!abilitiesCheck || !abilitiesCheck->spinnerBreak || !gc || gc->hasBrokenSpinner) return;
  beginBreaking(spinner);
  for (Transform* child : spinner.transform().children()) {
    for (SpriteRenderer* sprite : child->gameObject().getComponentsInChildren<SpriteRenderer>(true)) sprite->setEnabled(false);
  }
  if (wooden) {
    for (BoxCollider2D* c : spinner.getComponentsInChildren<BoxCollider2D>(true)) c->setEnabled(false);
  } else {
    if (auto* c = spinner.getComponent<BoxCollider2D>()) c->setEnabled(false);
    showBreakEffect(spinner, &BreakEffectSpawner::destroyStone);
  }
  restoreCachedVelocity();
  if (SoundManager* s = soundManager.get()) s->samStoneBreak();
  gc->hasBrokenSpinner = true;
}

void Skull::beginBreaking(GameObject& other) {
  shake(kSmallShake, kSmallShakeTime);
  if (SoundManager* s = soundManager.get()) s->OnAction();
  hideSprite(other);
}

// The broken piece's material component shows its break at the piece's
// position; pieces without one break without an effect.
void Skull::showBreakEffect(GameObject& other, void (BreakEffectSpawner::*effect)(Vec2)) {
  if (BreakEffectSpawner* vfx = other.getComponent<BreakEffectSpawner>()) (vfx->*effect)(other.transform().position());
}

void Skull::restoreCachedVelocity() {
  if (rigid2D) rigid2D->setVelocity(velocityCache * kBreakThroughSpeed);
}

void Skull::shake(float amount, float seconds) {
  Camera* cam = engine().mainCamera();
  ScreenShake* shaker = cam ? cam->gameObject().getComponent<ScreenShake>() : nullptr;
  if (shaker) shaker->shakeScreen(amount, seconds);
}

// ------------------------------------------------------------------ moves

void Skull::setArrowDirection(arrowDirection ourDirection) {
  resetAllArrows();
  const Ref<GameObject>* arrow = nullptr;
  switch (ourDirection) {
    case arrowDirection::left: arrow = &arrowLeft; break;
    case arrowDirection::right: arrow = &arrowRight; break;
    case arrowDirection::up: arrow = &arrowUp; break;
  }
  if (arrow && *arrow) (*arrow)->setActive(true);
}

void Skull::resetAllArrows() {
  if (arrowLeft) arrowLeft->setActive(false);
  if (arrowRight) arrowRight->setActive(false);
  if (GameObject* up = arrowUp.get()) {
    up->transform().setRotation(0);
    // Keeps the arrow upright while the ninja spins.
    if (Component* upright = up->findComponent("NoChildRotate")) upright->setEnabled(true);
    up->setActive(false);
  }
}

void Skull::detach() { transform().setParent(nullptr, true); }

void Skull::freeBody() {
  if (!rigid2D) return;
  rigid2D->setSimulated(true);
  rigid2D->setBodyType(RigidbodyType2D::Dynamic);
}

void Skull::fireAnimatorTrigger(const std::string& trigger) {
  if (Animator* anim = ourSpriteAnim.get()) anim->setTrigger(trigger);
}

void Skull::jumpFromMovingPlatform(bool jumpRight) {
  detach();
  if (rigid2D) {
    rigid2D->setDrag(0);
    rigid2D->addImpulse({5 * sign(jumpRight), 5});
  }
  isInteracting = false;
  setAnimState(pose::JumpHigh);
  if (SoundManager* s = soundManager.get()) s->jumpHigh();
}

void Skull::jumpFromMovingPlatformUp(float velX) {
  detach();
  if (rigid2D) {
    rigid2D->setDrag(0);
    rigid2D->addImpulse({velX, 8});
  }
  isInteracting = false;
  setAnimState(pose::JumpHigh);
  if (SoundManager* s = soundManager.get()) s->jumpHigh();
}

void Skull::jumpFromPlanet(Vec2 barrelPosition, float barrelPower) {
  detach();
  const Vec2 away = (transform().position() - barrelPosition).normalized();
  if (rigid2D) rigid2D->addImpulse(away * barrelPower);
  isInteracting = false;
  if (Animator* anim = ourSpriteAnim.get()) anim->setEnabled(true);
  setAnimState(pose::JumpHigh);
  transform().setRotation(0);
}

void Skull::shootFromBarrel(Vec2 barrelPosition, int barrelPower) {
  const Vec2 away = (transform().position() - barrelPosition).normalized();
  if (rigid2D) rigid2D->addImpulse(away * static_cast<float>(barrelPower));
  isInteracting = false;
  if (Animator* anim = ourSpriteAnim.get()) anim->setEnabled(true);
  setAnimState(pose::Flip);
}

void Skull::swimInWater(bool jumpRight, bool isSwimming) {
  detach();
  freeBody();
  if (rigid2D) rigid2D->addImpulse({4 * sign(jumpRight), 4});
  resetAllArrows();
  if (!isSwimming) isInteracting = false;
  transform().setRotation(0);
  fireAnimatorTrigger(pose::SwimStrokeTrigger);
}

void Skull::exitFromWater(bool jumpRight, bool isSwimming) { leaveHolder({4 * sign(jumpRight), 5}, isSwimming); }

void Skull::throughFromRope(bool jumpRight, bool isSwimming) { leaveHolder({5 * sign(jumpRight), 6}, isSwimming); }

// Leaving water, a rope or a wall: a swimmer strokes on, anyone else jumps
// clear and becomes solid again.
void Skull::leaveHolder(Vec2 impulse, bool isSwimming) {
  detach();
  freeBody();
  if (rigid2D) rigid2D->addImpulse(impulse);
  resetAllArrows();
  if (!isSwimming) isInteracting = false;
  transform().setRotation(0);
  if (isSwimming) {
    fireAnimatorTrigger(pose::SwimStrokeTrigger);
    return;
  }
  setAnimState(pose::JumpHigh);
  if (SoundManager* s = soundManager.get()) s->jumpHigh();
  if (circleCol2D) circleCol2D->setIsTrigger(false);
}

void Skull::throughFromFence(bool jumpRight) {
  detach();
  freeBody();
  if (rigid2D) rigid2D->addImpulse({3 * sign(jumpRight), 3});
  resetAllArrows();
  isInteracting = false;
  setAnimState(pose::JumpHigh);
  if (SoundManager* s = soundManager.get()) s->jumpHigh();
}

// Hanging where it is (a rope holds it).
void Skull::ResetAtCurrentPosition() {
  transform().setRotation(0);
  if (rigid2D) {
    rigid2D->setSimulated(false);
    rigid2D->setVelocity({0, 0});
    rigid2D->setBodyType(RigidbodyType2D::Kinematic);
  }
  if (circleCol2D) circleCol2D->setIsTrigger(true);
}

void Skull::hidePlayerForPortal(bool enable) {
  if (circleCol2D) circleCol2D->setEnabled(enable);
  if (TrailRenderer* trail = ourPlayersTrail.get()) trail->setEnabled(enable);
}

void Skull::gravUpParticlesToggle(bool enable) {
  if (GameObject* fx = gravUpParticleFx.get()) fx->setActive(enable);
}

void Skull::gravDownParticlesToggle(bool enable) {
  if (GameObject* fx = gravDownParticleFx.get()) fx->setActive(enable);
}

}  // namespace tarvolo
