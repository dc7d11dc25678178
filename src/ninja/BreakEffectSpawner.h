#pragma once
// What the ninja asks of a breakable piece's material component (the
// component hitVfx on the piece, still to come) when it breaks the piece:
// the break effect at the piece's position. A piece without one breaks
// without an effect.
#include "platform/Math.h"

namespace tarvolo {

class BreakEffectSpawner {
 public:
  virtual ~BreakEffectSpawner() = default;
  virtual void destroyStone(Vec2 at) = 0;
  virtual void destroySpikeBall(Vec2 at) = 0;
};

}  // namespace tarvolo
