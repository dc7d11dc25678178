#pragma once
// On the combo display; its closing animation calls these by name: first the
// combo's final value (total x tricks) is written into the total label, then
// the labels are emptied and the score target comes back.
#include "platform/Component.h"

namespace tarvolo {

class GameController;

class ComboAnimationHelper : public Component {
 public:
  Ref<GameController> gameController;

  void start() override;
  void calculateComboTotal();
  void resetAnimComponents();

  static void reflect(TypeBuilder<ComboAnimationHelper>& t);

 private:
  GameController* controller();
};

}  // namespace tarvolo
