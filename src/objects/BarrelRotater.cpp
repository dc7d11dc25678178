/*
 * Catches a ninja in a trigger, hides it, and fires it when the player releases the pointer.
 * onTriggerEnter2D() stores the ninja and sets hasSkull; from then on update() moves the camera
 * towards the barrel and waits for the release, which starts shootNinja(). That routine puts the
 * ninja at the muzzle, shows it, launches it, and clears hasSkull so that the barrel can take
 * another. Power governs the turning and the mouth, not the firing.
 */
#include "objects/BarrelRotater.h"

#include "audio/SoundManager.h"
#include "level/Tags.h"
#include "ninja/Skull.h"
#include "objects/HitVfx.h"
#include "objects/PersistantVfxPrefab.h"
#include "objects/PowerLamp.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Math.h"
#include "platform/anim/Animator.h"
#include "platform/input/PlayInput.h"
#include "platform/physics/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

namespace {
constexpr float kBarrelDegreesPerFrame = 0.5f;
constexpr float kBarrelCameraRate = 4;
constexpr float kBarrelShotWait = 0.15f;
constexpr float kBarrelPauseAfterShot = 0.2f;
}  // namespace

void BarrelRotater::start() {
  // Found before the power rule is applied, because setBarrel() does nothing while the mouth is
  // null.
  if (!ourCollider) ourCollider = gameObject().getComponent<Collider2D>();
  if (!soundManager) soundManager = SoundManager::Instance(engine());
  getEnergySprite();
  applyPowerStartRule();
}

void BarrelRotater::getEnergySprite() { energySprite = powerlamp::findOn(gameObject(), "BarrelRotater"); }

void BarrelRotater::setBarrel(bool enabled) {
  if (Collider2D* mouth = ourCollider.get()) mouth->setEnabled(enabled);
}

void BarrelRotater::enablePlayerColliderAndSprite(bool enable) {
  Skull* ninja = playerScript.get();
  if (!ninja) return;
  if (enable) carry_.show();
  else carry_.hide(*ninja);
}

PersistantVfxPrefab* BarrelRotater::effects() const {
  const hitVfxTrigger* material = gameObject().getComponent<hitVfxTrigger>();
  return material ? material->getVFX_Manager() : nullptr;
}

// Without a shootLocation this is the barrel's own centre, which shootNinja() treats as having no
// heading.
Vec2 BarrelRotater::muzzle() const {
  const GameObject* at = shootLocation.get();
  return at ? at->transform().position() : transform().position();
}

void BarrelRotater::update() {
  const float dt = time().deltaTime();
  if (poweredOn) {
    if (shootDelayTime > 0) {
      shootDelayTime -= dt;
      // With power on, the pause also skips the release check and the camera below. Without power
      // the pause does not count down and the code below still runs, so shooting_ is needed to
      // refuse a second release.
      return;
    }
    // The step is per frame, not per second: at rotationSpeed 1 the barrel turns 0.5 degrees a
    // frame, or 30 degrees a second at 60 frames a second.
    const float step = rotationSpeed * kBarrelDegreesPerFrame;
    transform().setRotation(transform().rotation() + (clockwise ? -step : step));
  }
  if (!hasSkull) return;
  Skull* ninja = playerScript.get();
  // A release that began on a UI control or came while paused is not the
  // player's; neither is a second one while the shot is under way.
  if (!shooting_ && ninja && ninja->isAlive && playPointerReleased(*this)) startRoutine(shootNinja());
  if (Camera* cam = engine().mainCamera()) {
    const Vec2 at = cam->transform().position();
    // Only x follows the barrel. At 60 frames a second each frame closes about 1/15 of the gap, so
    // a gap of 3 shrinks by 0.2.
    cam->transform().setPosition({mathf::lerp(at.x, transform().position().x, dt * kBarrelCameraRate), at.y});
  }
}

void BarrelRotater::onTriggerEnter2D(Collider2D& other) {
  if (hasSkull || !other.gameObject().compareTag(tags::Skull)) return;
  // The tagged collider may sit on a child of the ninja, so the script is looked for up the
  // parents.
  Skull* ninja = other.gameObject().getComponentInParent<Skull>();
  if (!ninja || !ninja->isAlive) return;
  if (Animator* anim = gameObject().getComponent<Animator>()) anim->setTrigger("EnterBarrel");
  playerScript = ninja;
  playerObj = &ninja->gameObject();
  // Made before the ninja is moved to the muzzle, so the effect shows where it came in.
  if (PersistantVfxPrefab* fx = effects()) fx->createVanillaActionHit(ninja->transform().position());
  if (SoundManager* s = soundManager.get()) s->enterBarrel();
  hasSkull = true;
  enablePlayerColliderAndSprite(false);
  ninja->transform().setPosition(muzzle());
}

Routine BarrelRotater::shootNinja() {
  shooting_ = true;
  // The 0.2 second pause is longer than the 0.15 second wait below, so a powered barrel holds its
  // angle until the ninja has left.
  shootDelayTime = kBarrelPauseAfterShot;
  if (Animator* anim = gameObject().getComponent<Animator>()) anim->setTrigger("ShootBarrel");
  co_await wait(kBarrelShotWait);
  if (PersistantVfxPrefab* fx = effects()) fx->createBoxPuff(transform().position());
  // Looked up after the wait, as the ninja may be gone by then; the flags below are cleared either
  // way, so the barrel does not stay blocked.
  Skull* ninja = playerScript.get();
  if (ninja) {
    const Vec2 from = transform().position();
    const Vec2 to = muzzle();  // the barrel has turned meanwhile
    ninja->transform().setPosition(to);
    if (GameObject* pose = ninja->ourPlayerAnimParent.get()) pose->transform().setRotation(0);
    enablePlayerColliderAndSprite(true);
    // A muzzle on the barrel's own centre gives no heading: the ninja drops
    // out with no impulse rather than along a made-up direction.
    const bool hasHeading = (to - from).length() > 1e-4f;
    if (!hasHeading) log::warn("BarrelRotater '{}': shootLocation is at the barrel's centre; no shot", gameObject().name());
    ninja->shootFromBarrel(from, hasHeading ? barrelShootPower : 0);
  }
  hasSkull = false;
  shooting_ = false;
  if (SoundManager* s = soundManager.get()) s->shootFromBarrel();
}

void BarrelRotater::reflect(TypeBuilder<BarrelRotater>& t) {
  t.field("ourCollider", &BarrelRotater::ourCollider)
      .field("barrelShootPower", &BarrelRotater::barrelShootPower)
      .field("rotationSpeed", &BarrelRotater::rotationSpeed)
      .field("clockwise", &BarrelRotater::clockwise)
      .field("hasSkull", &BarrelRotater::hasSkull)
      .field("shootLocation", &BarrelRotater::shootLocation)
      .field("shootDelayTime", &BarrelRotater::shootDelayTime);
  reflectSwitchable(t);
}

TARVOLO_COMPONENT(BarrelRotater);

}  // namespace tarvolo
