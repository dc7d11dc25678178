#pragma once
// A plain level chooser that starts a level without the world map: a main
// menu with mode buttons, then pages (groups) of level buttons with
// previous and next arrows. A level button can be chosen while the store
// holds 1 under a key named like the button object ("lvl 1" is always
// open); the number of buttons is kept under "MaxLvl".
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace tarvolo {

class AudioSource;
class Image;

class Menu : public Component {
 public:
  std::vector<Ref<GameObject>> lvlsList;  // every level button, in group order
  Ref<GameObject> mainMenu;
  Ref<GameObject> levelSelect;
  std::string lvlActive;
  std::string lvlInactive;
  std::vector<Ref<GameObject>> lvlGroups;  // one page of level buttons each
  Ref<GameObject> previousBtn;
  Ref<GameObject> nextBtn;
  Ref<AudioSource> audioSource;  // the click
  // Level number of the first button; the buttons number on from it (a
  // world's pages begin at that world's first level).
  int firstLvl = 1;

  void start() override;

  void ModeBtn_Onclick(int mode);
  void BackBtn_Onclick();
  // "Previous" or "Next".
  void SwitchLvlsGroup(const std::string& direction);
  // lvl: the 1-based position of the button in lvlsList; the level started
  // is firstLvl + lvl - 1.
  void ChooseLevel(int lvl);
  void CheckGroupLvlDisplaying();

  static void reflect(TypeBuilder<Menu>& t);

 private:
  void click();
  static bool visible(const Ref<GameObject>& o);
};

}  // namespace tarvolo
