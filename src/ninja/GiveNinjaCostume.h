#pragma once
// On the ninja object: which ninja type is worn and which ability flags the
// ninja reads in play.
//
// This is the basic-ninja version: only the basic ninja can be worn, there
// are no skins to cycle through and every ability flag stays off. The skins,
// the skill tree and the flags they set replace it when they arrive; the
// fields below already carry the names and defaults they will use.
#include <string>
#include <vector>

#include "level/LevelNinja.h"
#include "platform/Component.h"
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

  // Only the basic ninja is wearable for now: switching does nothing.
  void cycleThroughSkins(int dir) override;
  int returnAmtInSkinList() const override { return 1; }
  // With no skill tree yet, no ability is learned: all flags off.
  void checkForAbilitiesUnlocked() override;
  bool wearsShieldBonus() const override { return shieldBonus; }
  // Flags off, the ninja's jump count back to 1, the level's score factor back to 1.
  void deactivateAllAbilities();

  static void reflect(TypeBuilder<GiveNinjaCostume>& t);
};

}  // namespace tarvolo
