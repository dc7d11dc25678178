/*
 * Finds the shop's host by walking the components of one named object and returning the first that
 * implements the host interface.
 */
#include "progress/ShopHost.h"

#include "platform/Engine.h"
#include "platform/Component.h"
#include "platform/GameObject.h"

namespace tarvolo {

ShopHost* findShopHost(const Engine& engine) {
  GameObject* screen = engine.find("LevelInfoCanvas");
  if (!screen) return nullptr;
  for (const auto& c : screen->components()) {
    if (auto* host = dynamic_cast<ShopHost*>(c.get())) return host;
  }
  return nullptr;
}

}  // namespace tarvolo
