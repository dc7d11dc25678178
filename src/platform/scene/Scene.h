#pragma once
#include <string>

namespace tarvolo {

enum class LoadSceneMode { Single, Additive };

// An open scene: the objects loaded from one scene file (plus those created
// in it since). Objects kept across loads belong to the persistent scene.
struct Scene {
  std::string name;
  int handle = 0;
  bool isLoaded = false;
  bool persistent = false;
};

}  // namespace tarvolo
