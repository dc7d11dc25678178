/*
 * Plays a shop sound by name: the name is checked against the fixed list, a sound manager is
 * looked up, and the operation of that name is invoked on it.
 */
#include "progress/ShopSounds.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

#include <algorithm>
#include <string_view>

namespace tarvolo {

// The names are compared as text through string_view, since comparing the char pointers would
// compare addresses.
void playShopSound(Engine& engine, const char* sound) {
  // Only the listed names, which the test checks against the sound manager.
  if (std::none_of(kShopSounds.begin(), kShopSounds.end(), [&](const char* s) { return std::string_view(s) == sound; })) {
    log::error("shop: '{}' is not one of the shop's sounds", sound);
    return;
  }
  GameObject* holder = engine.find("PersistentSoundManager");
  Component* manager = holder ? holder->findComponent("SoundManager") : nullptr;
  if (!manager) {
    // Fallback: the first component found with that type name serves.
    for (Component* c : engine.findObjectsOfType<Component>()) {
      if (c->typeName() == "SoundManager") {
        manager = c;
        break;
      }
    }
  }
  if (manager) manager->invokeOperation(sound);
}

}  // namespace tarvolo
