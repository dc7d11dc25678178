#pragma once
// The daily reward window of the level select: builds the day cells from the
// logic's reward list, shows the countdown to the next reward on the
// calendar button, pays claimed rewards into the wallet (doubled after a
// rewarded advert watched to the end), and opens by itself when a reward is
// waiting. It sits with DailyRewards on "Daily Rewards Landscape"; its
// buttons are wired in the scene to the operations below.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Routine.h"

namespace tarvolo {

class Text;
class Image;
class DailyRewards;
class DailyRewardUI;
class CalendarHost;

class DailyRewardsInterface : public Component {
 public:
  Ref<GameObject> canvas;
  Ref<GameObject> dailyRewardPrefab;
  Ref<GameObject> RewardPlaceholderImage;
  bool isDebug = false;
  Ref<GameObject> panelDebug;
  Ref<GameObject> buttonAdvanceDay;
  Ref<GameObject> buttonAdvanceHour;
  Ref<GameObject> buttonReset;
  Ref<GameObject> buttonReloadScene;
  Ref<GameObject> panelReward;
  Ref<Text> textReward;
  Ref<GameObject> buttonCloseReward;
  Ref<Image> imageReward;
  Ref<GameObject> buttonClaim;
  Ref<GameObject> buttonClaimDblAd;
  Ref<GameObject> buttonClose;
  Ref<GameObject> buttonCloseWindow;
  Ref<Text> textTimeDue;
  Ref<GameObject> dailyRewardsGroup;
  Ref<GameObject> scrollRect;
  bool readyToClaim = false;
  std::vector<Ref<DailyRewardUI>> dailyRewardsUI;
  Ref<DailyRewards> dailyRewards;
  Ref<GameObject> levelSelectUI;
  Ref<GameObject> rewardUINotification;
  Ref<Image> rewardButtonSpriteHolder;
  std::string rewardActiveSprite;
  std::string rewardInactiveSprite;
  Ref<Text> timeDifferenceText;
  // The grid: cells per row and the step between cells (canvas units).
  int gridColumns = 8;
  float cellStepX = 150;
  float cellStepY = 160;
  // Where the calendar's list would scroll to (0 bottom, 1 top), set by SnapToReward.
  float scrollPosition = 1;
  Ref<GameObject> gemsAlert;   // "GetAnyGems"
  Ref<GameObject> wallet;      // "TopHud"

  void awake() override;
  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;
  void start() override;
  void update() override;
  void onApplicationPause(bool paused) override;

  void UpdateUI();
  void CheckTimeDifference();
  void OnClaimPrize(int day);
  void OnClaimPrizeAfterAd(int day);
  void OnInitialize(bool error, const std::string& errorMessage);
  void InitializeDailyRewardsUI();
  void activateCanvas();
  void SnapToReward();
  void updateClaimAndUI();
  Routine timeCountdownTextLvSelect();

  // Buttons.
  void claimPressed();
  void claimDoubledPressed();
  void closeRewardPressed();
  void closePressed();
  void closeWindowPressed();
  void advanceDayPressed();
  void advanceHourPressed();
  void resetPressed();
  void reloadScenePressed();

  static void reflect(TypeBuilder<DailyRewardsInterface>& t);

 private:
  void pay(int day, bool doubled);
  CalendarHost* host() const;
  std::string translate(const std::string& term) const;
  void showNextRewardIn(const std::string& formatted);
  int claimListener_ = 0;
  int initializeListener_ = 0;
  bool built_ = false;
  RoutineHandle countdown_;
};

}  // namespace tarvolo
