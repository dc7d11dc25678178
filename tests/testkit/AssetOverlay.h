#pragma once
// The game's assets with a test's own level scenes added: a scratch folder
// that links every entry of the game's assets folder, with a scenes folder
// of its own linking the game's scenes and the extra scene files (from
// tests/assets/scenes/, replacing a game scene of the same name).
#include <string>
#include <vector>

#include "testkit/Testkit.h"

namespace tarvolo::testkit {

class AssetOverlay {
 public:
  // `sceneNames` are scene names ("Level 49") under tests/assets/scenes/.
  explicit AssetOverlay(const std::vector<std::string>& sceneNames);
  // Empty when the folder could not be made (the reason is in error()).
  const std::string& root() const { return root_; }
  const std::string& error() const { return error_; }

 private:
  TempDir dir_;
  std::string root_;
  std::string error_;
};

}  // namespace tarvolo::testkit
