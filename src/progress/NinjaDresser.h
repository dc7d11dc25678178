#pragma once
// What the shop's ninjas page asks of the scene it is open in after a ninja
// was bought or chosen to wear: the level's screens (UIManager on "UI")
// implement it and let the ninja in play take the stored choice at once,
// its animation set, its abilities and the owned ninjas its switch buttons
// cycle through. The level select has no ninja in play and no dresser.
namespace tarvolo {

class NinjaDresser {
 public:
  virtual ~NinjaDresser() = default;
  virtual void dressNinjaInPlay() = 0;
};

}  // namespace tarvolo
