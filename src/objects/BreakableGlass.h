#pragma once
// A glass pane the ninja breaks. Each counted hit takes one from
// hitsTillBreak and shows the cracked sprite; the last one removes the pane.
// A counted hit slows the ninja to what the pane's velocity saver recorded
// as it came in (a third of its approach velocity), so it flies on through
// the broken pane slowed. Hits within countDownToNextHit of a counted hit
// (3 seconds) do nothing.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class PlayerGlassVelocitySaver;

class BreakableGlass : public Component {
 public:
  static constexpr float kSecondsBetweenHits = 3;

  int hitsTillBreak = 1;
  std::string brokenGlass;  // the cracked sprite
  float countDownToNextHit = 0;
  // The sensor in front of the pane that records the ninja's approach.
  Ref<PlayerGlassVelocitySaver> velocitySaver;

  void start() override;
  void update() override;
  void onCollisionEnter2D(const Collision2D& collision) override;

  static void reflect(TypeBuilder<BreakableGlass>& t);
};

}  // namespace tarvolo
