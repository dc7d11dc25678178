#include "ninja/GiveNinjaCostume.h"

#include "level/CoinMagnet.h"
#include "level/GameController.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/anim/Animator.h"

namespace tarvolo {

void GiveNinjaCostume::start() {
  gameController = GameController::Instance(engine());
  if (!ninjaAnimator) ninjaAnimator = gameObject().getComponentInChildren<Animator>(true);
  currentIntCycled = 0;
  allSkinsList = {NormalSkinEquipped};
  checkForAbilitiesUnlocked();
}

void GiveNinjaCostume::cycleThroughSkins(int /*dir*/) {}

void GiveNinjaCostume::checkForAbilitiesUnlocked() { deactivateAllAbilities(); }

void GiveNinjaCostume::deactivateAllAbilities() {
  for (bool* flag : {&doubleJump, &tripleJump, &spikeBreak, &higherScore, &shotPrediction, &comboMagic, &ninjaPrayer,
                     &bubbleBreak, &groundSlam, &greaterGroundSlam, &stoneBreak, &spinnerBreak, &magnetCoins,
                     &magnetScroll, &greaterNinjaPrayer, &ringFinder, &shieldBonus, &cyberDash, &slowFall}) {
    *flag = false;
  }
  if (Skull* ninja = gameObject().getComponent<Skull>()) ninja->doubleJumpCount = 1;
  if (GameController* gc = gameController.get()) gc->scoreMultiplier = 1;
  // The coin magnet acts on the level's coins, not through a flag.
  if (GameObject* holder = engine().find("CoinsHolder")) {
    if (auto* magnet = dynamic_cast<CoinMagnet*>(holder->findComponent("MasterCoinHolder"))) magnet->removeCoinsMagnetic();
  }
}

void GiveNinjaCostume::reflect(TypeBuilder<GiveNinjaCostume>& t) {
  t.field("ninjaAnimator", &GiveNinjaCostume::ninjaAnimator)
      .field("NormalSkinEquipped", &GiveNinjaCostume::NormalSkinEquipped)
      .field("SamuraiSkinEquipped", &GiveNinjaCostume::SamuraiSkinEquipped)
      .field("OldManSkinEquipped", &GiveNinjaCostume::OldManSkinEquipped)
      .field("CyberNinjaSkinEquipped", &GiveNinjaCostume::CyberNinjaSkinEquipped)
      .field("SamuraiSkinOwned", &GiveNinjaCostume::SamuraiSkinOwned)
      .field("OldManSkinOwned", &GiveNinjaCostume::OldManSkinOwned)
      .field("CyberNinjaSkinOwned", &GiveNinjaCostume::CyberNinjaSkinOwned)
      .field("doubleJump", &GiveNinjaCostume::doubleJump)
      .field("tripleJump", &GiveNinjaCostume::tripleJump)
      .field("spikeBreak", &GiveNinjaCostume::spikeBreak)
      .field("higherScore", &GiveNinjaCostume::higherScore)
      .field("shotPrediction", &GiveNinjaCostume::shotPrediction)
      .field("comboMagic", &GiveNinjaCostume::comboMagic)
      .field("ninjaPrayer", &GiveNinjaCostume::ninjaPrayer)
      .field("bubbleBreak", &GiveNinjaCostume::bubbleBreak)
      .field("groundSlam", &GiveNinjaCostume::groundSlam)
      .field("greaterGroundSlam", &GiveNinjaCostume::greaterGroundSlam)
      .field("stoneBreak", &GiveNinjaCostume::stoneBreak)
      .field("spinnerBreak", &GiveNinjaCostume::spinnerBreak)
      .field("magnetCoins", &GiveNinjaCostume::magnetCoins)
      .field("magnetScroll", &GiveNinjaCostume::magnetScroll)
      .field("greaterNinjaPrayer", &GiveNinjaCostume::greaterNinjaPrayer)
      .field("ringFinder", &GiveNinjaCostume::ringFinder)
      .field("shieldBonus", &GiveNinjaCostume::shieldBonus)
      .field("cyberDash", &GiveNinjaCostume::cyberDash)
      .field("slowFall", &GiveNinjaCostume::slowFall)
      .op("checkForAbilitiesUnlocked", &GiveNinjaCostume::checkForAbilitiesUnlocked)
      .op("deactivateAllAbilities", &GiveNinjaCostume::deactivateAllAbilities);
}

TARVOLO_COMPONENT(GiveNinjaCostume);

}  // namespace tarvolo
