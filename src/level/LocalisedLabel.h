#pragma once
// A label written in the scene in English, shown in the player's language:
// at start its text (or its own term, where one English word needs two
// translations) is looked up in the localisation.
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
