#pragma once
// A level object that a deadly laser beam destroys when the beam's line
// test finds it (an enemy). The beam's box collider, tagged "Lazer", already
// reaches every body the physics moves: such a body reacts to the tag on
// contact. A body moved in code (kinematic, like a shuttling enemy) makes no
// contact with the beam's box, so the beam tells it here. An object may hear
// both in one step; its death must act once.
namespace tarvolo {

class GameObject;

class LaserTarget {
 public:
  virtual ~LaserTarget() = default;
  // `beam` is the emitter whose beam found the object.
  virtual void hitByLaser(GameObject& beam) = 0;
};

}  // namespace tarvolo
