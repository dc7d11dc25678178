#pragma once
// Two small components for buttons that leave a scene.
//
// LoadScene.deactivateAfterPress makes the button it sits on take no more
// presses, so a second press cannot start a second load.
// ChangeScene.GoToScene(name) loads the scene `name` in place of the open
// scenes; buttons, whose operations take no argument, name the scene in
// `sceneName` and call goToScene.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class LoadScene : public Component {
 public:
  void deactivateAfterPress();
  static void reflect(TypeBuilder<LoadScene>& t);
};

class ChangeScene : public Component {
 public:
  std::string sceneName;

  void GoToScene(std::string name);
  void goToScene();
  static void reflect(TypeBuilder<ChangeScene>& t);
};

}  // namespace tarvolo
