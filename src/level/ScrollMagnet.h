#pragma once
// The scroll's magnet, switched by the ability set-up of the worn ninja on
// the scene objects "Orb" and "NGP Orb": with it on, the scroll's pickup
// area grows and a touched scroll flies to the ninja. GetOrb implements it.
namespace tarvolo {

class ScrollMagnet {
 public:
  virtual ~ScrollMagnet() = default;
  virtual void makeMagnetic() = 0;
  virtual void removeMagnetic() = 0;
};

}  // namespace tarvolo
