/*
 * Recognises the screen by the interface it implements, so callers need not know the concrete
 * component.
 */
#include "worldmap/LevelSelectLookup.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"

namespace tarvolo {

Component* findLevelSelectScreen(Engine& engine) {
  GameObject* canvas = engine.find("LevelInfoCanvas");
  if (!canvas) return nullptr;
  for (Component* c : canvas->getComponents<Component>()) {
    if (dynamic_cast<LevelSelectScreen*>(c)) return c;
  }
  return nullptr;
}

LevelSelectScreen* levelSelectScreenOf(const Ref<Component>& ref) {
  // dynamic_cast of a null pointer gives null, so an empty reference needs no test.
  return dynamic_cast<LevelSelectScreen*>(ref.get());
}

}  // namespace tarvolo
