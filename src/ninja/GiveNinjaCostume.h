#pragma once
// On the ninja object: which ninja type is worn, its animation set, and the
// ability flags the ninja reads in play.
//
// Every level starts with the basic ninja; the level's switch buttons cycle
// through the ninjas the player owns. The abilities learned for the worn type
// (the store keys "basicDblJump", "samuraiGroundSlam1", ...) become the flags
// below, or switch the coin and scroll magnets of the level.
#include <string>
#include <vector>

#include "level/LevelNinja.h"
#include "platform/Component.h"
#include "progress/NinjaType.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

class Animator;
class GameController;

class GiveNinjaCostume : public Component, public NinjaWardrobe {
 public:
  Ref<Animator> ninjaAnimator;
  Ref<GameController> gameController;  // absent outside a level
  std::string NormalSkinEquipped = keys::NormalSkinEquipped;
  std::string SamuraiSkinEquipped = keys::SamuraiSkinEquipped;
  std::string OldManSkinEquipped = keys::OldManSkinEquipped;
  std::string CyberNinjaSkinEquipped = keys::CyberNinjaSkinEquipped;
  std::string SamuraiSkinOwned = keys::SamuraiSkinOwned;
  std::string OldManSkinOwned = keys::OldManSkinOwned;
  std::string CyberNinjaSkinOwned = keys::CyberNinjaSkinOwned;
  int currentIntCycled = 0;
  std::vector<std::string> allSkinsList;

  // Ability flags of the worn ninja.
  bool doubleJump = false;
  bool tripleJump = false;
  bool spikeBreak = false;
  bool higherScore = false;
  bool shotPrediction = false;
  bool comboMagic = false;
  bool ninjaPrayer = false;
  bool bubbleBreak = false;
  bool groundSlam = false;
  bool greaterGroundSlam = false;
  bool stoneBreak = false;
  bool spinnerBreak = false;
  bool magnetCoins = false;
  bool magnetScroll = false;
  bool greaterNinjaPrayer = false;
  bool ringFinder = false;
  bool shieldBonus = false;
  bool cyberDash = false;
  bool slowFall = false;

  void start() override;

  // Wears the next (+1) or previous (-1) owned ninja, wrapping round.
  void cycleThroughSkins(int dir) override;
  // The shop bought or chose a ninja: the owned ninjas are read again and the
  // stored choice is worn; a ninja waiting at the launch offers the switch
  // buttons when there is more than one to wear.
  void wearStoredNinja() override;
  int returnAmtInSkinList() const override { return static_cast<int>(allSkinsList.size()); }
  // Gives the animator the set of the worn ninja (the basic one when none is worn).
  void checkSkinsEquipped();
  // All flags off, then the learned abilities of the worn type on.
  void checkForAbilitiesUnlocked() override;
  bool wearsShieldBonus() const override { return shieldBonus; }
  // Clears the four equipped keys.
  void unEquipAllSkins();
  // The store holds 1 under the ability key.
  bool checkIfLearned(const std::string& key);
  // Flags off, the ninja's jump count back to 1, the level's score factor
  // back to 1, the coin and scroll magnets off.
  void deactivateAllAbilities();

  // The worn type: the one whose equipped key holds 1 (basic when none does).
  ninjaType wornNinjaType();
  // The names of the flags in force, in declaration order.
  std::vector<std::string> activeAbilityFlags() const;

  // The animation set of each ninja type, loaded by name.
  static std::string animationSet(ninjaType type);

  static void reflect(TypeBuilder<GiveNinjaCostume>& t);

 private:
  const std::string& equippedKey(ninjaType type) const;
  // The equipped keys of the basic ninja and of each owned one, in order.
  void readOwnedSkins();
  void setScrollMagnets(bool on);
  void setCoinMagnet(bool on);
};

}  // namespace tarvolo
