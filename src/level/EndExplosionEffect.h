#pragma once
// On short explosion effects: the object removes itself 0.1 seconds of game
// time after it starts.
#include "platform/Component.h"

namespace tarvolo {

class EndExplosionEffect : public Component {
 public:
  void start() override;

  static void reflect(TypeBuilder<EndExplosionEffect>&) {}

 private:
  Routine removeSoon();
};

}  // namespace tarvolo
