#pragma once
// The skins page of the shop: buys the samurai, legend (old man) and cyber
// ninjas for gems and chooses which of the owned ninjas is worn. Buying asks
// for a confirmation first and does not change the worn ninja; wearing one
// clears the other three equipped keys and dresses the ninja object
// "Character" when the page is open in a level.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/scene/Registry.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

class Button;
class Image;
class PlayerGemsCounter;
class Text;

enum class skinType { samurai = 0, oldMan = 1, Cyber = 2 };
TARVOLO_ENUM_NAMES(skinType, "samurai", "oldMan", "Cyber");

class EquipNinjaSkin : public Component {
 public:
  Ref<PlayerGemsCounter> gemsCounter;  // found at start, on "TopHud"
  Ref<Component> giveCostume;          // the ninja's costume on "Character", found when first needed
  // In a level: the object whose NinjaDresser lets the ninja in play wear a
  // ninja bought or chosen here ("UI"); unset on the level select.
  Ref<GameObject> ninjaDresser;
  Ref<Button> equipDefaultSkinBtn, equipSamuraiSkinBtn, equipOldManSkinBtn, equipCyberNinjaSkinBtn;
  Ref<Button> buyDefaultSkinBtn, buySamuraiSkinBtn, buyOldManSkinBtn, buyCyberNinjaSkinBtn;
  Ref<Text> samuraiSkinPrice, oldManSkinPrice, cyberSkinPrice;
  std::string SamuraiSkinOwned = keys::SamuraiSkinOwned;
  std::string OldManSkinOwned = keys::OldManSkinOwned;
  std::string CyberNinjaSkinOwned = keys::CyberNinjaSkinOwned;
  std::string NormalSkinEquipped = keys::NormalSkinEquipped;
  std::string SamuraiSkinEquipped = keys::SamuraiSkinEquipped;
  std::string OldManSkinEquipped = keys::OldManSkinEquipped;
  std::string CyberNinjaSkinEquipped = keys::CyberNinjaSkinEquipped;
  std::int32_t samuraiCost = 40;
  std::int32_t oldManCost = 40;
  std::int32_t cyberCost = 60;
  Ref<GameObject> areYouSureUI, skindRewardUI;
  Ref<Image> areYouSureImg, rewardSkinImg;
  std::string samuraiSkin, oldManSkin, cyberSkin;  // pictures
  skinType skinToPurchase = skinType::samurai;
  std::vector<std::string> allSkinsList;

  void start() override;
  // Each time the page opens: the ninjas owned may have changed elsewhere (the abilities page).
  void onEnable() override;

  // Buttons.
  void buySamuraiSkin();
  void buyOldManSkin();
  void buyCyberNinjaSkin();
  void finalizeSkinPurchase();
  void cancelSkinPurchase();
  void closeRewardScreen();
  void equipDefualtSkin();
  void equipSamuraiSkin();
  void equipOldManSkin();
  void equipCyberNinjaSkin();

  void setPrices();
  void addSkinsToList();
  void refreshSkinsOwned();
  void checkSkinsEquipped();
  void unEquipAllSkins();
  void setSkinType(skinType type);
  void refreshCharacterSkin();
  // In a level, the ninja in play takes what was bought or chosen.
  void dressNinjaInPlay();

  // The equipped key that holds 1 (the first of the list), or "" when none does.
  std::string wornSkinKey();

  static void reflect(TypeBuilder<EquipNinjaSkin>& t);

 private:
  struct Skin {
    const std::string* ownedKey;
    std::int32_t cost;
    const char* event;
    const std::string* picture;
  };
  Skin skin(skinType type) const;
  void buy(skinType type);
  void equip(const std::string& equippedKey);
  int gems();
  // 1 in the store; a value other than 0 and 1 is logged and read as not set.
  bool flagSet(const std::string& key);
};

}  // namespace tarvolo
