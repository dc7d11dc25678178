#pragma once
// How the map takes the character to a marker, and how a marker draws its stars.
#include "platform/scene/Registry.h"

namespace tarvolo {

enum class TranslationType { Teleportation = 0, Walk = 1 };
TARVOLO_ENUM_NAMES(TranslationType, "Teleportation", "Walk");

enum class StarsType { Separated = 0, Solid = 1 };
TARVOLO_ENUM_NAMES(StarsType, "Separated", "Solid");

// What the map hands to the listeners of LevelSelected and LevelReached.
struct LevelReachedEventArgs {
  int Number = 0;
};

}  // namespace tarvolo
