#pragma once
// The ring holder of a rings level ("RingsHolder", in New Game Plus
// "RingsHolderNGP"): its children are the numbered rings (GetRing). It
// keeps the order in which they were taken and decides whether a touched
// ring counts: the ring next in turn always, any ring for a ninja with the
// ring finder. Every ring that counts is one objective done.
#include <cstdint>
#include <vector>

#include "level/RingAreas.h"
#include "platform/Component.h"

namespace tarvolo {

class GameController;
class Skull;

class MasterRingScript : public Component, public RingAreas {
 public:
  // The normal size of a ring's trigger area (width, height).
  static constexpr float kRingAreaWidth = 0.56f;
  static constexpr float kRingAreaHeight = 1.68f;
  static constexpr float kRingFinderGrowth = 1.2f;

  std::vector<std::int32_t> ringsCollected;  // ring numbers, in the order taken
  Ref<GameController> gameController;        // found at start when not set
  bool ringSizeIncreased = false;
  Ref<Skull> ninjaReference;  // the ninja that touched a ring last

  void start() override;

  // True when the ring counts; a counted ring is recorded and reported to
  // the level controller as one objective done.
  bool addRingToList(std::int32_t ringNum);
  void setNinjaReference(Skull* ninja) { ninjaReference = ninja; }
  // The ring number that is next in turn: the smallest one not yet taken.
  std::int32_t nextRingInTurn() const;

  void increaseRingCollider() override;
  void resetRingColliderSize() override;

  static void reflect(TypeBuilder<MasterRingScript>& t);

 private:
  bool ninjaHasRingFinder() const;
  GameController* controller();
};

}  // namespace tarvolo
