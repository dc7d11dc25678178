#pragma once
// A label written in the scene in English, shown in the player's language:
// at start its text is looked up as a term of the localisation.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class LocalisedLabel : public Component {
 public:
  std::string term;  // empty: the label's own text is the term

  void start() override;
  static void reflect(TypeBuilder<LocalisedLabel>& t);
};

}  // namespace tarvolo
