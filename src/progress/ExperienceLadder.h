#pragma once
// Experience and the rank ladder, worked out from the store alone: the
// experience is the number of completed levels (one per level number and star
// family with a non-zero star record), and the ladder turns it into a rank.
// Shared by the top bar's experience holder and the run summary.
#include <cstdint>
#include <span>
#include <vector>

namespace tarvolo {

class PreferenceStore;

namespace experience {

// Level numbers 0 to 150 are counted, in each of the six star families.
inline constexpr int kLastCountedLevel = 150;

// The experience that takes the player from rank i to rank i + 1: 5, 8, 10,
// 12, 13, 14, then 15 nineteen times (347 in all for the top rank, 25).
std::vector<std::int32_t> defaultThresholds();

// One experience point for each star record above 0 of levels 0 to 150.
int countExperience(const PreferenceStore& prefs);

struct Climb {
  int rank = 0;       // thresholds passed
  int remaining = 0;  // experience gathered towards the next one
};
// Climbs the thresholds in order with the given experience. A threshold
// below 1 (bad data) would hand out ranks for nothing: the climb stops there.
Climb climb(int experience, std::span<const std::int32_t> thresholds);

// "NinjaRank" read back as a rank of the ladder (0 to topRank). A value
// outside it cannot come from the game's own writes (a corrupt or hand-edited
// store): it is logged, read as the nearest rank and stored as that rank, so
// it is reported once.
int readStoredRank(PreferenceStore& prefs, int topRank);

}  // namespace experience
}  // namespace tarvolo
