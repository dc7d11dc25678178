#pragma once
// A piece that carries the ninja out of sight for a while (a barrel, a
// portal) hides its sprites and trail and holds its body still where it is,
// instead of deactivating the ninja or switching its collider off: either of
// those would report the ninja as leaving every trigger area it is in
// (deadly zones, water, fences) and stop the routines the ninja keeps for its
// whole life. Only a real move of the body makes it leave an area.
#include <vector>

#include "platform/Ref.h"

namespace tarvolo {

class Skull;
class SpriteRenderer;

class NinjaCarry {
 public:
  // Hides the ninja and holds it (no gravity, no velocity; held, so resting
  // does not use it up). Does nothing when already carrying.
  void hide(Skull& ninja);
  // Shows the carried ninja again with its own gravity; its velocity is the
  // caller's to give. Does nothing when not carrying.
  void show();
  bool carrying() const { return carrying_; }

 private:
  Ref<Skull> ninja_;
  std::vector<Ref<SpriteRenderer>> hidden_;
  float gravityScale_ = 1;
  bool carrying_ = false;
};

}  // namespace tarvolo
