#pragma once
// The window of the level-chooser menu on the level select: fills the
// menu's pages with one button per level of the current world (from the
// world's first level up to the first number without a level scene), and
// opens and closes the window. A level button is open, and its key (named
// like the button, "lvl 12") holds 1, while the level can be played: the
// world's first level and any level after one with stars (the world map's
// rule); the others are drawn closed and cannot be chosen.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class Menu;

class MenuPages : public Component {
 public:
  Ref<Menu> menu;
  Ref<GameObject> pagesParent;     // the pages go here
  Ref<GameObject> pageTemplate;    // an empty page
  Ref<GameObject> buttonTemplate;  // a level button with a MenuButton and a "Label" child
  int columns = 5;
  int rows = 2;
  float columnStep = 150;  // canvas units between button centres
  float rowStep = 130;

  void awake() override { build(); }

  void open();
  void close();

  // The level numbers the pages hold, in order.
  const std::vector<int>& levels() const { return levels_; }

  static void reflect(TypeBuilder<MenuPages>& t);

 private:
  void build();
  void findLevels();
  void syncLevelKeys();

  bool built_ = false;
  std::vector<int> levels_;
};

}  // namespace tarvolo
