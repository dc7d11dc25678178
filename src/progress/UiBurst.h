#pragma once
// A short reward burst on a page (gems or a skill point gained): its picture
// grows and fades out on real time, so it plays in a paused level too, then
// the object removes itself.
#include "platform/Component.h"

namespace tarvolo {

class UiBurst : public Component {
 public:
  float duration = 0.6f;    // seconds of real time
  float startScale = 0.4f;
  float endScale = 1.6f;

  void update() override;

  static void reflect(TypeBuilder<UiBurst>& t);

 private:
  float elapsed_ = 0;
};

}  // namespace tarvolo
