#pragma once
// The level select's achievements button (scene object "Achievements"): its
// picture and badge tell whether a reward waits. The achievement controller
// decides; the button only shows.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class AchievementWindowButton : public Component {
 public:
  std::string achievementRdySprite;       // while a reward waits
  std::string achievementNotReadySprite;  // otherwise
  Ref<GameObject> achievementNotification;  // the badge

  // The ready picture and the badge, or the plain picture without it.
  void showReady(bool ready);
  bool showsReady() const { return ready_; }

  static void reflect(TypeBuilder<AchievementWindowButton>& t);

 private:
  bool ready_ = false;
};

}  // namespace tarvolo
