/*
 * Remembers the ready state it was last given and shows it through the Image on its own object and
 * a separate badge object. The two are handled independently: a missing image is logged and the
 * badge still follows.
 */
#include "progress/AchievementWindowButton.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/ui/Image.h"

namespace tarvolo {

void AchievementWindowButton::showReady(bool ready) {
  // Set before the visuals, so showsReady() is right even without image or badge.
  ready_ = ready;
  if (Image* image = gameObject().getComponent<Image>()) {
    image->setSprite(ready ? achievementRdySprite : achievementNotReadySprite);
  } else {
    log::warn("AchievementWindowButton: '{}' has no image to show whether a reward waits", gameObject().name());
  }
  if (GameObject* badge = achievementNotification.get()) badge->setActive(ready);
}

void AchievementWindowButton::reflect(TypeBuilder<AchievementWindowButton>& t) {
  t.field("achievementRdySprite", &AchievementWindowButton::achievementRdySprite)
      .field("achievementNotReadySprite", &AchievementWindowButton::achievementNotReadySprite)
      .field("achievementNotification", &AchievementWindowButton::achievementNotification);
}

TARVOLO_COMPONENT(AchievementWindowButton);

}  // namespace tarvolo
