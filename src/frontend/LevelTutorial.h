#pragma once
// What the ninja tells the in-level tutorial (TutorialMngrInLv, on the
// object of that name). The ninja finds the component implementing it on
// that object and does nothing while there is none.
namespace tarvolo {

class LevelTutorial {
 public:
  virtual ~LevelTutorial() = default;
  // The first launch has been made: the "shoot the ninja" step ends.
  virtual void EndShootNinjaTutorial() = 0;
};

}  // namespace tarvolo
