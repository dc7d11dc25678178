#pragma once
// The rewarded adverts that other screens of the meta-game ask for, and what
// the advert manager asks back when such an advert has been watched to the
// end. The advert manager (AdManager on the scene object "AdManager")
// implements AdvertOffers; the daily calendar's logic (on "Daily Rewards
// Landscape") implements DoubledDailyClaim. An advert that is not ready
// does nothing; one closed early grants nothing.
namespace tarvolo {

class Engine;

class AdvertOffers {
 public:
  virtual ~AdvertOffers() = default;
  // The daily calendar's "claim doubled" advert: when it finishes, the
  // manager calls DoubledDailyClaim::ClaimPrizeAfterWatchAd.
  virtual void showAdForDblDailyRwrd() = 0;
  // The level reward chest's advert: when it finishes, the manager hides
  // "Chest Reward", adds 4 gems and shows 4 on the gem alert.
  virtual void showDblChestAd() = 0;
};

// The advert manager of the open scenes, or null (logged) when there is none.
AdvertOffers* findAdvertOffers(Engine& engine);

class DoubledDailyClaim {
 public:
  virtual ~DoubledDailyClaim() = default;
  // Pays the waiting daily reward twice over.
  virtual void ClaimPrizeAfterWatchAd() = 0;
};

}  // namespace tarvolo
