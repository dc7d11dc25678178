/*
 * Fills the level chooser from templates, once. The build lists the levels that have a scene,
 * brings their open or closed keys into line with the star records, then creates the buttons and
 * adds each page to the menu's groups. Menu::start() reads those groups and keys, so the build has
 * to come before it for the buttons to be listed and drawn correctly.
 */
#include "worldmap/MenuPages.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "level/GameController.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"
#include "platform/ui/RectTransform.h"
#include "progress/SaveKeys.h"
#include "worldmap/LevelProgress.h"
#include "worldmap/MapProgressManager.h"
#include "worldmap/Menu.h"
#include "worldmap/MenuButton.h"
#include "worldmap/WorldNumbering.h"

namespace tarvolo {

namespace {
// More buttons than any world's map holds: the end of a world without a fixed last level.
constexpr int kMostLevels = 500;

// Serves as both store key and button name; Menu reads the key by the button's name, so the two
// must stay equal.
std::string levelKey(int level) { return fmt::format("lvl {}", level); }
}  // namespace

void MenuPages::findLevels() {
  levels_.clear();
  int world = prefs().getInt(keys::CurrentWorld, 0);
  if (world == 0) world = 1;  // as the level select reads a missing world
  const auto range = worlds::levelRange(world);
  if (!range) {
    log::warn("MenuPages: there is no world {}; the chooser has no levels", world);
    return;
  }
  // Stops at the first gap: with scenes for 1 to 12 and 14, the list ends at 12.
  for (int n = range->first; range->holds(n) && n < range->first + kMostLevels; ++n) {
    if (!engine().assets().exists("scenes/" + GameController::levelSceneName(n, world) + ".json")) break;
    levels_.push_back(n);
  }
}

void MenuPages::syncLevelKeys() {
  StoredMapProgressManager stored(prefs());
  const LevelProgress rules(stored, prefs());
  PreferenceBatch batch(prefs());
  for (const int n : levels_) {
    const std::string key = levelKey(n);
    // The first level of the world is open whatever the lock rule says about the level before it.
    const bool open = !rules.IsLevelLocked(n) || n == levels_.front();
    const bool stored1 = prefs().getInt(key, 0) == 1;
    if (open && !stored1) prefs().setInt(key, 1);
    // A level whose progress was cleared closes again; "lvl 1" the menu keeps open itself.
    if (!open && stored1 && key != keys::FirstMenuLevel) prefs().setInt(key, 0);
  }
  batch.commit();
}

void MenuPages::build() {
  if (built_) return;
  // Set before the checks, so a build that finds a part missing warns once and is not tried again
  // by open().
  built_ = true;
  Menu* m = menu.get();
  GameObject* parent = pagesParent.get();
  if (!m || !parent || !pageTemplate || !buttonTemplate) {
    log::warn("MenuPages '{}': the menu, the pages' place or a template is missing; no level buttons",
              gameObject().name());
    return;
  }
  findLevels();
  if (levels_.empty()) return;
  syncLevelKeys();

  // Sizes below 1 count as 1, which keeps the divisions below from dividing by zero. With 5
  // columns and 2 rows, index 12 falls in slot 2 of "Page 2".
  const int perPage = std::max(1, columns) * std::max(1, rows);
  const int cols = std::max(1, columns);
  GameObject* page = nullptr;
  for (size_t i = 0; i < levels_.size(); ++i) {
    const int slot = static_cast<int>(i) % perPage;
    if (slot == 0) {
      page = engine().instantiate(*pageTemplate, &parent->transform());
      page->setName(fmt::format("Page {}", i / static_cast<size_t>(perPage) + 1));
      // Only the first page starts active, since Menu takes the first visible group as the current
      // page.
      page->setActive(i == 0);
      m->lvlGroups.emplace_back(page);
    }
    GameObject* button = engine().instantiate(*buttonTemplate, &page->transform());
    button->setName(levelKey(levels_[i]));
    const int col = slot % cols, row = slot / cols;
    if (auto* rect = button->getComponent<RectTransform>()) {
      // Centres the grid on the page's anchor. With the default sizes and steps, columns sit at x
      // -300, -150, 0, 150 and 300, and rows at y 65 and -65; slot 7 lands at (0, -65).
      rect->setAnchoredPosition({(static_cast<float>(col) - static_cast<float>(cols - 1) / 2) * columnStep,
                                 (static_cast<float>(std::max(1, rows) - 1) / 2 - static_cast<float>(row)) * rowStep});
    }
    if (Transform* label = button->transform().find("Label")) {
      if (auto* text = label->gameObject().getComponent<Text>()) text->setText(std::to_string(levels_[i]));
    }
    if (auto* pick = button->getComponent<MenuButton>()) {
      pick->menu = m;
      // A position, not a level number: if the world starts at 21, level 23 gets 3, and Menu turns
      // it back using the firstLvl set below. This relies on Menu listing the buttons in the order
      // they are created here.
      pick->value = static_cast<int>(i) + 1;
    }
    button->setActive(true);
  }
  m->firstLvl = levels_.front();
}

void MenuPages::open() {
  build();
  if (Menu* m = menu.get()) {
    // A stored 1 means muted. Read at each opening, so a changed sound setting takes effect the
    // next time the window opens.
    if (AudioSource* click = m->audioSource.get()) click->setVolume(prefs().getInt(keys::SoundOnOff) == 1 ? 0.0f : 1.0f);
  }
  gameObject().setActive(true);
}

void MenuPages::close() { gameObject().setActive(false); }

void MenuPages::reflect(TypeBuilder<MenuPages>& t) {
  t.field("menu", &MenuPages::menu)
      .field("pagesParent", &MenuPages::pagesParent)
      .field("pageTemplate", &MenuPages::pageTemplate)
      .field("buttonTemplate", &MenuPages::buttonTemplate)
      .field("columns", &MenuPages::columns)
      .field("rows", &MenuPages::rows)
      .field("columnStep", &MenuPages::columnStep)
      .field("rowStep", &MenuPages::rowStep)
      .op("open", &MenuPages::open)
      .op("close", &MenuPages::close);
}

TARVOLO_COMPONENT(MenuPages);

}  // namespace tarvolo
