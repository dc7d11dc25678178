/*
 * Turns contacts with a level piece into the sound and puff of its material. Both components fetch
 * the shared sound manager and effects spawner at start, then pass their contacts to
 * playMaterialImpact, which chooses the reaction from the material, from who touched it and from
 * how. The solid variant first drops gentle contacts. The two destroy methods bypass that choice
 * and only ask the spawner for a break effect.
 */
#include "objects/HitVfx.h"

#include "audio/SoundManager.h"
#include "level/Tags.h"
#include "objects/PersistantVfxPrefab.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Collision.h"

namespace tarvolo {

namespace {
// Pieces placed a hair above what they rest on touch down as a level loads;
// such settling touches (and resting re-contacts) are not impacts.
constexpr float kMinImpactSpeed = 1.0f;
}  // namespace

void playMaterialImpact(vfxObjType material, SoundManager& sounds, PersistantVfxPrefab* vfx, Vec2 at, bool byNinja,
                        bool trigger) {
  switch (material) {
    case vfxObjType::wood:
      sounds.WoodHit();
      if (vfx) vfx->createWoodPuff(at);
      break;
    case vfxObjType::stone:
      sounds.stoneImpact();
      if (vfx) vfx->createStonePuff(at);
      break;
    // A box has no sound of its own, so without a spawner its impact leaves no sign at all.
    case vfxObjType::box:
      if (vfx) vfx->createBoxPuff(at);
      break;
    case vfxObjType::glass:
      // Solid glass rings only under the ninja; a glass trigger for any body.
      if (!byNinja && !trigger) break;
      sounds.glassImpact();
      if (vfx) vfx->createGlassPuff(at);
      break;
    // Sound and puff follow different rules here: a crate landing on a solid spike makes the puff
    // silently, while the ninja, or any body entering a spike trigger, gets both.
    case vfxObjType::spike:
      if (byNinja || trigger) sounds.spikeImpact();
      if (vfx) vfx->createVanillaActionHit(at);
      break;
    case vfxObjType::boulder:
      sounds.boulderHit();
      if (vfx) vfx->createStonePuff(at);
      break;
    case vfxObjType::planet:
      if (trigger) break;
      sounds.hitGround();
      if (vfx) vfx->createPlanetPuff(at);
      break;
  }
}

void hitVfx::start() {
  soundManager = SoundManager::Instance(engine());
  vfxManager = PersistantVfxPrefab::Instance(engine());
}

void hitVfx::onCollisionEnter2D(const Collision2D& collision) {
  SoundManager* sounds = soundManager.get();
  // The speed is relative, so a moving piece that strikes a resting body counts too. A contact at
  // 0.6 is dropped; one at exactly 1.0 passes.
  if (!sounds || collision.relativeVelocity().length() < kMinImpactSpeed) return;
  // contact(0) needs at least one contact, so an empty list falls back to the piece's own
  // position.
  const Vec2 at = collision.contactCount() > 0 ? collision.contact(0).point : transform().position();
  playMaterialImpact(vfxObjType, *sounds, vfxManager.get(), at, collision.gameObject().compareTag(tags::Skull), false);
}

void hitVfx::destroySpikeBall(Vec2 at) {
  if (PersistantVfxPrefab* vfx = vfxManager.get()) vfx->createSpikeBallDestroy(at);
}

void hitVfx::destroyStone(Vec2 at) {
  if (PersistantVfxPrefab* vfx = vfxManager.get()) vfx->createStoneDestroy(at);
}

void hitVfx::reflect(TypeBuilder<hitVfx>& t) { t.field("vfxObjType", &hitVfx::vfxObjType); }

void hitVfxTrigger::start() {
  soundManager = SoundManager::Instance(engine());
  vfxManager = PersistantVfxPrefab::Instance(engine());
}

void hitVfxTrigger::onTriggerEnter2D(Collider2D& other) {
  SoundManager* sounds = soundManager.get();
  if (!sounds) return;
  playMaterialImpact(vfxObjType, *sounds, vfxManager.get(), transform().position(),
                     other.gameObject().compareTag(tags::Skull), true);
}

void hitVfxTrigger::reflect(TypeBuilder<hitVfxTrigger>& t) { t.field("vfxObjType", &hitVfxTrigger::vfxObjType); }

TARVOLO_COMPONENT(hitVfx);
TARVOLO_COMPONENT(hitVfxTrigger);

}  // namespace tarvolo
