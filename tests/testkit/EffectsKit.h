#pragma once
// The level's effects spawner, made from the effect templates the level play
// scene uses, for tests that build their world without that scene.
#include <string>

#include "objects/PersistantVfxPrefab.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace tarvolo::testkit {

inline PersistantVfxPrefab* addEffectsSpawner(Engine& e, const std::string& name = "PersistantVfxPrefab") {
  auto* vfx = e.createObject(name)->addComponent<PersistantVfxPrefab>();
  vfx->stonePuff = e.findTemplate("fx/StonePuff");
  vfx->woodPuff = e.findTemplate("fx/WoodPuff");
  vfx->boxPuff = e.findTemplate("fx/BoxPuff");
  vfx->glassPuff = e.findTemplate("fx/GlassPuff");
  vfx->planetPuff = e.findTemplate("fx/PlanetPuff");
  vfx->spikeBallDestroyVfx = e.findTemplate("fx/SpikeBallDestroyVfx");
  vfx->stoneBallDestroyVfx = e.findTemplate("fx/StoneBallDestroyVfx");
  vfx->vanillaActionHit = e.findTemplate("fx/VanillaActionHit");
  return vfx;
}

}  // namespace tarvolo::testkit
