#pragma once
// Material tags of level pieces: on a solid contact (hitVfx) or when a body
// enters the piece's trigger area (hitVfxTrigger) the piece plays its
// material's impact sound and makes its puff through the effects spawner.
// Without a sound manager nothing happens; without a spawner only the
// sound plays.
#include "ninja/BreakEffectSpawner.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class PersistantVfxPrefab;
class SoundManager;

enum class vfxObjType { wood = 0, stone = 1, box = 2, glass = 3, spike = 4, boulder = 5, planet = 6 };
TARVOLO_ENUM_NAMES(vfxObjType, "wood", "stone", "box", "glass", "spike", "boulder", "planet");

// What an impact of one material plays and shows. `byNinja`: the other body
// is the ninja; `trigger`: it entered a trigger area rather than touched.
void playMaterialImpact(vfxObjType material, SoundManager& sounds, PersistantVfxPrefab* vfx, Vec2 at, bool byNinja,
                        bool trigger);

class hitVfx : public Component, public BreakEffectSpawner {
 public:
  Ref<SoundManager> soundManager;
  Ref<PersistantVfxPrefab> vfxManager;
  tarvolo::vfxObjType vfxObjType = tarvolo::vfxObjType::wood;

  void start() override;
  void onCollisionEnter2D(const Collision2D& collision) override;

  // The break effects the ninja and its shield ask for.
  void destroySpikeBall(Vec2 at) override;
  void destroyStone(Vec2 at) override;

  static void reflect(TypeBuilder<hitVfx>& t);
};

class hitVfxTrigger : public Component {
 public:
  Ref<SoundManager> soundManager;
  Ref<PersistantVfxPrefab> vfxManager;
  tarvolo::vfxObjType vfxObjType = tarvolo::vfxObjType::wood;

  void start() override;
  void onTriggerEnter2D(Collider2D& other) override;

  PersistantVfxPrefab* getVFX_Manager() const { return vfxManager.get(); }

  static void reflect(TypeBuilder<hitVfxTrigger>& t);
};

}  // namespace tarvolo
