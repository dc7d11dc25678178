#pragma once
// Reads the achievement targets table (text resource "Achievements", lines 1
// to 10: the levels 0 to 9) with the short table reader, for the achievement
// controller on the same object. Number cells are kept; a text cell is logged
// and left out, so the controller reports it as a missing target.
#include "platform/Component.h"
#include "progress/AchievementTargetsSource.h"

namespace tarvolo {

class AchievementTableReader : public Component, public AchievementTargetsSource {
 public:
  AchievementRows readAchievementTable() override;

  static void reflect(TypeBuilder<AchievementTableReader>& t);
};

}  // namespace tarvolo
