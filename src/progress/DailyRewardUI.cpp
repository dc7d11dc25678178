/*
 * Draws one calendar cell from values its owner sets. The owner fills in day and reward and calls
 * Initialize, then sets state and calls Refresh after each change. Both methods share background_,
 * the picture an unclaimed cell returns to, so Initialize has to come before the first Refresh.
 */
#include "progress/DailyRewardUI.h"

#include "platform/scene/Registry.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"

namespace tarvolo {

TARVOLO_ENUM_NAMES(DailyRewardState, "UNCLAIMED_AVAILABLE", "UNCLAIMED_UNAVAILABLE", "CLAIMED");

void DailyRewardUI::awake() {
  if (Image* i = imageReward.get()) colorUnclaimed = i->color;
  if (Image* b = imageRewardBackground.get()) background_ = b->sprite;
}

void DailyRewardUI::Initialize() {
  if (Text* t = textDay.get()) t->setText(std::to_string(day));
  if (Text* t = textReward.get()) {
    // An amount of 0 or less shows the unit alone. Otherwise 5 Gems reads "5", or "5 Gems" with
    // showRewardName.
    if (reward.reward <= 0) t->setText(reward.unit);
    else if (showRewardName) t->setText(std::to_string(reward.reward) + " " + reward.unit);
    else t->setText(std::to_string(reward.reward));
  }
  if (Image* i = imageReward.get()) i->setSprite(reward.sprite);
  // Records the picture if awake has not done so; it must happen before the seventh-day picture
  // replaces it.
  if (Image* b = imageRewardBackground.get(); b && background_.empty()) background_ = b->sprite;
  // Days 7, 14, 21 and so on. The larger picture also goes into background_, or Refresh would put
  // the ordinary one back.
  if (day % 7 == 0 && !imageGreater.empty()) {
    background_ = imageGreater;
    if (Image* b = imageRewardBackground.get()) b->setSprite(imageGreater);
  }
}

void DailyRewardUI::Refresh() {
  Image* b = imageRewardBackground.get();
  if (!b) return;
  switch (state) {
    case DailyRewardState::UNCLAIMED_AVAILABLE:
      b->setSprite(background_);
      b->color = colorClaim;
      break;
    case DailyRewardState::UNCLAIMED_UNAVAILABLE:
      b->setSprite(background_);
      b->color = colorUnclaimed;
      break;
    case DailyRewardState::CLAIMED:
      b->setSprite(imageClaimed);
      b->color = Color::white();
      break;
  }
}

void DailyRewardUI::reflect(TypeBuilder<DailyRewardUI>& t) {
  t.field("showRewardName", &DailyRewardUI::showRewardName)
      .field("textDay", &DailyRewardUI::textDay)
      .field("textReward", &DailyRewardUI::textReward)
      .field("imageRewardBackground", &DailyRewardUI::imageRewardBackground)
      .field("imageReward", &DailyRewardUI::imageReward)
      .field("imageClaimed", &DailyRewardUI::imageClaimed)
      .field("imageGreater", &DailyRewardUI::imageGreater)
      .field("colorClaim", &DailyRewardUI::colorClaim)
      .field("colorUnclaimed", &DailyRewardUI::colorUnclaimed)
      .field("day", &DailyRewardUI::day)
      .field("reward", &DailyRewardUI::reward)
      .field("state", &DailyRewardUI::state)
      .op("Initialize", &DailyRewardUI::Initialize)
      .op("Refresh", &DailyRewardUI::Refresh);
}

TARVOLO_COMPONENT(DailyRewardUI);

}  // namespace tarvolo
