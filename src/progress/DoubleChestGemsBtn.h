#pragma once
// The button on the level chest banner that offers a rewarded advert for a
// larger, fixed amount of gems. The chest is already marked as opened when
// the banner shows, so the advert replaces claiming the chest: watched to the
// end it hides the banner ("Chest Reward") and pays kDoubledGems; closed
// early, unavailable or failed it pays nothing and the banner stays.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

enum class AdvertResult;

class DoubleChestGemsBtn : public Component {
 public:
  std::string placement = "rewardedVideo";
  static constexpr int kDoubledGems = 4;

  void watchAdForDblGemChestBtn();

  static void reflect(TypeBuilder<DoubleChestGemsBtn>& t);

 private:
  void closed(AdvertResult result);
  bool waiting_ = false;
};

}  // namespace tarvolo
