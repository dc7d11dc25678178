#pragma once
// A balloon holding an object on a string. Its body's gravity (level data)
// makes it rise; it never goes above the ceiling marker's height. Every
// frame the string is drawn from its top end to the hung object. A poppable
// balloon pops when the ninja touches it: the hung object is let go (it
// falls free) and the balloon is removed.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class LineRenderer;
class SoundManager;

class Baloon : public Component {
 public:
  Ref<GameObject> maxFloatHeight;  // marks the ceiling
  Ref<GameObject> connectedObj;    // hangs from the balloon
  Ref<GameObject> anchorPos;       // the string's top end
  Vec2 floatHeightMax{};
  Ref<LineRenderer> ourLineRenderer;
  bool poppable = false;
  // Shown where the balloon pops (a template); none shows nothing.
  Ref<GameObject> popEffect;

  void start() override;
  void update() override;
  void onCollisionEnter2D(const Collision2D& collision) override;

  static void reflect(TypeBuilder<Baloon>& t);

 private:
  void holdUnderCeiling();
  void drawString();

  bool hasCeiling_ = false;
  Ref<SoundManager> sounds_;
};

}  // namespace tarvolo
