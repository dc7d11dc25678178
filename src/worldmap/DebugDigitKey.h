#pragma once
// A key of the level select's debug number pad: pressing it appends its
// digit to the pad's text (the level number to open); the key "<" takes the
// last character away.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class Text;

class DebugDigitKey : public Component {
 public:
  std::string digit;
  Ref<Text> field;
  // Longest text the pad takes: enough for any level number.
  static constexpr size_t kMaxLength = 6;

  void press();
  static void reflect(TypeBuilder<DebugDigitKey>& t);
};

}  // namespace tarvolo
