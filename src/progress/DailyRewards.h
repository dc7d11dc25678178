#pragma once
// The daily reward calendar's logic and its stored state. Day n pays the n-th
// entry of `rewards`. A reward becomes available 24 hours after the previous
// claim and waits for the player however many days pass; only a gap of seven
// days or more sends the calendar back to day 1, and after the last day it
// starts again at day 1.
//
// Stored: "LastReward" (the last day claimed), "LastRewardTime" (the claim
// moment as ISO 8601 text with seven fraction digits and the offset, the
// round-trip form of DateTime) and "DebugTime" (the test offset in whole hours).
// A stored time that does not read, or lies in the future, is logged and does
// not hold the calendar back; while the device clock reads as turned back
// (the clock-tamper check) nothing is claimable.
#include <functional>
#include <string>
#include <vector>

#include "platform/services/clock/DateTime.h"
#include "progress/AdvertOffers.h"
#include "progress/DailyRewardsCore.h"

namespace tarvolo {

template <typename Owner>
class FieldList;

// One entry of the calendar.
struct Reward {
  std::string unit;  // "Gems", "Coins", or a reward named by its unit alone
  int reward = 0;    // the amount; 0 or less: no amount, shown by its unit
  std::string sprite;

  static void reflect(FieldList<Reward>& f);
};

class DailyRewardsInterface;

class DailyRewards : public DailyRewardsCore, public DoubledDailyClaim {
 public:
  static constexpr const char* kLastRewardTime = "LastRewardTime";
  static constexpr const char* kLastReward = "LastReward";
  static constexpr const char* kDebugTime = "DebugTime";
  static constexpr const char* kDateFormat = "O";
  // Stored test offsets beyond this many hours (ten years) are not believed.
  static constexpr int kMaxDebugHours = 24 * 366 * 10;

  std::vector<Reward> rewards;
  DateTime lastRewardTime;
  int availableReward = 0;
  int lastReward = 0;
  bool keepOpen = false;
  Duration debugTime;

  using ClaimListener = std::function<void(int)>;
  int addClaimListener(ClaimListener listener);
  void removeClaimListener(int id);

  static DailyRewards* Instance(const Engine& engine);

  void awake() override;
  void start() override;
  void onDestroy() override;
  void onApplicationPause(bool paused) override;

  void CheckRewards();
  Duration GetTimeDifference() const;
  void ClaimPrize();
  void ClaimPrizeAfterWatchAd() override;
  // The entry for a 1-based day; an empty reward (logged) outside the list.
  Reward GetReward(int day) const;
  void Reset();
  void LoadDebugTime();

  // The window that pays claims made after an advert (it sets itself).
  void setInterface(DailyRewardsInterface* window) { window_ = window; }
  void clearInterface(const DailyRewardsInterface* window) {
    if (window_ == window) window_ = nullptr;
  }

  static void reflect(TypeBuilder<DailyRewards>& t);

 private:
  bool claim(bool doubled);
  DateTime clockNow() const { return now + debugTime; }
  std::vector<std::pair<int, ClaimListener>> claimListeners_;
  int nextClaimId_ = 1;
  DailyRewardsInterface* window_ = nullptr;
  bool duplicate_ = false;
};

}  // namespace tarvolo
