#pragma once
// The floor button: any body resting on it keeps it pressed; it releases
// when the last touching body leaves or autoDeactivateTime after it was last
// pressed with nothing on it, unless it is permanent. Pressing powers the driven objects on (or off,
// with buttonTurnsOnObjects false); releasing does the opposite. Only a
// change between released and pressed reaches the driven objects.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace tarvolo {

class GameController;
class IcanUseButton;

class ButtonOnOff : public Component {
 public:
  std::vector<IcanUseButton*> objsControlledByButton;  // resolved at start
  std::vector<std::string> nameOfObjsControlledByButton;
  Ref<GameController> gameController;
  Ref<GameObject> OnSprite;
  Ref<GameObject> OffSprite;
  float timer = 0;
  float autoDeactivateTime = 1;
  bool buttonTurnsOnObjects = true;
  bool isPermanent = false;

  void start() override;
  void update() override;
  void onCollisionEnter2D(const Collision2D& collision) override;
  void onCollisionStay2D(const Collision2D& collision) override;
  void onCollisionExit2D(const Collision2D& collision) override;

  void turnButtonOn();
  void turnButtonOff();
  bool pressed() const { return pressed_; }

  static void reflect(TypeBuilder<ButtonOnOff>& t);

 private:
  void press(GameObject& body);
  void showPressed(bool on);
  void powerDriven(bool on);
  bool pressed_ = false;
  // Bodies touching the button now: a resting body may fall asleep and stop
  // sending contact steps, and must still hold the button down.
  int touching_ = 0;
};

}  // namespace tarvolo
