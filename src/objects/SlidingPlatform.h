#pragma once
// A platform that slides once from its start marker to its end marker over
// `duration` seconds while powered, then rests there for good. Powering it
// off pauses the slide.
#include "objects/IcanUseButton.h"
#include "platform/Component.h"

namespace tarvolo {

class SlidingPlatform : public Component, public IcanUseButton {
 public:
  Ref<GameObject> platformStartPos;
  Ref<GameObject> platformEndPos;
  Ref<GameObject> platform;
  float duration = 2;
  float elapsedTime = 0;

  void start() override;
  void update() override;

  static void reflect(TypeBuilder<SlidingPlatform>& t);
};

}  // namespace tarvolo
