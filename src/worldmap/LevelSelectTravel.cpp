// World travel on the level select screen: the travel window a harbour marker
// or a bottom-bar world icon opens, the destinations it offers from each
// world, buying a destination (coins for a regular world, gems for the Cyber
// and Alien worlds), and the travel routine that stores the world (or flips
// New Game Plus) and opens the level select again on the new world's map.
#include <cctype>
#include <optional>

#include "audio/SoundManager.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ShowObject.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "progress/PlayerCoinsCounter.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"
#include "worldmap/LevelSelectUI.h"

namespace tarvolo {

namespace {

constexpr const char* kFirstWorldKey = "LevelSelect1";
constexpr Color kPaidGreen{0.2f, 0.85f, 0.3f, 1};

// The first run of decimal digits in the text ("LevelSelect998" gives 998);
// 0 when there is none.
int firstNumberIn(const std::string& text) {
  size_t at = 0;
  while (at < text.size() && !std::isdigit(static_cast<unsigned char>(text[at]))) ++at;
  long long value = 0;
  for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at) {
    value = value * 10 + (text[at] - '0');
    if (value > 1'000'000) break;  // no world code is this long
  }
  return static_cast<int>(value);
}

// A travel key the game knows: "LevelSelect1" to "LevelSelect10",
// "LevelSelect998", "LevelSelect999".
bool isTravelKey(const std::string& key) {
  const int world = firstNumberIn(key);
  return key == keys::worldUnlocked(world) &&
         ((world >= 1 && world <= 10) || world == keys::kAlienWorld || world == keys::kCyberWorld);
}

bool isWorldPack(const std::string& key) {
  return key == keys::worldUnlocked(keys::kAlienWorld) || key == keys::worldUnlocked(keys::kCyberWorld);
}

void setLabel(const Ref<Text>& label, const std::string& text) {
  if (Text* t = label.get()) t->setText(text);
}

// The button object a label sits on (the label itself when none carries a button).
GameObject* buttonOf(const Ref<Text>& label) {
  Text* t = label.get();
  if (!t) return nullptr;
  for (Transform* at = &t->transform(); at; at = at->parent()) {
    if (at->gameObject().getComponent<Button>()) return &at->gameObject();
  }
  return &t->gameObject();
}

std::string withNumber(std::string line, int number) {
  const std::string value = std::to_string(number);
  if (const size_t at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, value);
  else line += " " + value;
  return line;
}

}  // namespace

// --- destinations ---

const LevelSelectUI::Destination* LevelSelectUI::destinationByKey(const std::string& travelKey) {
  static const Destination kDestinations[] = {
      {"Bamboo", 1, &LevelSelectUI::selectBamooLv, &LevelSelectUI::bambooBtnLvTxt},
      {"Village", 2, &LevelSelectUI::selectVillageLv, &LevelSelectUI::villageBtnLvTxt},
      {"Mountain", 3, &LevelSelectUI::selectMtnLv, &LevelSelectUI::mtnBtnLvTxt},
      {"Alien", keys::kAlienWorld, &LevelSelectUI::selectAlienLv, &LevelSelectUI::alienLvTxt},
      {"Cyber", keys::kCyberWorld, &LevelSelectUI::selectCyberLv, &LevelSelectUI::cyberBtnLvTxt},
  };
  for (const Destination& d : kDestinations) {
    if (travelKey == keys::worldUnlocked(d.world) || travelKey == d.buttonName) return &d;
  }
  return nullptr;
}

bool LevelSelectUI::travelKeyOwned(const std::string& travelKey) const {
  if (travelKey == kFirstWorldKey) return true;
  const int value = prefs().getInt(travelKey, 0);
  if (value != 0 && value != 1) {
    // Not a value the game writes: the world stays the player's (nothing is
    // charged twice), the line says why, and the flag is written back so it
    // is reported once.
    log::warn("LevelSelectUI: '{}' holds {}, not a flag; the world counts as paid for", travelKey, value);
    prefs().setInt(travelKey, 1);
  }
  return value != 0;
}

// --- the window ---

void LevelSelectUI::openTravelDetails(int worldNum, bool travelingUp) {
  checkNGPBought();
  checkLevelsOwned();
  show(coinExplosionVFX, false);
  show(FireworksForNextWorld, false);
  show(errorMsg, false);
  if (Text* t = coinCost.get()) t->gameObject().setActive(false);
  if (GameObject* b = buttonOf(travelButtonTxt)) b->setActive(false);
  travelDestination.clear();  // the travel button acts only on a destination chosen in this window
  for (Ref<GameObject>* b : {&selectBamooLv, &selectVillageLv, &selectMtnLv, &selectAlienLv, &selectCyberLv}) {
    show(*b, false);
  }
  int from = worldNum;
  if (from != 1 && from != 2 && from != 3 && from != keys::kAlienWorld && from != keys::kCyberWorld) {
    // A world without a map shows the first world's map (the map loader falls
    // back to it), so the window offers the first world's destinations.
    log::warn("LevelSelectUI: world {} has no travel routes; the window offers those of world 1", worldNum);
    from = 1;
  }
  switch (from) {
    case 1: show(selectVillageLv, true); break;
    case 2: show(travelingUp ? selectMtnLv : selectBamooLv, true); break;
    case 3: show(travelingUp ? selectBamooLv : selectVillageLv, true); break;
    default: show(selectBamooLv, true); break;
  }
  if (from != keys::kAlienWorld) show(selectAlienLv, true);
  if (from != keys::kCyberWorld) show(selectCyberLv, true);
  setLabel(newGamePlusStateTxt, translate(prefs().getInt(keys::NewGamePlus, 0) == 1 ? "On" : "Off"));
  openWindow(travelWindow);
  play(&SoundManagerLvSelect::openLevelScroll);
}

void LevelSelectUI::clickAlienLevelIcon() { openTravelDetails(2, false); }
// The bar is the way back: from the second and third worlds it offers the
// world before (the harbour at a map's end offers the one after).
void LevelSelectUI::openTravelFromBar() { openTravelDetails(currentWorld(), false); }

void LevelSelectUI::closeTravelWindow() {
  windowOpen = false;
  show(travelWindow, false);
  play(&SoundManagerLvSelect::tapButton);
}

void LevelSelectUI::checkLevelsOwned() {
  for (const char* key : {"LevelSelect1", "LevelSelect2", "LevelSelect3", "LevelSelect998", "LevelSelect999"}) {
    const Destination* d = destinationByKey(key);
    const Ref<Text>& label = this->*(d->label);
    if (travelKeyOwned(key)) {
      setLabel(label, translate("Go!"));
    } else if (isWorldPack(key)) {
      setLabel(label, withNumber(translate("{0} Gems"), kWorldPackGems));
    } else {
      const std::int32_t price = payForNewWorld(key);
      setLabel(label, withNumber(translate("{0} Coins"), price));
    }
  }
}

void LevelSelectUI::clickLevelDestination(const std::string& ourDestination) {
  if (const Destination* d = destinationByKey(ourDestination); d && ourDestination == d->buttonName) {
    setTravelDestination(keys::worldUnlocked(d->world));
  } else {
    log::warn("LevelSelectUI: no destination is called '{}'; the choice stays '{}'", ourDestination,
              travelDestination);
  }
  travelToLevel();
}

void LevelSelectUI::setTravelDestination(const std::string& destToSet) {
  travelDestination = destToSet;
  log::info("destination is {}", travelDestination);
}

std::string LevelSelectUI::activeSceneName() const {
  if (Scene* active = engine().scenes().activeScene()) return active->name;
  return "";
}

// --- buying and travelling ---

void LevelSelectUI::travelToLevel() {
  if (travelling_) return;  // the curtain is closing: one journey at a time
  const std::string& key = travelDestination;
  const bool modeSwitch = !key.empty() && key == activeSceneName();
  if (!modeSwitch && !isTravelKey(key)) {
    log::warn("LevelSelectUI: '{}' is no destination; nothing bought, nobody travels", key);
    return;
  }
  if (modeSwitch || travelKeyOwned(key)) {
    play(&SoundManagerLvSelect::clickAnyButton);
    travelling_ = true;
    startRoutine(travelRoutine());
  } else if (isWorldPack(key)) {
    buyWorldPack(key);
  } else {
    buyRegularWorld(key);
  }
  checkLevelsOwned();
}

std::optional<std::int32_t> LevelSelectUI::priceEntry(const std::string& travelKey) const {
  const int world = firstNumberIn(travelKey);
  size_t index = 0;
  if (travelKey == keys::worldUnlocked(world) && world >= 2 && world <= 10) {
    index = static_cast<size_t>(world - 1);
  } else if (travelKey != kFirstWorldKey && !isWorldPack(travelKey)) {
    return 0;
  }
  if (index >= coinCostTravel.size() || coinCostTravel[index] < 0) return std::nullopt;
  return coinCostTravel[index];
}

std::int32_t LevelSelectUI::payForNewWorld(const std::string& travelKey) const {
  const std::optional<std::int32_t> price = priceEntry(travelKey);
  if (!price) {
    log::error("LevelSelectUI: coinCostTravel has no price for '{}' ({} entries)", travelKey, coinCostTravel.size());
    return 0;
  }
  return *price;
}

std::int32_t LevelSelectUI::payForNewWorld() const { return payForNewWorld(travelDestination); }

bool LevelSelectUI::buyRegularWorld(const std::string& travelKey) {
  const std::optional<std::int32_t> price = priceEntry(travelKey);
  if (!price) {
    log::error("LevelSelectUI: coinCostTravel has no price for '{}'; the world is not sold", travelKey);
    return false;
  }
  PlayerCoinsCounter* coins = levelCoinsCounter.get();
  const int balance = coins ? coins->getPlayersCoins() : wallet::readBalance(prefs(), keys::PlayerTotalCoins);
  if (balance < *price) {
    play(&SoundManagerLvSelect::noGoldToTravel);
    if (Text* label = coinCost.get()) {
      label->gameObject().setActive(true);
      if (Animator* a = label->gameObject().getComponent<Animator>()) a->setTrigger("NoGold");
    }
    showTravelError("Not Enough Coins!");
    return false;
  }
  play(&SoundManagerLvSelect::clickAnyButton);
  {
    // The price and the key are one outcome.
    PreferenceBatch batch(prefs());
    if (coins) coins->subPlayersCoins(*price);
    else prefs().setInt(keys::PlayerTotalCoins, wallet::clampedSum(balance, -static_cast<std::int64_t>(*price)));
    prefs().setInt(travelKey, 1);
    batch.commit();
  }
  play(&SoundManagerLvSelect::purchaseNewWorld);
  showPurchaseEffects(destinationByKey(travelKey));
  return true;
}

bool LevelSelectUI::buyWorldPack(const std::string& travelKey) {
  PlayerGemsCounter* gemsCounter = levelGemsCounter.get();
  const int balance = gemsCounter ? gemsCounter->getPlayersGems() : wallet::readBalance(prefs(), keys::PlayerTotalGems);
  if (balance < kWorldPackGems) {
    play(&SoundManagerLvSelect::noGoldToTravel);
    showTravelError("Not Enough Gems!");
    return false;
  }
  const bool alien = travelKey == keys::worldUnlocked(keys::kAlienWorld);
  {
    // The gems, the travel key and the shop's pack are one outcome.
    PreferenceBatch batch(prefs());
    if (gemsCounter) gemsCounter->subPlayersGems(kWorldPackGems);
    else prefs().setInt(keys::PlayerTotalGems, wallet::clampedSum(balance, -kWorldPackGems));
    prefs().setInt(travelKey, 1);
    prefs().setInt(alien ? keys::LavaWorldPackBought : keys::CyberPunkPackBought, 1);
    batch.commit();
  }
  engine().services().stats().customEvent(alien ? "AlienWorldPackBought" : "CyberPunkPackBought");
  play(&SoundManagerLvSelect::purchaseNewWorld);
  showPurchaseEffects(destinationByKey(travelKey));
  checkNGPBought();  // the bottom-bar icon lights up
  return true;
}

void LevelSelectUI::showTravelError(const std::string& term) {
  setLabel(errorTxt, translate(term));
  if (!errorMsg) log::warn("LevelSelectUI: no error box in the scene for '{}'", term);
  show(errorMsg, true);
}

void LevelSelectUI::showPurchaseEffects(const Destination* at) {
  GameObject* effect = coinExplosionVFX.get();
  GameObject* button = at ? (this->*(at->button)).get() : nullptr;
  if (effect && button) {
    // The effect's holder has the destination row's rectangle, so the
    // button's place in its row is the effect's place in the holder.
    auto* from = button->getComponent<RectTransform>();
    auto* to = effect->getComponent<RectTransform>();
    if (from && to) to->setAnchoredPosition(from->anchoredPosition());
    else effect->transform().setPosition(button->transform().position());
  }
  // Shown afresh, so their bursts play from the start.
  show(coinExplosionVFX, false);
  show(FireworksForNextWorld, false);
  show(coinExplosionVFX, true);
  show(FireworksForNextWorld, true);
}

void LevelSelectUI::displayCoinCost() {
  const std::string& key = travelDestination;
  if (!isTravelKey(key)) return;  // nothing chosen, or the New Game Plus switch
  Text* label = coinCost.get();
  if (label) {
    label->color = Color::white();
    label->gameObject().setActive(true);
  }
  if (GameObject* b = buttonOf(travelButtonTxt)) b->setActive(true);
  if (travelKeyOwned(key)) {
    if (label) {
      label->setText(translate("Paid!"));
      label->color = kPaidGreen;
      // Hidden and shown again, so its animation starts over.
      label->gameObject().setActive(false);
      label->gameObject().setActive(true);
    }
    setLabel(travelButtonTxt, translate("Go!"));
    return;
  }
  if (isWorldPack(key)) {
    // The Cyber and Alien worlds are paid in gems.
    setLabel(travelButtonTxt, translate("Use Gems"));
    if (label) label->setText(translate("Cost") + " " + std::to_string(kWorldPackGems));
    return;
  }
  setLabel(travelButtonTxt, translate("Use Coins"));
  if (label) label->setText(translate("Cost") + " " + std::to_string(payForNewWorld(key)));
}

void LevelSelectUI::newGamePlusCheck() {
  if (travelDestination != activeSceneName()) return;
  const int before = prefs().getInt(keys::NewGamePlus, 0);
  prefs().setInt(keys::NewGamePlus, before == 0 ? 1 : 0);
  log::info("LevelSelectUI: New Game Plus {}", before == 0 ? "on" : "off");
}

Routine LevelSelectUI::travelRoutine() {
  if (Animator* curtain = sceneTransition.get()) {
    curtain->gameObject().setActive(true);
    curtain->setEnabled(true);
    curtain->setBool("LoadLevel", true);
  } else {
    log::warn("LevelSelectUI: no curtain; the journey starts without it");
  }
  co_await wait(0.1f);
  play(&SoundManagerLvSelect::levelIntroWoosh);
  co_await wait(0.25f);
  play(&SoundManagerLvSelect::startLevelVoices);
  co_await wait(1.0f);
  const std::string scene = activeSceneName();
  newGamePlusCheck();
  if (travelDestination != scene) prefs().setInt(keys::CurrentWorld, firstNumberIn(travelDestination));
  // The level select opens again; its map loader opens the stored world's map.
  engine().scenes().loadSceneAsync(scene.empty() ? "OverWorldUI" : scene, LoadSceneMode::Single);
}

void LevelSelectUI::reflectTravel(TypeBuilder<LevelSelectUI>& t) {
  t.field("travelDestination", &LevelSelectUI::travelDestination)
      .field("travelWindow", &LevelSelectUI::travelWindow)
      .field("travelText", &LevelSelectUI::travelText)
      .field("coinCost", &LevelSelectUI::coinCost)
      .field("coinCostTravel", &LevelSelectUI::coinCostTravel)
      .field("travelButtonTxt", &LevelSelectUI::travelButtonTxt)
      .field("coinExplosionVFX", &LevelSelectUI::coinExplosionVFX)
      .field("FireworksForNextWorld", &LevelSelectUI::FireworksForNextWorld)
      .field("selectBamooLv", &LevelSelectUI::selectBamooLv)
      .field("selectVillageLv", &LevelSelectUI::selectVillageLv)
      .field("selectMtnLv", &LevelSelectUI::selectMtnLv)
      .field("selectAlienLv", &LevelSelectUI::selectAlienLv)
      .field("selectCyberLv", &LevelSelectUI::selectCyberLv)
      .field("bambooBtnLvTxt", &LevelSelectUI::bambooBtnLvTxt)
      .field("villageBtnLvTxt", &LevelSelectUI::villageBtnLvTxt)
      .field("mtnBtnLvTxt", &LevelSelectUI::mtnBtnLvTxt)
      .field("alienLvTxt", &LevelSelectUI::alienLvTxt)
      .field("cyberBtnLvTxt", &LevelSelectUI::cyberBtnLvTxt)
      .field("errorMsg", &LevelSelectUI::errorMsg)
      .field("errorTxt", &LevelSelectUI::errorTxt)
      .field("newGamePlusStateTxt", &LevelSelectUI::newGamePlusStateTxt)
      .op("closeTravelWindow", &LevelSelectUI::closeTravelWindow)
      .op("clickAlienLevelIcon", &LevelSelectUI::clickAlienLevelIcon)
      .op("openTravelFromBar", &LevelSelectUI::openTravelFromBar)
      .op("checkLevelsOwned", &LevelSelectUI::checkLevelsOwned)
      .op("clickLevelDestination", &LevelSelectUI::clickLevelDestination)
      .op("setTravelDestination", &LevelSelectUI::setTravelDestination)
      .op("getTravelDestination", &LevelSelectUI::getTravelDestination)
      .op("travelToLevel", &LevelSelectUI::travelToLevel)
      .op("displayCoinCost", &LevelSelectUI::displayCoinCost)
      .op("payForNewWorld", static_cast<std::int32_t (LevelSelectUI::*)() const>(&LevelSelectUI::payForNewWorld))
      .op("newGamePlusCheck", &LevelSelectUI::newGamePlusCheck)
      .op("closeTravelError", &LevelSelectUI::closeTravelError);
}

void LevelSelectUI::closeTravelError() {
  show(errorMsg, false);
  play(&SoundManagerLvSelect::tapButton);
}

}  // namespace tarvolo
