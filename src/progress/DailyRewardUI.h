#pragma once
// One day cell of the daily reward calendar: the day number, the reward's
// amount (or its unit) and picture, and a background that shows whether the
// day is claimable now, still to come, or claimed. Every seventh day has the
// larger background.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"
#include "progress/DailyRewards.h"

namespace tarvolo {

class Text;
class Image;

enum class DailyRewardState { UNCLAIMED_AVAILABLE = 0, UNCLAIMED_UNAVAILABLE = 1, CLAIMED = 2 };

class DailyRewardUI : public Component {
 public:
  bool showRewardName = false;
  Ref<Text> textDay;
  Ref<Text> textReward;
  Ref<Image> imageRewardBackground;
  Ref<Image> imageReward;
  std::string imageClaimed;
  std::string imageGreater;
  Color colorClaim{1, 0.85f, 0.3f, 1};
  Color colorUnclaimed = Color::white();
  int day = 0;
  Reward reward;
  DailyRewardState state = DailyRewardState::UNCLAIMED_UNAVAILABLE;

  void awake() override;
  void Initialize();
  void Refresh();

  static void reflect(TypeBuilder<DailyRewardUI>& t);

 private:
  std::string background_;  // the background picture before any claim
};

}  // namespace tarvolo
