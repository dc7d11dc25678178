#pragma once
// Checks a level chosen on the command line (--level, --world) before
// anything is stored: the world must be one the game has, the level one of
// that world's numbers, and its scene must be among the game's content.
#include <optional>
#include <string>

namespace tarvolo {

class Assets;

// Nothing when the level can be played; otherwise why not, for the player.
std::optional<std::string> levelChoiceProblem(int level, int world, const Assets& assets);

}  // namespace tarvolo
