#pragma once
// Keeps the level background (a child of the camera) covering the whole
// view: on a screen wider or taller than the art was drawn for (a phone held
// sideways is about 2.2:1), the art is scaled up evenly until it fills the
// view; where it already fills it, it keeps its drawn size.
#include <string>

#include "platform/Component.h"
#include "platform/scene/Registry.h"

namespace tarvolo {

class BackgroundCover : public Component {
 public:
  void lateUpdate() override;
  static void reflect(TypeBuilder<BackgroundCover>& t);

 private:
  // The last view and sprite fitted, so the work runs only when one changes.
  Vec2 fittedView_{};
  std::string fittedSprite_;
};

}  // namespace tarvolo
