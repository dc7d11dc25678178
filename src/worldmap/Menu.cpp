/*
 * Runs a paged level chooser. At start the children of all groups are gathered into one flat list,
 * and a chosen level is a position in that list. The page on show is not stored anywhere: it is
 * found by asking which group is active, so paging and arrows depend on the objects' own state.
 * Groups must be filled before start() runs, because nothing here gathers the buttons again later.
 */
#include "worldmap/Menu.h"

#include "level/SceneNames.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ShowObject.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/Image.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

// An active object under a hidden parent does not count as visible, and neither does an empty
// reference.
bool Menu::visible(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

void Menu::click() {
  if (AudioSource* a = audioSource.get()) a->play();
}

void Menu::start() {
  // Emptied first so that a second run does not list the buttons twice.
  lvlsList.clear();
  for (const Ref<GameObject>& group : lvlGroups) {
    if (!group) continue;
    for (Transform* child : group->transform().children()) {
      GameObject& button = child->gameObject();
      // The first level's key may not exist before the batch below writes it, so its button is
      // drawn open without asking the store.
      const int open = button.name() == keys::FirstMenuLevel ? 1 : prefs().getInt(button.name(), 0);
      if (auto* image = button.getComponent<Image>()) image->setSprite(open != 0 ? lvlActive : lvlInactive);
      lvlsList.emplace_back(&button);
    }
  }
  // Both keys in one write.
  PreferenceBatch batch(prefs());
  prefs().setInt(keys::FirstMenuLevel, 1);
  prefs().setInt(keys::MaxLvl, static_cast<int>(lvlsList.size()));
  batch.commit();
}

void Menu::ModeBtn_Onclick(int mode) {
  prefs().setInt(keys::Mode, mode);
  show(mainMenu, false);
  show(levelSelect, true);
  // Must follow the show() of levelSelect: while a parent is hidden its buttons are not visible,
  // and neither arrow would be hidden.
  CheckGroupLvlDisplaying();
  click();
}

void Menu::BackBtn_Onclick() {
  show(mainMenu, true);
  show(levelSelect, false);
  click();
}

// Judges by the first and last button, not by page number, so a single page holding both hides
// both arrows. Without buttons both arrows stay on.
void Menu::CheckGroupLvlDisplaying() {
  show(previousBtn, true);
  show(nextBtn, true);
  if (lvlsList.empty()) return;
  if (visible(lvlsList.front())) show(previousBtn, false);
  if (visible(lvlsList.back())) show(nextBtn, false);
}

void Menu::SwitchLvlsGroup(const std::string& direction) {
  int step = 0;
  if (direction == "Previous") step = -1;
  else if (direction == "Next") step = 1;
  else {
    log::warn("Menu: unknown direction \"{}\" (Previous or Next)", direction);
    return;
  }
  const int count = static_cast<int>(lvlGroups.size());
  for (int i = 0; i < count; ++i) {
    if (!visible(lvlGroups[static_cast<size_t>(i)])) continue;
    const int to = i + step;
    // The arrows hide at the ends; a stray call past an end leaves the page as it is.
    if (to < 0 || to >= count) {
      log::info("Menu: no page {} the page {}", step < 0 ? "before" : "after", i + 1);
      break;
    }
    show(lvlGroups[static_cast<size_t>(i)], false);
    show(lvlGroups[static_cast<size_t>(to)], true);
    // Without this break, a "Next" step would meet the page just shown at i + 1 and move on again,
    // up to the last page.
    break;
  }
  CheckGroupLvlDisplaying();
}

void Menu::ChooseLevel(int lvl) {
  click();
  // Checked before the list is indexed; a reference whose button is gone is refused as well.
  if (lvl < 1 || lvl > static_cast<int>(lvlsList.size()) || !lvlsList[static_cast<size_t>(lvl - 1)]) {
    log::warn("Menu: no level button {} (the menu has {})", lvl, lvlsList.size());
    return;
  }
  const std::string& key = lvlsList[static_cast<size_t>(lvl - 1)]->name();
  if (prefs().getInt(key, 0) != 1) return;
  // With firstLvl 21, the third button stores 21 + 3 - 1 = 23. It is written before the load is
  // requested, so the number is in place when the play scene starts.
  prefs().setInt(keys::CurrentLvl, firstLvl + lvl - 1);
  engine().scenes().loadSceneAsync(scenes::kLevelPlay, LoadSceneMode::Single);
}

void Menu::reflect(TypeBuilder<Menu>& t) {
  t.field("lvlsList", &Menu::lvlsList)
      .field("mainMenu", &Menu::mainMenu)
      .field("levelSelect", &Menu::levelSelect)
      .field("lvlActive", &Menu::lvlActive)
      .field("lvlInactive", &Menu::lvlInactive)
      .field("lvlGroups", &Menu::lvlGroups)
      .field("previousBtn", &Menu::previousBtn)
      .field("nextBtn", &Menu::nextBtn)
      .field("audioSource", &Menu::audioSource)
      .field("firstLvl", &Menu::firstLvl)
      .op("ModeBtn_Onclick", &Menu::ModeBtn_Onclick)
      .op("BackBtn_Onclick", &Menu::BackBtn_Onclick)
      .op("SwitchLvlsGroup", &Menu::SwitchLvlsGroup)
      .op("ChooseLevel", &Menu::ChooseLevel)
      .op("CheckGroupLvlDisplaying", &Menu::CheckGroupLvlDisplaying);
}

TARVOLO_COMPONENT(Menu);

}  // namespace tarvolo
