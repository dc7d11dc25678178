/*
 * Derives the regular worlds' level ranges from one table of offsets, in which each entry after
 * the first is also the last level of the world before.
 */
#include "worldmap/WorldNumbering.h"

#include <array>

#include "progress/SaveKeys.h"

namespace tarvolo::worlds {

namespace {
// Level number before each regular world's first marker (its map's offset).
constexpr std::array<int, 10> kRegularOffsets = {0, 49, 99, 149, 199, 249, 299, 349, 449, 499};
}  // namespace

bool isWorldCode(int code) {
  return (code >= 1 && code <= static_cast<int>(kRegularOffsets.size())) || code == keys::kCyberWorld ||
         code == keys::kAlienWorld;
}

std::optional<LevelRange> levelRange(int code) {
  if (!isWorldCode(code)) return std::nullopt;
  if (code == keys::kCyberWorld || code == keys::kAlienWorld) return LevelRange{};
  const auto index = static_cast<size_t>(code - 1);
  LevelRange range{kRegularOffsets[index] + 1, std::nullopt};
  // World 2: offset 49 gives first 50, and the next offset, 99, is its last level. World 10 has no
  // next entry and stays open-ended.
  if (index + 1 < kRegularOffsets.size()) range.last = kRegularOffsets[index + 1];
  return range;
}

}  // namespace tarvolo::worlds
