/*
 * Spawns one-shot effect copies from templates set on a single shared component. The instance
 * claims the engine's slot on awake and gives it up on destruction, and callers reach it through
 * Instance(). The public create methods differ only in the template they hand to the private
 * create().
 */
#include "objects/PersistantVfxPrefab.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

// Returns null while no spawner holds the slot, so callers must check the result.
PersistantVfxPrefab* PersistantVfxPrefab::Instance(const Engine& engine) {
  return engine.instances().get<PersistantVfxPrefab>();
}

void PersistantVfxPrefab::awake() {
  // The first spawner to wake keeps the slot. A later one fails the claim and destroys its whole
  // game object, including whatever else sits on it.
  if (!engine().instances().claim(*this)) {
    log::info("PersistantVfxPrefab: another effects spawner is live; '{}' removes itself", gameObject().name());
    engine().destroy(&gameObject());
  }
}

// Gives the slot up so that the next level's spawner can take it.
void PersistantVfxPrefab::onDestroy() { engine().instances().release(*this); }

void PersistantVfxPrefab::create(const Ref<GameObject>& effect, Vec2 at) {
  // The reference is resolved at the moment of the call, so an empty one ends here without an
  // effect.
  if (GameObject* t = effect.get()) engine().instantiate(*t, at, 0);
}

void PersistantVfxPrefab::createWoodPuff(Vec2 at) { create(woodPuff, at); }
void PersistantVfxPrefab::createStonePuff(Vec2 at) { create(stonePuff, at); }
void PersistantVfxPrefab::createPlanetPuff(Vec2 at) { create(planetPuff, at); }
void PersistantVfxPrefab::createBoxPuff(Vec2 at) { create(boxPuff, at); }
void PersistantVfxPrefab::createGlassPuff(Vec2 at) { create(glassPuff, at); }
void PersistantVfxPrefab::createVanillaActionHit(Vec2 at) { create(vanillaActionHit, at); }
void PersistantVfxPrefab::createSpikeBallDestroy(Vec2 at) { create(spikeBallDestroyVfx, at); }
void PersistantVfxPrefab::createStoneDestroy(Vec2 at) { create(stoneBallDestroyVfx, at); }

Routine PersistantVfxPrefab::waitForLevelStart() { co_await wait(1); }

void PersistantVfxPrefab::reflect(TypeBuilder<PersistantVfxPrefab>& t) {
  t.field("stonePuff", &PersistantVfxPrefab::stonePuff)
      .field("woodPuff", &PersistantVfxPrefab::woodPuff)
      .field("boxPuff", &PersistantVfxPrefab::boxPuff)
      .field("glassPuff", &PersistantVfxPrefab::glassPuff)
      .field("planetPuff", &PersistantVfxPrefab::planetPuff)
      .field("spikeBallDestroyVfx", &PersistantVfxPrefab::spikeBallDestroyVfx)
      .field("stoneBallDestroyVfx", &PersistantVfxPrefab::stoneBallDestroyVfx)
      .field("vanillaActionHit", &PersistantVfxPrefab::vanillaActionHit);
}

TARVOLO_COMPONENT(PersistantVfxPrefab);

}  // namespace tarvolo
