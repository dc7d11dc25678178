#pragma once
// On a short effect (a hit spark, a puff, a blast): removes its object a
// given time of game time after it starts.
#include "platform/Component.h"

namespace tarvolo {

class EffectLifetime : public Component {
 public:
  float lifetime = 1;  // seconds of game time

  void start() override;

  static void reflect(TypeBuilder<EffectLifetime>& t);
};

}  // namespace tarvolo
