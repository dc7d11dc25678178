#pragma once
// The first level's launch-gesture hint, on the scene object
// "TutorialMngrInLv" of the level play scene. When the opening pan of a
// first game ends, the level camera starts it: a finger slides from the
// ninja 2 units left and 2 units down, once every 2 s, until the ninja's
// first launch ends it.
#include <string>

#include "frontend/LevelTutorial.h"
#include "level/LaunchTutorialCue.h"
#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Ref.h"

namespace tarvolo {

class Animator;

class TutorialMngrInLv : public Component, public LevelTutorial, public LaunchTutorialCue {
 public:
  Ref<GameObject> fingerObjectHolder;
  Ref<GameObject> tutFinger;
  Ref<Animator> fingerAnimController;
  Vec2 ninjaPos{};
  Vec2 fingerDragEndPos{};
  float dragTime = 0;
  bool shootNinjaTut = false;

  // Where the finger starts, from the ninja, and how far it slides.
  static constexpr Vec2 kFingerFromNinja{1, 1};
  static constexpr Vec2 kSlide{2, 2};

  void start() override;
  void update() override;

  void activateShootNinjaTutorial() override;
  void EndShootNinjaTutorial() override;
  // The regular star key of a level.
  std::string GetLevelKey(int number) const;

  static void reflect(TypeBuilder<TutorialMngrInLv>& t);

 private:
  bool findNinja();
  bool ninjaFound_ = false;
};

}  // namespace tarvolo
