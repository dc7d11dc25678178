#pragma once
// Which levels a world holds. The regular worlds 1 to 10 share one numbering,
// each map continuing the numbers of the one before (world 2 begins at 50,
// world 9 at 450); the Cyber (999) and Alien (998) worlds number from 1.
#include <optional>

namespace tarvolo::worlds {

// The world codes the game has: 1 to 10, 999 (Cyber) and 998 (Alien).
bool isWorldCode(int code);

// First and last level number of a world's map; nullopt for an unknown code.
// The last regular world and the two special worlds have no fixed end.
struct LevelRange {
  int first = 1;
  std::optional<int> last;
  bool holds(int level) const { return level >= first && (!last || level <= *last); }
};
std::optional<LevelRange> levelRange(int code);

}  // namespace tarvolo::worlds
