#pragma once
// What the level controller reports to the achievement controller (the
// component AchievementsControl on the persistent "AchievementManager"). The
// level controller finds the component implementing it on that object and
// does nothing while there is none.
#include <cstdint>

namespace tarvolo {

// The achievement kinds, in the achievement controller's order; their names
// form the saved keys. The first six count what levels report, Ads counts the
// adverts watched, Notification counts nothing.
enum class AchievementType : std::int64_t {
  Orb = 0,
  Monster = 1,
  Distance = 2,
  Score = 3,
  Coins = 4,
  Rings = 5,
  Notification = 6,
  Ads = 7
};

class AchievementCounter {
 public:
  virtual ~AchievementCounter() = default;
  // Adds `value` to the type's count and unlocks what it reaches.
  virtual void addValuesAndCheckAchievements(AchievementType type, int value) = 0;
  // The achievement for adverts watched.
  virtual void checkAdAchievement() = 0;
  // Refreshes the level select's achievements button (its "ready" picture);
  // the advert manager calls it after a finished advert. Nothing to refresh
  // where there is no such button.
  virtual void checkAchievementsReady() {}
};

}  // namespace tarvolo
