#pragma once
// Where the achievement controller gets its targets table (the text resource
// "Achievements"): a component on the controller's own object implements it,
// so the controller needs no table reader of its own.
#include <map>
#include <string>
#include <vector>

namespace tarvolo {

// One row of the targets table: column name to number. Rows 0 to 9 are the
// achievement levels 0 to 9.
using AchievementRow = std::map<std::string, double>;
using AchievementRows = std::vector<AchievementRow>;

class AchievementTargetsSource {
 public:
  virtual ~AchievementTargetsSource() = default;
  virtual AchievementRows readAchievementTable() = 0;
};

}  // namespace tarvolo
