#pragma once
// Shows another label's text: the result screen repeats the heads-up's time
// and distance, which the level writes into one label each.
#include "platform/Component.h"

namespace tarvolo {

class Text;

class LabelMirror : public Component {
 public:
  Ref<Text> source;

  void lateUpdate() override;
  static void reflect(TypeBuilder<LabelMirror>& t);
};

}  // namespace tarvolo
