/*
 * Checks a chosen level in three steps, each relying on the one before: the world must have a
 * level range, the level must lie in it, and the scene named from both must exist as an asset. The
 * first failure returns its message.
 */
#include "app/LevelChoice.h"

#include <fmt/format.h>

#include "level/GameController.h"
#include "platform/Assets.h"
#include "worldmap/WorldNumbering.h"

namespace tarvolo {

std::optional<std::string> levelChoiceProblem(int level, int world, const Assets& assets) {
  const auto range = worlds::levelRange(world);
  if (!range) return fmt::format("there is no world {} (worlds are 1 to 10, 999 Cyber and 998 Alien)", world);
  if (!range->holds(level)) {
    // An open-ended range has no last level to print.
    const std::string span = range->last ? fmt::format("{} to {}", range->first, *range->last)
                                         : fmt::format("{} and up", range->first);
    return fmt::format("level {} is not in world {} (its levels are numbered {})", level, world, span);
  }
  const std::string scene = GameController::levelSceneName(level, world);
  if (!assets.exists("scenes/" + scene + ".json"))
    return fmt::format("level {} of world {} is not in this game yet (no scene '{}')", level, world, scene);
  return std::nullopt;
}

}  // namespace tarvolo
