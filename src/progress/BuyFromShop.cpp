/*
 * Sells the world packs for gems and keeps the shop window in step with the stored flags. Both buy
 * operations go through buyPack, which fills the reward panel, checks ownership and balance,
 * writes the purchase as one batch and then shows the result. Ownership is read from the
 * preferences each time, so checkIfBought can mark the buttons at start, on each enable and after
 * a purchase. Gems come from the counter when there is one and from the stored balance otherwise.
 */
#include "progress/BuyFromShop.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/SaveKeys.h"
#include "progress/ShopSounds.h"
#include "progress/ShopHost.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {
void showShopPart(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}
}  // namespace

void BuyFromShop::start() {
  // A counter already set is kept. If none is found either, gems() and buyPack work on the stored
  // balance instead.
  if (!gemsCounter) {
    if (GameObject* hud = engine().find("TopHud")) gemsCounter.reset(hud->getComponent<PlayerGemsCounter>());
  }
  checkIfBought();
}

void BuyFromShop::onEnable() { checkIfBought(); }

std::string BuyFromShop::translate(const std::string& term) const {
  return engine().services().localisation().translate(term);
}

int BuyFromShop::gems() {
  if (PlayerGemsCounter* counter = gemsCounter.get()) return counter->getPlayersGems();
  return wallet::readBalance(prefs(), keys::PlayerTotalGems);
}

// Zero means not bought and any other value means bought: a stored 7 is logged, yet still keeps
// the player from paying again.
bool BuyFromShop::owned(const char* packKey) {
  const int value = prefs().getInt(packKey, 0);
  if (value != 0 && value != 1) {
    // Not a value the game writes: keep the pack (nothing is taken from the
    // player) and say so.
    log::warn("BuyFromShop: '{}' holds {}, not a flag; the pack counts as bought", packKey, value);
  }
  return value != 0;
}

void BuyFromShop::BuyCyberPunkPack() {
  buyPack(keys::CyberPunkPackBought, keys::kCyberWorld, "You bought Tech City!", cyberPunkIcon, "CyberPunkPackBought");
}

void BuyFromShop::BuyVolcanoPack() {
  buyPack(keys::LavaWorldPackBought, keys::kAlienWorld, "You bought Alien World!", lavaWorldIcon,
          "AlienWorldPackBought");
}

void BuyFromShop::buyPack(const char* packKey, int worldCode, const char* rewardTerm, const std::string& picture,
                          const char* event) {
  setRewardIconAndText(translate(rewardTerm), picture);
  // Leaves before anything is written. With the default cost of 50, a balance of 49 is refused and
  // 50 is enough.
  if (owned(packKey) || gems() < packCost) return;
  {
    // The price, the pack and the world's travel key are one outcome.
    PreferenceBatch batch(prefs());
    if (PlayerGemsCounter* counter = gemsCounter.get()) {
      counter->subPlayersGems(packCost);
    } else {
      prefs().setInt(keys::PlayerTotalGems, wallet::clampedSum(gems(), -packCost));
    }
    prefs().setInt(packKey, 1);
    prefs().setInt(keys::worldUnlocked(worldCode), 1);
    batch.commit();
  }
  // Has to follow the write of the pack flag, because it calls checkIfBought, which reads that
  // flag to mark the button.
  showRewardScreen();
  if (ShopHost* host = findShopHost(engine())) host->checkNGPBought();
  engine().services().stats().customEvent(event);
}

void BuyFromShop::setRewardIconAndText(const std::string& text, const std::string& picture) {
  if (Text* t = rewardText.get()) t->setText(text);
  if (Image* i = rewardIcon.get()) i->setSprite(picture);
}

void BuyFromShop::showRewardScreen() {
  showShopPart(panelReward, true);
  playShopSound(engine(), "getCalendarReward");
  checkIfBought();
  engine().services().stats().customEvent("BoughtFromStore",
                                          {{"level_index", std::int64_t{prefs().getInt(keys::CurrentLvl, 1)}}});
  // Stays hidden while the reward panel is up; closePanel shows it again, so the two methods must
  // change together.
  showShopPart(closeWindowBtn, false);
}

void BuyFromShop::closePanel() {
  showShopPart(panelReward, false);
  showShopPart(closeWindowBtn, true);
  playShopSound(engine(), "tapButton");
}

void BuyFromShop::checkIfBought() {
  const std::pair<const char*, const Ref<Text>*> packs[] = {{keys::CyberPunkPackBought, &CybePackBtnTxt},
                                                           {keys::LavaWorldPackBought, &LavaPackBtnTxt}};
  for (const auto& [key, label] : packs) {
    if (!owned(key)) continue;
    Text* t = label->get();
    // A pack without a label is skipped, and the other pack is still handled.
    if (!t) continue;
    t->setText(translate("Bought!"));
    // The label sits on its button (or inside one of its children).
    for (Transform* at = &t->transform(); at; at = at->parent()) {
      // The walk starts at the label's own object and stops at the nearest Button, so one further
      // up the tree is left alone.
      if (Button* b = at->gameObject().getComponent<Button>()) {
        b->interactable = false;
        break;
      }
    }
  }
}

void BuyFromShop::showPage(int page) {
  if (page < 0 || page >= static_cast<int>(pages.size())) {
    log::warn("BuyFromShop: the shop has no page {}", page);
    return;
  }
  // Pages and tabs pair by index, and a page beyond the end of tabs is switched without one. For
  // page 1 of two, page 0 is hidden and its tab can be pressed again, while tab 1 is locked.
  for (size_t i = 0; i < pages.size(); ++i) {
    const bool shown = static_cast<int>(i) == page;
    if (GameObject* p = pages[i].get()) p->setActive(shown);
    // The tab of the page on show is the one that cannot be pressed.
    if (i < tabs.size()) {
      if (Button* b = tabs[i].get()) b->interactable = !shown;
    }
  }
  playShopSound(engine(), "tabSelect");
}

// The registered names are plain strings, so renaming a member does not change them. The two page
// operations wrap showPage because it needs an argument.
void BuyFromShop::reflect(TypeBuilder<BuyFromShop>& t) {
  t.field("gemsCounter", &BuyFromShop::gemsCounter)
      .field("panelReward", &BuyFromShop::panelReward)
      .field("rewardText", &BuyFromShop::rewardText)
      .field("rewardIcon", &BuyFromShop::rewardIcon)
      .field("cyberPunkIcon", &BuyFromShop::cyberPunkIcon)
      .field("lavaWorldIcon", &BuyFromShop::lavaWorldIcon)
      .field("CybePackBtnTxt", &BuyFromShop::CybePackBtnTxt)
      .field("LavaPackBtnTxt", &BuyFromShop::LavaPackBtnTxt)
      .field("closeWindowBtn", &BuyFromShop::closeWindowBtn)
      .field("packCost", &BuyFromShop::packCost)
      .field("pages", &BuyFromShop::pages)
      .field("tabs", &BuyFromShop::tabs)
      .op("showNinjasPage", &BuyFromShop::showNinjasPage)
      .op("showWorldsPage", &BuyFromShop::showWorldsPage)
      .op("BuyCyberPunkPack", &BuyFromShop::BuyCyberPunkPack)
      .op("BuyVolcanoPack", &BuyFromShop::BuyVolcanoPack)
      .op("closePanel", &BuyFromShop::closePanel)
      .op("showRewardScreen", &BuyFromShop::showRewardScreen)
      .op("checkIfBought", &BuyFromShop::checkIfBought);
}

TARVOLO_COMPONENT(BuyFromShop);

}  // namespace tarvolo
