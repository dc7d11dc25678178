/*
 * Sells three ninja skins for gems and switches the worn ninja, with ownership and wear kept as
 * 0/1 flags in the preference store. A purchase takes two presses: buy checks the balance and
 * opens the confirmation, then finalizeSkinPurchase checks again, pays and sets the owned flag.
 * Wearing a ninja goes through equip, which rewrites the equipped flags and then dresses the
 * ninjas on show. After either change the buttons are redrawn from the flags, so the store and not
 * the page decides what is shown.
 */
#include "progress/EquipNinjaSkin.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/NinjaDresser.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/ShopSounds.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {
// Switches the button's whole object on or off; a reference left unset is skipped, so a page may
// lack some of the buttons.
void showSkinButton(const Ref<Button>& b, bool shown) {
  if (Button* button = b.get()) button->gameObject().setActive(shown);
}
void showSkinPanel(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}
}  // namespace

void EquipNinjaSkin::start() {
  // A counter that is already set is kept. When "TopHud" or its counter is missing, the reference
  // stays empty and the page works on the stored balance instead.
  if (!gemsCounter) {
    if (GameObject* hud = engine().find("TopHud")) gemsCounter.reset(hud->getComponent<PlayerGemsCounter>());
  }
  setPrices();
  showSkinButton(buyDefaultSkinBtn, false);
  // Filling the list also lets onEnable do its refresh on later openings, as it returns early
  // while the list is empty.
  addSkinsToList();
  refreshSkinsOwned();
  checkSkinsEquipped();
}

void EquipNinjaSkin::onEnable() {
  if (allSkinsList.empty()) return;  // the first opening refreshes at start
  refreshSkinsOwned();
  checkSkinsEquipped();
}

// Reads the counter first and the store second, the same choice finalizeSkinPurchase makes when it
// takes the gems.
int EquipNinjaSkin::gems() {
  if (PlayerGemsCounter* counter = gemsCounter.get()) return counter->getPlayersGems();
  return wallet::readBalance(prefs(), keys::PlayerTotalGems);
}

bool EquipNinjaSkin::flagSet(const std::string& key) {
  // A key that was never written reads as 0, so it counts as not owned or not worn without a
  // warning.
  const int value = prefs().getInt(key, 0);
  if (value != 0 && value != 1) {
    log::warn("EquipNinjaSkin: '{}' holds {}, not a flag; read as not set", key, value);
    return false;
  }
  return value == 1;
}

void EquipNinjaSkin::setPrices() {
  // The pairs hold pointers to the labels, so a label is looked up only when its price is written.
  // With the default costs they show 40, 40 and 60.
  const std::pair<const Ref<Text>*, std::int32_t> prices[] = {
      {&samuraiSkinPrice, samuraiCost}, {&oldManSkinPrice, oldManCost}, {&cyberSkinPrice, cyberCost}};
  for (const auto& [label, cost] : prices) {
    if (Text* t = label->get()) t->setText(std::to_string(cost));
  }
}

void EquipNinjaSkin::addSkinsToList() {
  // The order matters to wornSkinKey, which takes the first key set. The list holds copies of the
  // key names, so a key field changed later is not followed until this runs again.
  allSkinsList = {NormalSkinEquipped, SamuraiSkinEquipped, OldManSkinEquipped, CyberNinjaSkinEquipped};
}

// An owned ninja gets its equip button back even when it is the one worn, so checkSkinsEquipped
// has to run after this to hide it again.
void EquipNinjaSkin::refreshSkinsOwned() {
  const std::tuple<const std::string*, const Ref<Button>*, const Ref<Button>*> lockable[] = {
      {&SamuraiSkinOwned, &equipSamuraiSkinBtn, &buySamuraiSkinBtn},
      {&OldManSkinOwned, &equipOldManSkinBtn, &buyOldManSkinBtn},
      {&CyberNinjaSkinOwned, &equipCyberNinjaSkinBtn, &buyCyberNinjaSkinBtn}};
  for (const auto& [owned, equipBtn, buyBtn] : lockable) {
    showSkinButton(*equipBtn, false);
    if (flagSet(*owned)) {
      showSkinButton(*equipBtn, true);
      showSkinButton(*buyBtn, false);
    } else {
      showSkinButton(*buyBtn, true);
    }
  }
}

std::string EquipNinjaSkin::wornSkinKey() {
  // The list may still be empty when this is called before start, and an empty list would look
  // like no ninja worn.
  if (allSkinsList.empty()) addSkinsToList();
  for (const std::string& key : allSkinsList) {
    // If both the normal and the samurai key hold 1, the normal one is returned, as it comes first
    // in the list.
    if (flagSet(key)) return key;
  }
  return "";
}

void EquipNinjaSkin::checkSkinsEquipped() {
  // With no equipped key at 1, the normal ninja is put on, so the page does not go on with nobody
  // worn. This makes the refresh write to the store as well as read it.
  if (wornSkinKey().empty()) {
    log::info("nothing equipped so equipping normal skin");
    prefs().setInt(NormalSkinEquipped, 1);
  }
  // The normal ninja has no owned key, so its equip button depends on the equipped flag alone.
  showSkinButton(equipDefaultSkinBtn, !flagSet(NormalSkinEquipped));
  const std::pair<const std::string*, const Ref<Button>*> lockable[] = {{&SamuraiSkinEquipped, &equipSamuraiSkinBtn},
                                                                        {&OldManSkinEquipped, &equipOldManSkinBtn},
                                                                        {&CyberNinjaSkinEquipped, &equipCyberNinjaSkinBtn}};
  // This loop hides buttons but does not show them: a ninja that is not worn keeps what
  // refreshSkinsOwned decided from ownership.
  for (const auto& [key, button] : lockable) {
    if (flagSet(*key)) showSkinButton(*button, false);
  }
}

// Leaves no ninja worn. The caller has to set one key afterwards, as equip does; otherwise the
// next checkSkinsEquipped puts on the normal ninja.
void EquipNinjaSkin::unEquipAllSkins() {
  if (allSkinsList.empty()) addSkinsToList();
  for (const std::string& key : allSkinsList) prefs().setInt(key, 0);
}

// Gathers what a purchase needs to know about one skin. The key and picture are pointers into this
// component's own fields, so the result must not outlive it.
EquipNinjaSkin::Skin EquipNinjaSkin::skin(skinType type) const {
  switch (type) {
    case skinType::oldMan: return {&OldManSkinOwned, oldManCost, "BoughtOldMan", &oldManSkin};
    case skinType::Cyber: return {&CyberNinjaSkinOwned, cyberCost, "BoughtCyber", &cyberSkin};
    case skinType::samurai: break;
  }
  // Samurai leaves the switch by break and shares this line with a value outside the enum, so
  // there is a valid skin to return in each case.
  return {&SamuraiSkinOwned, samuraiCost, "BoughtSamurai", &samuraiSkin};
}

void EquipNinjaSkin::setSkinType(skinType type) {
  skinToPurchase = type;
  // The Skin is a temporary that ends with this line, but its picture points to a field of the
  // component, so the reference stays good.
  const std::string& picture = *skin(type).picture;
  if (Image* i = areYouSureImg.get()) i->setSprite(picture);
  // The reward screen gets its picture now, along with the confirmation, and finalizeSkinPurchase
  // merely has to open it.
  if (Image* i = rewardSkinImg.get()) i->setSprite(picture);
}

// Nothing is paid or saved here; the press just picks the skin and asks. A balance equal to the
// price is enough: 40 gems open the confirmation for a skin of 40, 39 play the error sound.
void EquipNinjaSkin::buy(skinType type) {
  if (gems() < skin(type).cost) {
    playShopSound(engine(), "getRingError");
    return;
  }
  setSkinType(type);
  showSkinPanel(areYouSureUI, true);
  playShopSound(engine(), "openShop");
}

void EquipNinjaSkin::buySamuraiSkin() { buy(skinType::samurai); }
void EquipNinjaSkin::buyOldManSkin() { buy(skinType::oldMan); }
void EquipNinjaSkin::buyCyberNinjaSkin() { buy(skinType::Cyber); }

void EquipNinjaSkin::finalizeSkinPurchase() {
  // The skin is the one setSkinType stored when the confirmation opened.
  const Skin bought = skin(skinToPurchase);
  // The confirmation stays open across frames: the balance may have changed
  // meanwhile (the same store is shared by every counter), so look again.
  if (gems() < bought.cost) {
    log::warn("EquipNinjaSkin: {} gems are no longer there for the skin; nothing bought", bought.cost);
    showSkinPanel(areYouSureUI, false);
    playShopSound(engine(), "getRingError");
    return;
  }
  {
    // The skin and its price are one outcome: one write.
    PreferenceBatch batch(prefs());
    prefs().setInt(*bought.ownedKey, 1);
    if (PlayerGemsCounter* counter = gemsCounter.get()) {
      counter->subPlayersGems(bought.cost);
    } else {
      // The cost is widened to 64 bits before it is negated, so the minus cannot overflow. A
      // balance of 50 and a cost of 40 leave 10.
      prefs().setInt(keys::PlayerTotalGems, wallet::clampedSum(gems(), -std::int64_t{bought.cost}));
    }
    batch.commit();
  }
  // Both calls read the flags just written: the buy button gives way to the equip button, and the
  // worn ninja stays as it was.
  refreshSkinsOwned();
  checkSkinsEquipped();
  dressNinjaInPlay();  // its switch buttons offer the new ninja
  engine().services().stats().customEvent(bought.event);
  showSkinPanel(areYouSureUI, false);
  showSkinPanel(skindRewardUI, true);
  playShopSound(engine(), "getCalendarReward");
}

// There is nothing to undo, as buy has neither taken gems nor set a flag; skinToPurchase keeps its
// value until the next buy.
void EquipNinjaSkin::cancelSkinPurchase() {
  showSkinPanel(areYouSureUI, false);
  playShopSound(engine(), "buttonPress");
}

void EquipNinjaSkin::closeRewardScreen() {
  showSkinPanel(skindRewardUI, false);
  playShopSound(engine(), "claimAchievement");
}

// Takes an equipped key, not an owned one, and does not check ownership; the callers for the
// lockable ninjas do that first.
void EquipNinjaSkin::equip(const std::string& equippedKey) {
  {
    PreferenceBatch batch(prefs());
    // Clearing has to come before setting, or the new key would be wiped with the rest. Both sit
    // in one batch because the cleared keys alone would mean that no ninja is worn.
    unEquipAllSkins();
    prefs().setInt(equippedKey, 1);
    batch.commit();
  }
  refreshSkinsOwned();
  checkSkinsEquipped();
  playShopSound(engine(), "claimAchievement");
  refreshCharacterSkin();
}

void EquipNinjaSkin::equipDefualtSkin() { equip(NormalSkinEquipped); }

// Checks ownership itself, as the operation can be called by name even while its button is hidden.
// The old man and cyber versions keep the same rule.
void EquipNinjaSkin::equipSamuraiSkin() {
  if (!flagSet(SamuraiSkinOwned)) {
    log::warn("EquipNinjaSkin: the samurai is not owned; nothing worn");
    return;
  }
  equip(SamuraiSkinEquipped);
}

void EquipNinjaSkin::equipOldManSkin() {
  if (!flagSet(OldManSkinOwned)) {
    log::warn("EquipNinjaSkin: the legend ninja is not owned; nothing worn");
    return;
  }
  equip(OldManSkinEquipped);
}

void EquipNinjaSkin::equipCyberNinjaSkin() {
  if (!flagSet(CyberNinjaSkinOwned)) {
    log::warn("EquipNinjaSkin: the cyber ninja is not owned; nothing worn");
    return;
  }
  equip(CyberNinjaSkinEquipped);
}

void EquipNinjaSkin::dressNinjaInPlay() {
  GameObject* holder = ninjaDresser.get();
  if (!holder) return;  // the level select has no ninja in play
  if (NinjaDresser* dresser = holder->getComponent<NinjaDresser>()) {
    dresser->dressNinjaInPlay();
  } else {
    log::warn("EquipNinjaSkin: '{}' dresses no ninja; the ninja in play keeps its look", holder->name());
  }
}

// Dresses two separate targets: the ninja in play through its dresser, and the object "Character"
// through its costume and blink. Called from equip after the commit, so that both find the new
// flags.
void EquipNinjaSkin::refreshCharacterSkin() {
  dressNinjaInPlay();
  GameObject* character = engine().find("Character");
  if (!character) return;  // no ninja on show to dress
  // The costume is looked up by type name once and then kept; if it is not found, the reference
  // stays empty and the next call searches again.
  if (!giveCostume) giveCostume.reset(character->findComponent("GiveNinjaCostume"));
  if (Component* costume = giveCostume.get()) {
    // The costume gives the animator the set of the worn ninja.
    if (!costume->invokeOperation("checkSkinsEquipped")) {
      log::warn("EquipNinjaSkin: the ninja's costume cannot change its animation set yet");
    }
  } else {
    log::warn("EquipNinjaSkin: 'Character' has no costume; the worn ninja shows at the next level");
  }
  // The eyes blink in the worn ninja's colours (the blink sits in the ninja folder,
  // which reads this one's keys, so it is called by name).
  for (Component* c : character->getComponentsInChildren<Component>(true)) {
    if (c->typeName() == "PlayerBlink") c->invokeOperation("refreshBlinkSkin");
  }
}

void EquipNinjaSkin::reflect(TypeBuilder<EquipNinjaSkin>& t) {
  // Scenes and callers reach fields and operations by these strings, so a name such as
  // "equipDefualtSkin" cannot change here alone. giveCostume and allSkinsList are left out, being
  // filled while the page runs.
  t.field("gemsCounter", &EquipNinjaSkin::gemsCounter)
      .field("ninjaDresser", &EquipNinjaSkin::ninjaDresser)
      .field("equipDefaultSkinBtn", &EquipNinjaSkin::equipDefaultSkinBtn)
      .field("equipSamuraiSkinBtn", &EquipNinjaSkin::equipSamuraiSkinBtn)
      .field("equipOldManSkinBtn", &EquipNinjaSkin::equipOldManSkinBtn)
      .field("equipCyberNinjaSkinBtn", &EquipNinjaSkin::equipCyberNinjaSkinBtn)
      .field("buyDefaultSkinBtn", &EquipNinjaSkin::buyDefaultSkinBtn)
      .field("buySamuraiSkinBtn", &EquipNinjaSkin::buySamuraiSkinBtn)
      .field("buyOldManSkinBtn", &EquipNinjaSkin::buyOldManSkinBtn)
      .field("buyCyberNinjaSkinBtn", &EquipNinjaSkin::buyCyberNinjaSkinBtn)
      .field("samuraiSkinPrice", &EquipNinjaSkin::samuraiSkinPrice)
      .field("oldManSkinPrice", &EquipNinjaSkin::oldManSkinPrice)
      .field("cyberSkinPrice", &EquipNinjaSkin::cyberSkinPrice)
      .field("SamuraiSkinOwned", &EquipNinjaSkin::SamuraiSkinOwned)
      .field("OldManSkinOwned", &EquipNinjaSkin::OldManSkinOwned)
      .field("CyberNinjaSkinOwned", &EquipNinjaSkin::CyberNinjaSkinOwned)
      .field("NormalSkinEquipped", &EquipNinjaSkin::NormalSkinEquipped)
      .field("SamuraiSkinEquipped", &EquipNinjaSkin::SamuraiSkinEquipped)
      .field("OldManSkinEquipped", &EquipNinjaSkin::OldManSkinEquipped)
      .field("CyberNinjaSkinEquipped", &EquipNinjaSkin::CyberNinjaSkinEquipped)
      .field("samuraiCost", &EquipNinjaSkin::samuraiCost)
      .field("oldManCost", &EquipNinjaSkin::oldManCost)
      .field("cyberCost", &EquipNinjaSkin::cyberCost)
      .field("areYouSureUI", &EquipNinjaSkin::areYouSureUI)
      .field("skindRewardUI", &EquipNinjaSkin::skindRewardUI)
      .field("areYouSureImg", &EquipNinjaSkin::areYouSureImg)
      .field("rewardSkinImg", &EquipNinjaSkin::rewardSkinImg)
      .field("samuraiSkin", &EquipNinjaSkin::samuraiSkin)
      .field("oldManSkin", &EquipNinjaSkin::oldManSkin)
      .field("cyberSkin", &EquipNinjaSkin::cyberSkin)
      .field("skinToPurchase", &EquipNinjaSkin::skinToPurchase)
      .op("buySamuraiSkin", &EquipNinjaSkin::buySamuraiSkin)
      .op("buyOldManSkin", &EquipNinjaSkin::buyOldManSkin)
      .op("buyCyberNinjaSkin", &EquipNinjaSkin::buyCyberNinjaSkin)
      .op("finalizeSkinPurchase", &EquipNinjaSkin::finalizeSkinPurchase)
      .op("cancelSkinPurchase", &EquipNinjaSkin::cancelSkinPurchase)
      .op("closeRewardScreen", &EquipNinjaSkin::closeRewardScreen)
      .op("equipDefualtSkin", &EquipNinjaSkin::equipDefualtSkin)
      .op("equipSamuraiSkin", &EquipNinjaSkin::equipSamuraiSkin)
      .op("equipOldManSkin", &EquipNinjaSkin::equipOldManSkin)
      .op("equipCyberNinjaSkin", &EquipNinjaSkin::equipCyberNinjaSkin)
      .op("setPrices", &EquipNinjaSkin::setPrices)
      .op("refreshSkinsOwned", &EquipNinjaSkin::refreshSkinsOwned)
      .op("checkSkinsEquipped", &EquipNinjaSkin::checkSkinsEquipped)
      .op("unEquipAllSkins", &EquipNinjaSkin::unEquipAllSkins)
      .op("refreshCharacterSkin", &EquipNinjaSkin::refreshCharacterSkin);
}

TARVOLO_COMPONENT(EquipNinjaSkin);

}  // namespace tarvolo
