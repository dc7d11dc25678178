#pragma once
// The pop-up that tells how many gems were just received ("+ 4"). Its object
// carries an animator whose trigger "GetGems" plays the pop.
#include "platform/Component.h"

namespace tarvolo {

class Text;

class GetAnyGemsTextAlert : public Component {
 public:
  Ref<Text> gemsRecivedTxt;

  // Label "+ " and the amount, then the pop.
  void setAmountOfGems(int gemAmt);

  static void reflect(TypeBuilder<GetAnyGemsTextAlert>& t);
};

}  // namespace tarvolo
