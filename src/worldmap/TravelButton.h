#pragma once
// A button of the travel window: a destination button hands its name
// ("Village") to the level select screen, which buys or travels, and then
// shows the price; a button with a travel key instead ("OverWorldUI", the
// New Game Plus switch) sets that key and travels.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class LevelSelectUI;

class TravelButton : public Component {
 public:
  Ref<LevelSelectUI> levelSelectUI;
  std::string destination;  // the destination button's name
  std::string travelKey;    // when set, travels to this key directly

  void press();
  static void reflect(TypeBuilder<TravelButton>& t);
};

}  // namespace tarvolo
