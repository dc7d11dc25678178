#pragma once
// Finds the level select screen a map lies under: the component of the scene
// object "LevelInfoCanvas" that implements LevelSelectScreen. A map scene
// opened on its own has none; callers then treat the map as uncovered.
#include "platform/Component.h"
#include "worldmap/LevelSelectScreen.h"

namespace tarvolo {

class Engine;

// The implementing component, or null.
Component* findLevelSelectScreen(Engine& engine);
// The screen behind a kept reference, or null once it is gone.
LevelSelectScreen* levelSelectScreenOf(const Ref<Component>& ref);

}  // namespace tarvolo
