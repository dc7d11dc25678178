#pragma once
// A score popup's rise: each time the popup is shown it floats up by
// floatHeight over `duration` seconds from where it was placed. The popup's
// own data hides it again.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class ScoreTravelUp : public Component {
 public:
  Vec2 startPosition{};
  Vec2 endPosition{};
  float floatHeight = 1;
  float elapsedTime = 0;
  float duration = 1;

  void onEnable() override;
  void update() override;

  static void reflect(TypeBuilder<ScoreTravelUp>& t);
};

}  // namespace tarvolo
