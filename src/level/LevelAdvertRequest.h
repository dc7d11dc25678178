#pragma once
// The rewarded adverts offered on the level's defeat pages: a continue (one
// heart, then play on) and a level skip (one star, back to the map). The
// buttons call these operations; the reward goes to the level's UIManager
// when the advert service reports the advert as watched to the end.
// Skipped, failed or unavailable adverts grant nothing.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

enum class AdvertResult;

class LevelAdvertRequest : public Component {
 public:
  std::string placement = "rewardedVideo";

  void showAdForHeartInLevel();
  void showAdForSkipLv();

  static void reflect(TypeBuilder<LevelAdvertRequest>& t);

 private:
  enum class Reward { Continue, SkipLevel };
  void request(Reward reward, const char* eventKey);
  void granted(Reward reward, AdvertResult result);
};

}  // namespace tarvolo
