#pragma once
// The achievement controller on "AchievementManager": one instance, kept
// across scene loads. It holds the targets of the six counted types (ten
// levels each, from the targets table), adds what the levels report, sets a
// type's ready flag the moment its count reaches the target of its level and
// pops up a notice in the level's notice grid, and shows on the level select's
// achievements button whether any reward waits.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "progress/AchievementCounter.h"
#include "progress/AchievementRules.h"

namespace tarvolo {

class AchievementElement;
class AchievementWindowButton;

class AchievementsControl : public Component, public AchievementCounter {
 public:
  std::vector<Ref<AchievementElement>> achievements;  // not used by the logic
  AchievementRows data;                               // the targets table
  Ref<GameObject> achievementotifPrefab;              // the notice, with an AchievementElement
  Ref<GameObject> achievementNotification;            // not used by the logic
  Ref<AchievementWindowButton> achievementsIconObj;   // found when needed
  std::vector<std::int32_t> orbAchievementLevels, enemyAchievementLevels, distanceAchievementLevels,
      scoreAchievementLevels, coinsAchievementLevels, ringsAchievementLevels;
  std::vector<std::vector<std::int32_t>> listOfAchievementLists;  // by type 0 to 5
  std::vector<std::string> achievementIcons;  // picture per type; index 6 is the advert icon
  bool resetAchievements = false;             // clears every achievement key at start
  float noticeLifetime = 3.0f;                // seconds a notice stays
  float noticeSpacing = 66.0f;                // canvas units between stacked notices

  static AchievementsControl* Instance(const Engine& engine);

  void awake() override;
  void onDestroy() override;

  // AchievementCounter
  void addValuesAndCheckAchievements(AchievementType achievementType, int valueAdded) override;
  void checkAdAchievement() override;

  // Ready picture and badge on the scene object "Achievements" while any
  // type's reward waits, the plain picture otherwise.
  void checkAchievementsReady() override;
  // Reads the targets table into the six target lists.
  void InitAchievementsList();
  // Stores 0 in the count, level and ready keys of every type.
  void resetAllAchievements();

  // The target of the type at its level (level clamped to 0 .. 9); the Ads
  // target is 3; 0 for a type without targets.
  std::int32_t targetOf(AchievementType type, int level) const;
  // The picture of an icon index; empty when the list has none.
  std::string iconOf(int index) const;
  // The notices shown since the control started (for the run summary).
  int noticesShown() const { return noticesShown_; }

  static void reflect(TypeBuilder<AchievementsControl>& t);

 private:
  void showNotice(int iconIndex, const std::string& header);
  std::string translate(const std::string& term) const;

  bool duplicate_ = false;
  int sceneListener_ = 0;
  int noticesShown_ = 0;
};

}  // namespace tarvolo
