#pragma once
// The prompt on the level select that invites the player to the shop, shown
// after a run of won levels (LevelSelectUI::checkVisitShop). Starting it
// marks a window as open, resets the count of won levels and calls out after
// half a second; its buttons open the shop or close the prompt.
#include "platform/Component.h"

namespace tarvolo {


class TakeToShop : public Component {
 public:
  static constexpr float kCallDelay = 0.5f;

  void start() override;
  void sendToShop();
  void closeThis();

  static void reflect(TypeBuilder<TakeToShop>& t);

 private:
  Routine callOut();
};

}  // namespace tarvolo
