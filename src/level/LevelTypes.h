#pragma once
// The level's objective and size, carried by its Map.
#include "platform/scene/Registry.h"

namespace tarvolo {

enum class gameMode { MonsterDefeat = 0, GetTheRings = 1, ReachTheDistance = 2, GetTheOrb = 3, GetTheScore = 4 };
TARVOLO_ENUM_NAMES(gameMode, "MonsterDefeat", "GetTheRings", "ReachTheDistance", "GetTheOrb", "GetTheScore");

enum class mapSize { small = 0, medium = 1, large = 2, xlarge = 3 };
TARVOLO_ENUM_NAMES(mapSize, "small", "medium", "large", "xlarge");

}  // namespace tarvolo
