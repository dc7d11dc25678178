#pragma once
// The trigger areas of a level's rings, as the ninja sets them at every
// launch: widened for a ninja with the ring finder, back to their normal
// size for one without. The ring holder (MasterRingScript on "RingsHolder"
// or "RingsHolderNGP") implements it, so the ninja needs none of the
// collectibles' headers.
namespace tarvolo {

class RingAreas {
 public:
  virtual ~RingAreas() = default;
  // Widens every ring area by a fifth, once per level scene.
  virtual void increaseRingCollider() = 0;
  // Sets every ring area to its normal size; no widening follows in this
  // level scene.
  virtual void resetRingColliderSize() = 0;
};

}  // namespace tarvolo
