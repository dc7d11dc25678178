#pragma once
// What the level camera tells the in-level tutorial when the opening pan of
// a first game ends: show the launch gesture. The camera finds the component
// implementing it on "TutorialMngrInLv" and does nothing while there is none.
namespace tarvolo {

class LaunchTutorialCue {
 public:
  virtual ~LaunchTutorialCue() = default;
  virtual void activateShootNinjaTutorial() = 0;
};

}  // namespace tarvolo
