#pragma once
// A launch station: a trigger area that catches a flying ninja and anchors it
// here for a new launch with the rubber band, as from the level's starting
// point, without spending a ninja. A station tagged "Station" scores a
// "Transit" trick. Once the ninja is launched from it, the station accepts a
// ninja again after `timeTillReactivate`. A floor button may switch it.
//
// A ninja that is already anchored in its area (the level's first station)
// is only taken as this station's ninja, whether it is there when the
// station starts or arrives later.
#include "ninja/LaunchStation.h"
#include "objects/IcanUseButton.h"

namespace tarvolo {

class Collider2D;
class GameController;
class Skull;
class SpriteRenderer;

class ShootStation : public LaunchStation, public IcanUseButton {
 public:
  Ref<GameController> gameController;  // found at start when not set
  Ref<Skull> playerScript;
  Ref<GameObject> playerObj;
  Ref<GameObject> centerOfShootStation;  // the rubber band's anchor at this station
  Ref<Collider2D> ShootStationCollider;  // found at start when not set
  float timeTillReactivate = 1;
  bool hasShot = false;  // set by the ninja's launch
  Ref<GameObject> circleAnimation;  // the highlight while a caught ninja waits
  // The power lamp is level data (energySprite); an unpowered station
  // ignores the ninja.

  void start() override;
  void update() override;
  void onTriggerEnter2D(Collider2D& other) override;
  void onTriggerStay2D(Collider2D& other) override;


  Vec2 framedPosition() const override;
  void markShotFrom() override { hasShot = true; }

  static void reflect(TypeBuilder<ShootStation>& t);

 private:
  void catchFlyingNinja(Skull& ninja);
  // Takes the ninja behind `other` if it is an anchored ninja.
  void adoptAnchoredNinja(Collider2D& other);
  void adopt(Skull& ninja);
};

}  // namespace tarvolo
