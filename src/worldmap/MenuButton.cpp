/*
 * Passes a button press on to its menu. Each operation finds the menu through target() and hands
 * over the button's value or direction unchanged, leaving range and spelling checks to the menu.
 */
#include "worldmap/MenuButton.h"

#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "worldmap/Menu.h"

namespace tarvolo {

// Looked up at each press, so the menu may be assigned after the button is created, as MenuPages
// does.
Menu* MenuButton::target() {
  Menu* m = menu.get();
  if (!m) log::warn("MenuButton '{}': no level-chooser menu to tell", gameObject().name());
  return m;
}

void MenuButton::chooseMode() {
  if (Menu* m = target()) m->ModeBtn_Onclick(value);
}

void MenuButton::turnPage() {
  if (Menu* m = target()) m->SwitchLvlsGroup(direction);
}

void MenuButton::chooseLevel() {
  if (Menu* m = target()) m->ChooseLevel(value);
}

void MenuButton::reflect(TypeBuilder<MenuButton>& t) {
  t.field("menu", &MenuButton::menu)
      .field("value", &MenuButton::value)
      .field("direction", &MenuButton::direction)
      .op("chooseMode", &MenuButton::chooseMode)
      .op("turnPage", &MenuButton::turnPage)
      .op("chooseLevel", &MenuButton::chooseLevel);
}

TARVOLO_COMPONENT(MenuButton);

}  // namespace tarvolo
