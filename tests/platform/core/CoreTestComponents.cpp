/*
 * Gives the shared journal its storage, locates the test assets and registers the three test
 * components by name.
 */
#include "CoreTestComponents.h"

namespace tarvolo::test {

std::vector<std::string>* TestRecorder::journal = nullptr;

std::string testAssetRoot() {
  std::string here = __FILE__;  // tests/platform/core/CoreTestComponents.cpp
  // Cuts at the last /platform/core/, so the folder is tests/assets whatever the working
  // directory.
  return here.substr(0, here.rfind("/platform/core/")) + "/assets";
}

TARVOLO_COMPONENT(TestRecorder);
TARVOLO_COMPONENT(TestFields);
TARVOLO_COMPONENT(TestKeeper);

}  // namespace tarvolo::test
