#pragma once
// The rewarded adverts of a scene: a heart on the level select, a continue or
// a level skip inside a level, the doubled daily reward, the chest's and the
// pop-up's gems. The component sits on the scene object "AdManager" of the
// scenes that offer adverts; it starts the adverts service when it starts,
// asks it to show the advert of the placement "rewardedVideo", and grants the
// reward once the service reports the advert as watched to the end. An
// advert that is not ready does nothing (the player keeps the page they are
// on); one that is skipped or fails grants nothing.
//
// The heart and skip requests are bound to buttons; the daily calendar and
// the chest reach the manager through AdvertOffers (findAdvertOffers).
#include <string>

#include "platform/Component.h"
#include "progress/AdvertOffers.h"

namespace tarvolo {

enum class AdvertResult;

class AdManager : public Component, public AdvertOffers {
 public:
  static constexpr const char* kPlacement = "rewardedVideo";
  // Gems paid by the chest's and by the pop-up's advert.
  static constexpr int kChestGems = 4;
  static constexpr int kPopUpGems = 2;

  // What the latest request of onAdResult's kind asked for: every request
  // sets both, so a skip advert closed early cannot turn a later continue
  // into a skip, and a skip inside a level grants no level select heart.
  bool inLv = false;    // asked for inside a level (a continue or a skip)
  bool skipLv = false;  // asked for to skip the level
  // The game's identifier for the adverts service.
  std::string gameId = "tarvolo";

  void start() override;

  // Requests (buttons, and AdvertOffers for the calendar and the chest).
  void showAdForHeart();
  void showAdForHeartInLevel();
  void showAdForSkipLv();
  void showAdForDblDailyRwrd() override;
  void showDblChestAd() override;
  void showPopUpAd();

  // The showing operations, one per result handler.
  void showAd(const std::string& placement);
  void showAdDblDayRwrd(const std::string& placement);
  void showAdDblChestReward(const std::string& placement);
  void showPopUpAdReward(const std::string& placement);

  // The result handlers, run by the service once the advert has closed.
  void onAdResult(AdvertResult result);
  void onAdResultDblDaily(AdvertResult result);
  void onAdResultDblChest(AdvertResult result);
  void onAdResultPopUp(AdvertResult result);

  static void reflect(TypeBuilder<AdManager>& t);

 private:
  using Handler = void (AdManager::*)(AdvertResult);
  void show(const std::string& placement, Handler handler);
  // Adds 1 to the count of finished adverts ("AdsAchievementCount").
  int countAdvert();
  void addGems(int gems);
};

}  // namespace tarvolo
