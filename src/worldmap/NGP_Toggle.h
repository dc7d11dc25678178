#pragma once
// The debug switch for New Game Plus: a button whose own image is tinted
// green while the mode is on and red while it is off, with its state in
// `statusText`.
#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class Text;

class NGP_Toggle : public Component {
 public:
  Ref<Text> statusText;

  void start() override;

  void checkInitialNGP();
  void toggleNGP();

  static void reflect(TypeBuilder<NGP_Toggle>& t);

 private:
  void draw(bool on);
};

}  // namespace tarvolo
