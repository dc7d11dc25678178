#pragma once
// The shop window ("UiWindowShop"): its two world packs, Tech City (the
// Cyber world, 999) and the Alien world (998), each 50 gems, which also open
// travel to that world; the "Bought!" state of a pack already owned (also
// when it was bought on the level select's travel window), and the reward
// panel shown after a purchase. The skins page is EquipNinjaSkin.
#include <string>
#include <vector>

#include "platform/Component.h"

namespace tarvolo {

class Button;
class Image;
class PlayerGemsCounter;
class Text;

class BuyFromShop : public Component {
 public:
  Ref<PlayerGemsCounter> gemsCounter;  // found at start, on "TopHud"
  Ref<GameObject> panelReward;
  Ref<Text> rewardText;
  Ref<Image> rewardIcon;
  std::string cyberPunkIcon;
  std::string lavaWorldIcon;
  Ref<Text> CybePackBtnTxt;
  Ref<Text> LavaPackBtnTxt;
  Ref<GameObject> closeWindowBtn;
  int packCost = 50;
  // The window's pages (the ninjas, the worlds) and the tab that opens each.
  std::vector<Ref<GameObject>> pages;
  std::vector<Ref<Button>> tabs;

  void start() override;
  // Each time the window opens: a pack may have been bought on the travel window.
  void onEnable() override;

  void BuyCyberPunkPack();
  void BuyVolcanoPack();
  void closePanel();
  void showRewardScreen();
  void setRewardIconAndText(const std::string& text, const std::string& picture);
  void checkIfBought();
  // Shows one page and marks its tab (an out-of-range page is logged and ignored).
  void showPage(int page);
  void showNinjasPage() { showPage(0); }
  void showWorldsPage() { showPage(1); }

  static void reflect(TypeBuilder<BuyFromShop>& t);

 private:
  void buyPack(const char* packKey, int worldCode, const char* rewardTerm, const std::string& picture,
               const char* event);
  bool owned(const char* packKey);
  int gems();
  std::string translate(const std::string& term) const;
};

}  // namespace tarvolo
