// The level select screen's other windows, its bottom bar and its hidden
// debug panel.
#include <charconv>
#include <optional>
#include <utility>

#include "audio/SoundManager.h"
#include "platform/ShowObject.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progress/SaveKeys.h"
#include "worldmap/LevelSelectUI.h"

namespace tarvolo {

namespace {
void setShown(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}
// For references to a component: it switches the whole object the component sits on, so the icon's
// children go with it.
template <typename T>
void showObjectOf(const Ref<T>& c, bool visible) {
  if (T* t = c.get()) t->gameObject().setActive(visible);
}
// Looks at the object's own flag only; an object under a hidden parent still counts as shown here.
bool isShown(const Ref<GameObject>& o) { return o && o->activeSelf(); }

// The number the whole text spells in decimal (an optional sign, digits, no
// spaces); empty for anything else, also for a number past 32 bits.
std::optional<int> wholeNumber(const std::string& text) {
  int value = 0;
  const char* first = text.data();
  const char* last = first + text.size();
  // from_chars accepts a leading minus but not a plus, so a plus is stepped over first.
  if (first != last && *first == '+') ++first;
  auto [end, error] = std::from_chars(first, last, value);
  // Each test catches a different text: "3000000000" sets an out-of-range error, "12a" stops
  // before the end, and an empty text or a lone "+" has no digits. A leading space is refused too,
  // since from_chars does not skip it.
  if (error != std::errc() || end != last || first == last) return std::nullopt;
  return value;
}
}  // namespace

// --- Other windows ---

void LevelSelectUI::openWindow(const Ref<GameObject>& window) {
  windowOpen = true;
  if (!window) log::warn("LevelSelectUI: a window of the screen is not set in the scene");
  setShown(window, true);
}

void LevelSelectUI::openShopDetails() {
  openWindow(UIShop);
  play(&SoundManagerLvSelect::clickShopSfx);
  // Counts openings of the shop, including those buyHearts causes when a purchase is refused.
  // checkVisitShop stops prompting once the count reaches 2.
  prefs().setInt(keys::NeverVisitShop, prefs().getInt(keys::NeverVisitShop, 0) + 1);
}

void LevelSelectUI::openAbilityPage() {
  openWindow(abilitiesPage);
  // Stays hidden until closeDetails shows it again, so the ability page has to be left through
  // that method.
  setShown(settingsButton, false);
}

void LevelSelectUI::openEventDetails() { openWindow(eventDisplay); }
void LevelSelectUI::openDailyCalendar() { openWindow(rewardCalendarDisplay); }
void LevelSelectUI::playTapButton() { play(&SoundManagerLvSelect::tapButton); }
void LevelSelectUI::playCalendarReward() {
  // This sound comes from the SoundManager found through the engine, not from the screen's own
  // sound component, so play() cannot be used for it.
  if (SoundManager* s = SoundManager::find(engine())) s->getCalendarReward();
}
void LevelSelectUI::openAchievementDetails() { openWindow(achievementDisplay); }
void LevelSelectUI::openSettingsDetails() { openWindow(UIWindow); }

void LevelSelectUI::showSettings() {
  openWindow(settingsPage);
  play(&SoundManagerLvSelect::openLevelScroll);
}

void LevelSelectUI::closeSettings() {
  setShown(settingsPage, false);
  windowOpen = false;
  play(&SoundManagerLvSelect::tapButton);
}

std::string LevelSelectUI::openWindowName() const {
  if (!windowOpen) return "";
  // The order decides the answer when several windows are visible, as the first match wins.
  // openLevelDetails shows both UIWindow and levelDisplay, so "level" must stand before "window",
  // which is last as the general case.
  const std::pair<const Ref<GameObject>*, const char*> windows[] = {
      {&noLivesRestriction, "noHearts"}, {&levelDisplay, "level"},        {&UIShop, "shop"},
      {&abilitiesPage, "abilities"},     {&eventDisplay, "events"},       {&achievementDisplay, "achievements"},
      {&rewardCalendarDisplay, "calendar"}, {&settingsPage, "settings"}, {&travelWindow, "travel"},
      {&rewardBanner, "chest"},          {&visitShopAlert, "shopPrompt"}, {&UIWindow, "window"}};
  for (const auto& [window, name] : windows) {
    // isShown comes first because it also rules out an unset reference before the arrow is used.
    // The second test drops a window whose own flag is on but whose parent is hidden.
    if (isShown(*window) && (*window)->activeInHierarchy()) return name;
  }
  return "";
}

// --- Bottom bar ---

void LevelSelectUI::activatePremIcons() {
  showObjectOf(newGamePlusButton, true);
  // Only a stored 1 counts as bought; with any other value the icon's object is hidden.
  showObjectOf(cyberpunkButton, prefs().getInt(keys::CyberPunkPackBought, 0) == 1);
  showObjectOf(alienWorldButton, prefs().getInt(keys::LavaWorldPackBought, 0) == 1);
}

// Repaints all three icons from the sprite fields, so a picture set by setGoBackIcon is lost
// unless that method runs afterwards or the field itself holds the way-back sprite. The effects
// are only switched on here, never off.
void LevelSelectUI::checkNGPBought() {
  activatePremIcons();
  setPicture(newGamePlusButton, newGamePlusActivated);
  setShown(newGamePlusFx, true);
  const bool cyber = prefs().getInt(keys::CyberPunkPackBought, 0) == 1;
  setPicture(cyberpunkButton, cyber ? cyberpunkActivated : cyberpunkDeActivated);
  if (cyber) setShown(cyberpunkFx, true);
  const bool alien = prefs().getInt(keys::LavaWorldPackBought, 0) == 1;
  setPicture(alienWorldButton, alien ? alienWorldActivated : alienWorldDeActivated);
  if (alien) setShown(alienWorldFx, true);
}

void LevelSelectUI::setGoBackIcon(int world) {
  // The icon of the world or mode the player is in becomes the way back.
  if (world == keys::kAlienWorld) setPicture(alienWorldButton, goBackSprite);
  if (world == keys::kCyberWorld) setPicture(cyberpunkButton, goBackSprite);
  // Independent of the world, so two icons can be ways back at once, for example in the Cyber
  // world with New Game Plus on.
  if (prefs().getInt(keys::NewGamePlus, 0) == 1) setPicture(newGamePlusButton, goBackSprite);
}

void LevelSelectUI::checkVisitShop() {
  // Both limits count: a timer of 14 is still too low and 15 is enough, and the shop may have been
  // opened at most once.
  if (prefs().getInt(keys::VisitShopTimer, 0) > 14 && prefs().getInt(keys::NeverVisitShop, 0) <= 1) {
    setShown(visitShopAlert, true);
  }
}

// --- Debug ---

void LevelSelectUI::showDebug() {
  ++debugClickCount;
  // The count is kept when hideDebug closes the panel, so from then on a single press opens it
  // again.
  if (debugClickCount > 9) setShown(debugOptions, true);  // the tenth press
}

void LevelSelectUI::hideDebug() { setShown(debugOptions, false); }

void LevelSelectUI::loadLevelDebug() {
  // A missing input field reads as empty text, which wholeNumber refuses, so it ends in the same
  // warning as a mistyped number.
  const std::string text = levelDebugInputField ? levelDebugInputField->getText() : "";
  const std::optional<int> level = wholeNumber(text);
  if (!level) {
    log::warn("LevelSelectUI: debug level '{}' is not a whole number; no level started", text);
    return;
  }
  if (*level < 1) {
    log::warn("LevelSelectUI: debug level {} does not exist (levels start at 1); no level started", *level);
    return;
  }
  startLevel(*level);
}

void LevelSelectUI::clearAllPrefs() {
  log::info("LevelSelectUI: every saved key deleted (debug)");
  // This also deletes the keys start() wrote, such as CurrentWorld; until start() runs again,
  // currentWorld() falls back to 1.
  prefs().deleteAll();
}

void LevelSelectUI::completeAllLvs() {
  // One write for the 750 keys: a store on disk makes each write durable.
  PreferenceBatch batch(prefs());
  for (int level = 0; level < 150; ++level) {
    // Only the regular family gets a random value; the four below get 1. The regular New Game Plus
    // keys are not written and keep what they held.
    prefs().setInt(GetLevelKey(level), engine().random().range(1, 4));
    prefs().setInt(GetLevelKeyCyber(level), 1);
    prefs().setInt(GetLevelKeyAlien(level), 1);
    prefs().setInt(GetLevelKeyALIEN_NGP(level), 1);
    prefs().setInt(GetLevelKeyCYBER_NGP(level), 1);
  }
  batch.commit();
}

// The six key methods differ only in the star family they pass on; the key text is built in
// keys::levelStars, so its format has to be changed there.
std::string LevelSelectUI::GetLevelKey(int level) const { return keys::levelStars(level, keys::StarFamily::Regular); }
std::string LevelSelectUI::GetLevelKeyNGP(int level) const {
  return keys::levelStars(level, keys::StarFamily::NewGamePlus);
}
std::string LevelSelectUI::GetLevelKeyCyber(int level) const { return keys::levelStars(level, keys::StarFamily::Cyber); }
std::string LevelSelectUI::GetLevelKeyCYBER_NGP(int level) const {
  return keys::levelStars(level, keys::StarFamily::CyberNewGamePlus);
}
std::string LevelSelectUI::GetLevelKeyAlien(int level) const { return keys::levelStars(level, keys::StarFamily::Alien); }
std::string LevelSelectUI::GetLevelKeyALIEN_NGP(int level) const {
  return keys::levelStars(level, keys::StarFamily::AlienNewGamePlus);
}

}  // namespace tarvolo
