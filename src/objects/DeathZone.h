#pragma once
// The level's safe area, a trigger covering its playable part: a ninja that
// leaves it while alive and free is killed. One held by a level piece (a
// platform, fence, water, rope) is not, and the area tests again only when
// the ninja comes back in and leaves once more.
#include "platform/Component.h"

namespace tarvolo {

class DeathZone : public Component {
 public:
  void onTriggerExit2D(Collider2D& other) override;

  static void reflect(TypeBuilder<DeathZone>& t);
};

}  // namespace tarvolo
