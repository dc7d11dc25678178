#pragma once
// The rest clock that floats upright above the ninja. Its radial-fill image
// (the ninja's clockImage) shows how long the ninja has lain still.
//
// Images are drawn by a canvas in screen space, so the clock object carries
// a world-sorted canvas and, after everything has moved this frame, places
// its image at the screen point of the clock and sizes it to clockWorldSize.
#include "platform/Component.h"
#include "platform/Math.h"

namespace tarvolo {

class Image;

class RespawnClock : public Component {
 public:
  Ref<GameObject> parentObj;  // the ninja; empty: the object this clock hangs under
  Vec2 playerOffset{0, 0.75f};
  // Diameter of the clock in world units.
  float clockWorldSize = 0.55f;

  void awake() override;
  void lateUpdate() override;

  // The radial-fill image in this object or its children.
  Image* clockImage() const { return clockImage_.get(); }

  static void reflect(TypeBuilder<RespawnClock>& t);

 private:
  void followParent();
  void placeImageOnScreen();
  Ref<Image> clockImage_;
};

}  // namespace tarvolo
