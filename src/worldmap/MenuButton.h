#pragma once
// A button of the level-chooser menu that hands its value to the menu: a
// mode button its mode, a page arrow its direction ("Previous" or "Next"), a
// level button its 1-based place among the menu's level buttons.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class Menu;

class MenuButton : public Component {
 public:
  Ref<Menu> menu;
  int value = 0;          // the mode, or the level button's place
  std::string direction;  // a page arrow's direction

  void chooseMode();
  void turnPage();
  void chooseLevel();

  static void reflect(TypeBuilder<MenuButton>& t);

 private:
  Menu* target();
};

}  // namespace tarvolo
