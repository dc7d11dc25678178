#pragma once
// One row of the achievements window, one per achievement type: its header
// ("Get 10 Coins"), icon, progress towards the target of its current level
// and the claim button, enabled while the reward waits. Claiming pays 1 gem,
// starts the count again from 0 and moves the type to its next level (at most
// 9). The in-level notice is the same element, shown with a header and icon
// only (`notice`).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "progress/AchievementCounter.h"
#include "progress/AchievementRules.h"

namespace tarvolo {

class AchievementsControl;
class Animator;
class Button;
class Image;
class Slider;
class Text;

class AchievementElement : public Component {
 public:
  AchievementType thisAchievementType = AchievementType::Orb;
  AchievementRows data;                     // the targets table, from the controller
  std::vector<std::int32_t> achievementLevels;  // the ten targets of the type
  std::vector<std::string> achievementIcons;    // pictures by type; empty: the controller's
  Ref<GameObject> claimBurstVfx;            // shown where the claim button is
  Ref<Text> achievementProgressText;        // "4/10"
  Ref<Slider> achivementProgressSlider;
  Ref<Text> header;
  Ref<Image> achievementIcon;
  Ref<Button> claimButton;                  // with an animator that draws the eye
  Ref<Animator> animator;
  Ref<AchievementsControl> achvController;  // found on claim
  bool notice = false;                      // an in-level notice: shows what it is given

  void start() override;
  void onEnable() override;

  // Reads the type's level, count and ready flag and shows them.
  void loadAchievement();
  void setAchievementProgressText(int currentValue, int maxValue);
  // Fills achievementLevels from a column of the targets table.
  void replaceAchievementList(const std::string& achievementType);
  void enableClaimButton();
  void disableClaimButton();
  // The claim button's operation.
  void claimAchievement();
  // Header and icon of a notice.
  void showAsNotice(const std::string& icon, const std::string& text);

  static void reflect(TypeBuilder<AchievementElement>& t);

 private:
  AchievementsControl* control();
  std::string translate(const std::string& term) const;
  std::string iconOf(int index);
  void showHeaderAndProgress(int level, std::int32_t count);
};

}  // namespace tarvolo
