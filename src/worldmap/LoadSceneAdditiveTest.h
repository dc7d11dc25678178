#pragma once
// On the level select scene: as the screen is created, adds the map of the
// current world ("LevelSelect" + "CurrentWorld") to the open scenes. A
// missing world code is world 1, and is stored so. A world without a map
// scene is logged and the first world's map is shown in its place.
#include <memory>
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class SceneLoadOperation;

class LoadSceneAdditiveTest : public Component {
 public:
  void SetUpScene();
  void LoadSceneAdditive(const std::string& sceneName);
  // The map scene asked for (empty until SetUpScene runs).
  const std::string& mapSceneName() const { return mapScene_; }

  void awake() override;
  static void reflect(TypeBuilder<LoadSceneAdditiveTest>& t);

 private:
  Routine waitForLoad(std::shared_ptr<SceneLoadOperation> op, bool fallBack);
  void load(const std::string& sceneName, bool fallBack);
  std::string mapScene_;
};

}  // namespace tarvolo
