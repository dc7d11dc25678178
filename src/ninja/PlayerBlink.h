#pragma once
// On the ninja's eyes: blinks every 2 to 4 seconds with the eye sprites of
// the equipped ninja type, and plays the sounds the animation events name.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class SoundManager;
class SpriteRenderer;

class PlayerBlink : public Component {
 public:
  Ref<SoundManager> soundManager;  // found at start
  Ref<SpriteRenderer> ninjaEyes;   // empty: the sprite on this object
  std::string playerEyesOpen;
  std::string playerEyesClosed;
  std::string oldManEyesOpen;
  std::string oldManEyesClosed;

  void onEnable() override;
  void start() override;

  // Closed eyes of the equipped type; the next blink reopens them.
  void refreshBlinkSkin();
  void flipSfx();
  void footstepa();
  void footstepb();

  static void reflect(TypeBuilder<PlayerBlink>& t);

 private:
  Routine blinking();
  bool oldManEquipped() const;
  void showEyes(const std::string& sprite);
  void showOpenEyes();
  void showClosedEyes();
  SoundManager* sounds();
};

}  // namespace tarvolo
