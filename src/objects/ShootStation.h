#pragma once
// A launch station: a trigger area at a launch point. The anchored ninja
// waiting inside it takes it as its station (the camera frames the station,
// the launch marks it as shot from).
//
// This is the first station's part of the launch station only: it adopts a
// ninja that is anchored (kinematic body) in its area, whether the ninja is
// there when the station starts or arrives later. Catching a flying ninja,
// re-anchoring it, the score popup, the highlight, the reactivation delay
// and the power switch follow with the full launch station.
#include "ninja/LaunchStation.h"

namespace tarvolo {

class Collider2D;
class Skull;

class ShootStation : public LaunchStation {
 public:
  Ref<Skull> playerScript;
  Ref<GameObject> playerObj;
  Ref<GameObject> centerOfShootStation;  // the rubber band's anchor at this station
  Ref<Collider2D> ShootStationCollider;  // found at start when not set
  bool hasShot = false;                  // set by the ninja's launch

  void start() override;
  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerStay2D(Collider2D& other) override;

  Vec2 framedPosition() const override;
  void markShotFrom() override { hasShot = true; }

  static void reflect(TypeBuilder<ShootStation>& t);

 private:
  // Takes the ninja behind `other` if it is an anchored ninja.
  void adoptAnchoredNinja(Collider2D& other);
  void adopt(Skull& ninja);
};

}  // namespace tarvolo
