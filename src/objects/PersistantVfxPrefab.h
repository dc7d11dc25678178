#pragma once
// The level's one effects spawner: makes the short-lived impact effects
// (puffs, breaks, hits) that level pieces ask for. Its single instance is
// kept by the engine; a second spawner in the scene removes its own object.
// Callers that find no instance skip the effect, as they skip a sound.
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace tarvolo {

class Engine;

class PersistantVfxPrefab : public Component {
 public:
  Ref<GameObject> stonePuff;
  Ref<GameObject> woodPuff;
  Ref<GameObject> boxPuff;
  Ref<GameObject> glassPuff;
  Ref<GameObject> planetPuff;
  Ref<GameObject> spikeBallDestroyVfx;
  Ref<GameObject> stoneBallDestroyVfx;
  Ref<GameObject> vanillaActionHit;

  static PersistantVfxPrefab* Instance(const Engine& engine);

  void awake() override;
  void onDestroy() override;

  // Each makes a copy of its template at `at`, unrotated; nothing when the
  // template is unset.
  void createWoodPuff(Vec2 at);
  void createStonePuff(Vec2 at);
  void createPlanetPuff(Vec2 at);
  void createBoxPuff(Vec2 at);
  void createGlassPuff(Vec2 at);
  void createVanillaActionHit(Vec2 at);
  void createSpikeBallDestroy(Vec2 at);
  void createStoneDestroy(Vec2 at);

  // Waits one second; kept for animations and scripts, started by nothing.
  Routine waitForLevelStart();

  static void reflect(TypeBuilder<PersistantVfxPrefab>& t);

 private:
  void create(const Ref<GameObject>& effect, Vec2 at);
};

}  // namespace tarvolo
