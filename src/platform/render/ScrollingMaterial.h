#pragma once
// Scrolls the texture of the drawables on its object (a laser beam, flowing
// water): the offset moves by scrollSpeed texture lengths per second, or is
// set directly with setOffset. The texture repeats, so any offset is valid.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class ScrollingMaterial : public Component {
 public:
  Vec2 scrollSpeed{0, 0};
  Vec2 offset{0, 0};
  bool useUnscaledTime = false;

  void setOffset(Vec2 o);
  Vec2 getOffset() const { return offset; }

  void start() override;
  void update() override;
  static void reflect(TypeBuilder<ScrollingMaterial>& t);

 private:
  void apply();
};

}  // namespace tarvolo
