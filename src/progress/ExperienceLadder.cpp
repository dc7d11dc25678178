/*
 * Turns saved star records into experience and experience into a rank. Callers pass the result of
 * countExperience to climb with a ladder, then compare the climbed rank with the one
 * readStoredRank returns.
 */
#include "progress/ExperienceLadder.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"

namespace tarvolo::experience {

std::vector<std::int32_t> defaultThresholds() {
  // These first six steps sum to 62; the nineteen of 15 below add 285.
  std::vector<std::int32_t> t = {5, 8, 10, 12, 13, 14};
  t.insert(t.end(), 19, 15);
  return t;
}

int countExperience(const PreferenceStore& prefs) {
  using keys::StarFamily;
  constexpr StarFamily kFamilies[] = {StarFamily::Regular, StarFamily::NewGamePlus,      StarFamily::Alien,
                                      StarFamily::AlienNewGamePlus, StarFamily::Cyber, StarFamily::CyberNewGamePlus};
  int xp = 0;
  for (int level = 0; level <= kLastCountedLevel; ++level) {
    for (StarFamily family : kFamilies) {
      if (prefs.getInt(keys::levelStars(level, family)) > 0) ++xp;
    }
  }
  return xp;
}

Climb climb(int experience, std::span<const std::int32_t> thresholds) {
  Climb c{0, experience};
  for (std::size_t i = 0; i < thresholds.size(); ++i) {
    const std::int32_t t = thresholds[i];
    // Stopping here also keeps the thresholds after the bad one from being reached.
    if (t < 1) {
      log::warn("Experience: rank threshold {} is {}; the ladder stops below it", i, t);
      break;
    }
    // With the default ladder, 15 experience pays 5 and then 8, which gives rank 2 with 2 left
    // towards the 10 of the next.
    if (c.remaining >= t) {
      c.remaining -= t;
      ++c.rank;
    }
  }
  return c;
}

int readStoredRank(PreferenceStore& prefs, int topRank) {
  const std::int32_t stored = prefs.getInt(keys::NinjaRank);
  // The inner max keeps the upper bound from falling below 0, since std::clamp needs ordered
  // bounds.
  const int valid = std::clamp<std::int32_t>(stored, 0, std::max(topRank, 0));
  if (valid != stored) {
    log::warn("Experience: \"{}\" holds {}, outside 0 to {}; it is read and stored as {}", keys::NinjaRank, stored,
              topRank, valid);
    prefs.setInt(keys::NinjaRank, valid);
  }
  return valid;
}

}  // namespace tarvolo::experience
