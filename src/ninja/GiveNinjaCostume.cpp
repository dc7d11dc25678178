/*
 * Turns the owned, equipped and ability keys of the preference store into what the ninja looks
 * like and can do. start() puts the store back to the basic ninja, while wearStoredNinja() and
 * cycleThroughSkins() settle on another. All three finish with checkSkinsEquipped(), which dresses
 * the animator, and then checkForAbilitiesUnlocked(), which rebuilds the abilities from the tables
 * below. The equipped keys hold the choice and currentIntCycled is its index in allSkinsList, so a
 * change to one needs the matching change to the other.
 */
#include "ninja/GiveNinjaCostume.h"

#include <algorithm>

#include "level/CoinMagnet.h"
#include "level/GameController.h"
#include "level/LevelIntroCamera.h"
#include "level/ScrollMagnet.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/StoredFlag.h"

namespace tarvolo {

namespace {

// What a learned ability does while its type is worn: a flag the ninja reads,
// or one of the magnets of the level's collectibles.
enum class Effect { Flag, TripleJump, HigherScore, CoinMagnet, ScrollMagnet };

// One ability of one ninja type. The type is part of the store key, so an ability learned for one
// type is not learned for another that lists the same name. The flag may be null, for effects that
// work on level objects instead.
struct AbilityEffect {
  ninjaType type;
  const char* name;  // the ability's name: its key is the type's name followed by it
  Effect effect;
  bool GiveNinjaCostume::*flag;
};

using C = GiveNinjaCostume;
// A learned ability takes effect only through a row for the worn type. SpikeBreak, for example,
// has rows for basic, samurai and cyber, so no stored key can switch it on for oldman.
constexpr AbilityEffect kAbilityEffects[] = {
    {ninjaType::basic, "DblJump", Effect::Flag, &C::doubleJump},
    {ninjaType::basic, "TripleJump", Effect::TripleJump, &C::tripleJump},
    {ninjaType::basic, "HigherScore", Effect::HigherScore, &C::higherScore},
    {ninjaType::basic, "LastNinjaShot", Effect::Flag, &C::shotPrediction},
    {ninjaType::basic, "ReviveNinja", Effect::Flag, &C::ninjaPrayer},
    {ninjaType::basic, "SpikeBreak", Effect::Flag, &C::spikeBreak},
    {ninjaType::basic, "OnFireCombo", Effect::Flag, &C::comboMagic},
    {ninjaType::samurai, "SpikeBreak", Effect::Flag, &C::spikeBreak},
    {ninjaType::samurai, "BubbleBreak", Effect::Flag, &C::bubbleBreak},
    {ninjaType::samurai, "DestroySpinner", Effect::Flag, &C::spinnerBreak},
    {ninjaType::samurai, "GroundSlam1", Effect::Flag, &C::groundSlam},
    {ninjaType::samurai, "GroundSlam2", Effect::Flag, &C::greaterGroundSlam},
    {ninjaType::samurai, "DblJump", Effect::Flag, &C::doubleJump},
    {ninjaType::samurai, "DestroyBoulder", Effect::Flag, &C::stoneBreak},
    {ninjaType::oldman, "DblJump", Effect::Flag, &C::doubleJump},
    {ninjaType::oldman, "ReviveNinjaGreater", Effect::Flag, &C::greaterNinjaPrayer},
    {ninjaType::oldman, "LastNinjaShot", Effect::Flag, &C::shotPrediction},
    {ninjaType::oldman, "MagnetCoins", Effect::CoinMagnet, nullptr},
    {ninjaType::oldman, "RingFinder", Effect::Flag, &C::ringFinder},
    {ninjaType::oldman, "MagnetScroll", Effect::ScrollMagnet, nullptr},
    {ninjaType::oldman, "NextLvShield", Effect::Flag, &C::shieldBonus},
    {ninjaType::cyber, "SpikeBreak", Effect::Flag, &C::spikeBreak},
    {ninjaType::cyber, "MagnetScroll", Effect::ScrollMagnet, nullptr},
    {ninjaType::cyber, "SlowFall", Effect::Flag, &C::slowFall},
    {ninjaType::cyber, "GroundSlam1", Effect::Flag, &C::groundSlam},
    {ninjaType::cyber, "GroundSlam2", Effect::Flag, &C::greaterGroundSlam},
    {ninjaType::cyber, "CyberDash1", Effect::Flag, &C::cyberDash},
    {ninjaType::cyber, "LastNinjaShot", Effect::Flag, &C::shotPrediction},
};

// Ties a flag to the name it bears in the reflected data and in activeAbilityFlags().
struct NamedFlag {
  const char* name;
  bool GiveNinjaCostume::*flag;
};
// Clearing, listing and reflecting the flags all walk this table. A flag that kAbilityEffects can
// set but that is absent here would stay on after a change of ninja.
constexpr NamedFlag kFlags[] = {
    {"doubleJump", &C::doubleJump},         {"tripleJump", &C::tripleJump},
    {"spikeBreak", &C::spikeBreak},         {"higherScore", &C::higherScore},
    {"shotPrediction", &C::shotPrediction}, {"comboMagic", &C::comboMagic},
    {"ninjaPrayer", &C::ninjaPrayer},       {"bubbleBreak", &C::bubbleBreak},
    {"groundSlam", &C::groundSlam},         {"greaterGroundSlam", &C::greaterGroundSlam},
    {"stoneBreak", &C::stoneBreak},         {"spinnerBreak", &C::spinnerBreak},
    {"magnetCoins", &C::magnetCoins},       {"magnetScroll", &C::magnetScroll},
    {"greaterNinjaPrayer", &C::greaterNinjaPrayer}, {"ringFinder", &C::ringFinder},
    {"shieldBonus", &C::shieldBonus},       {"cyberDash", &C::cyberDash},
    {"slowFall", &C::slowFall},
};

// The scene objects that carry the level's scrolls.
constexpr const char* kScrollObjects[] = {"Orb", "NGP Orb"};

}  // namespace

// The basic type leaves the switch for the last return, so a value outside the four enumerators
// also gets the basic set.
std::string GiveNinjaCostume::animationSet(ninjaType type) {
  switch (type) {
    case ninjaType::samurai: return "NinjaAnimControllers/SamuraiSkin";
    case ninjaType::oldman: return "NinjaAnimControllers/OldManSkin";
    case ninjaType::cyber: return "NinjaAnimControllers/CyberSkin";
    case ninjaType::basic: break;
  }
  return "NinjaAnimControllers/MarioTest";
}

// Answers with this component's own field rather than the constant in keys, so a key name changed
// through the reflected fields is used for both reading and writing.
const std::string& GiveNinjaCostume::equippedKey(ninjaType type) const {
  switch (type) {
    case ninjaType::samurai: return SamuraiSkinEquipped;
    case ninjaType::oldman: return OldManSkinEquipped;
    case ninjaType::cyber: return CyberNinjaSkinEquipped;
    case ninjaType::basic: break;
  }
  return NormalSkinEquipped;
}

void GiveNinjaCostume::start() {
  gameController = GameController::Instance(engine());
  if (!ninjaAnimator) ninjaAnimator = gameObject().getComponentInChildren<Animator>(true);
  // Every level starts with the basic ninja, whatever the shop equipped.
  {
    PreferenceBatch batch(prefs());
    // The clear has to come before the write, because it also zeroes the basic ninja's key.
    unEquipAllSkins();
    prefs().setInt(NormalSkinEquipped, 1);
    batch.commit();
  }
  readOwnedSkins();
  // Index 0 is the basic ninja, which readOwnedSkins() puts first.
  currentIntCycled = 0;
  checkSkinsEquipped();
  checkForAbilitiesUnlocked();
}

// Builds the list anew in a fixed order: basic, samurai, oldman, cyber. The positions depend on
// what is owned: with oldman and cyber but no samurai, oldman is at 1 and cyber at 2. Buying the
// samurai moves them to 2 and 3, so an index from before this call may point at another ninja and
// must be worked out again.
void GiveNinjaCostume::readOwnedSkins() {
  allSkinsList = {NormalSkinEquipped};
  if (readStoredFlag(prefs(), SamuraiSkinOwned)) allSkinsList.push_back(SamuraiSkinEquipped);
  if (readStoredFlag(prefs(), OldManSkinOwned)) allSkinsList.push_back(OldManSkinEquipped);
  if (readStoredFlag(prefs(), CyberNinjaSkinOwned)) allSkinsList.push_back(CyberNinjaSkinEquipped);
}

void GiveNinjaCostume::wearStoredNinja() {
  readOwnedSkins();
  // The cycle goes on from the worn ninja; one worn but not owned (a store
  // changed by hand) is not worn: the basic ninja is.
  const std::string worn = equippedKey(wornNinjaType());
  // The index is found by key. With basic, oldman and cyber owned and cyber worn, it is 2, and the
  // next step forward wraps round to the basic ninja.
  const auto at = std::find(allSkinsList.begin(), allSkinsList.end(), worn);
  if (at == allSkinsList.end()) {
    log::warn("GiveNinjaCostume: '{}' is worn but its ninja is not owned; the basic ninja is worn", worn);
    // The store is rewritten along with the index, because the two checks below take the worn type
    // from the store and not from currentIntCycled.
    PreferenceBatch batch(prefs());
    unEquipAllSkins();
    prefs().setInt(NormalSkinEquipped, 1);
    batch.commit();
    currentIntCycled = 0;
  } else {
    currentIntCycled = static_cast<int>(at - allSkinsList.begin());
  }
  checkSkinsEquipped();
  checkForAbilitiesUnlocked();
  Skull* ninja = gameObject().getComponent<Skull>();
  GameController* gc = gameController.get();
  const LevelIntroCamera* intro = ninja ? ninja->introCamera.get() : nullptr;
  // A level without an intro camera has no opening pan to wait for, so the ninja can be aimed at
  // once.
  const bool aimable = !intro || intro->openingCameraPanComplete;
  if (ninja && gc && !gc->GameOver() && ninja->isAlive && !ninja->isBallThrown && aimable) gc->showNinjaSelectButtons();
}

void GiveNinjaCostume::cycleThroughSkins(int dir) {
  // The list is empty until the owned ninjas have been read, and the remainder below would then
  // divide by zero.
  if (allSkinsList.empty()) allSkinsList = {NormalSkinEquipped};
  const int count = static_cast<int>(allSkinsList.size());
  // A C++ remainder keeps the sign of its left side, so count is added before a second remainder
  // is taken. With 3 ninjas, index 0 and dir -1: -1 % 3 is -1, plus 3 is 2, and 2 % 3 is 2, the
  // last ninja.
  currentIntCycled = ((currentIntCycled + dir) % count + count) % count;
  {
    PreferenceBatch batch(prefs());
    unEquipAllSkins();
    prefs().setInt(allSkinsList[static_cast<size_t>(currentIntCycled)], 1);
    batch.commit();
  }
  checkSkinsEquipped();
  checkForAbilitiesUnlocked();
}

// Zeroes the keys of types that are not owned as well. Called alone it leaves no type equipped,
// which wornNinjaType() reports as basic.
void GiveNinjaCostume::unEquipAllSkins() {
  for (ninjaType type : kNinjaTypes) prefs().setInt(equippedKey(type), 0);
}

// The first type in kNinjaTypes order wins if more than one key holds 1, so writers clear the keys
// before they set one.
ninjaType GiveNinjaCostume::wornNinjaType() {
  for (ninjaType type : kNinjaTypes) {
    if (prefs().getInt(equippedKey(type)) == 1) return type;
  }
  return ninjaType::basic;
}

void GiveNinjaCostume::checkSkinsEquipped() {
  bool anyWorn = false;
  for (const std::string& key : allSkinsList) anyWorn = anyWorn || prefs().getInt(key) == 1;
  // Written before the worn type is read below, so a store with no owned ninja equipped names one
  // again.
  if (!anyWorn) prefs().setInt(NormalSkinEquipped, 1);
  const std::string set = animationSet(wornNinjaType());
  Animator* animator = ninjaAnimator.get();
  if (!animator) {
    log::warn("GiveNinjaCostume: no animator on '{}'; the ninja keeps its look", gameObject().name());
    return;
  }
  // Setting the same set again would throw the ninja back to its default pose. A set that is named
  // but not loaded gets past this test and is set again.
  if (animator->controller == set && animator->loaded()) return;
  animator->setController(set);
  // The new set starts from its default pose: show the pose the ninja is in.
  if (Skull* ninja = gameObject().getComponent<Skull>()) ninja->setAnimState(ninja->animState);
}

bool GiveNinjaCostume::checkIfLearned(const std::string& key) { return readStoredFlag(prefs(), key); }

// Can be called repeatedly without effects piling up, because everything is cleared first.
// HigherScore adds 0.1 to a factor just put back to 1, so two calls in a row give 1.1 and not 1.2.
void GiveNinjaCostume::checkForAbilitiesUnlocked() {
  deactivateAllAbilities();
  const ninjaType worn = wornNinjaType();
  const std::string typeName = ninjaTypeName(worn);
  for (const AbilityEffect& a : kAbilityEffects) {
    if (a.type != worn || !checkIfLearned(keys::ability(typeName, a.name))) continue;
    if (a.flag) this->*a.flag = true;
    // For Effect::Flag the flag above is the whole effect; the other cases also change the ninja's
    // jump count, the score factor or a magnet.
    switch (a.effect) {
      case Effect::TripleJump:
        if (Skull* ninja = gameObject().getComponent<Skull>()) ninja->doubleJumpCount = 2;
        break;
      case Effect::HigherScore:
        if (GameController* gc = gameController.get()) gc->scoreMultiplier += 0.1f;
        break;
      case Effect::CoinMagnet: setCoinMagnet(true); break;
      case Effect::ScrollMagnet: setScrollMagnets(true); break;
      case Effect::Flag: break;
    }
  }
}

// Clearing the flags alone would not be enough: the jump count, score factor and magnets live in
// other objects and would carry over to the next ninja.
void GiveNinjaCostume::deactivateAllAbilities() {
  for (const NamedFlag& f : kFlags) this->*f.flag = false;
  if (Skull* ninja = gameObject().getComponent<Skull>()) ninja->doubleJumpCount = 1;
  if (GameController* gc = gameController.get()) gc->scoreMultiplier = 1;
  setCoinMagnet(false);
  setScrollMagnets(false);
}

// The holder is looked up by name on each call. A scene without it, or a holder without a magnet
// component, is left as it is.
void GiveNinjaCostume::setCoinMagnet(bool on) {
  GameObject* holder = engine().find("CoinsHolder");
  if (!holder) return;
  if (auto* magnet = holder->getComponent<CoinMagnet>()) on ? magnet->makeCoinsMagnetic() : magnet->removeCoinsMagnetic();
}

// Each scroll object is optional, so a missing one is skipped and the other is still switched.
void GiveNinjaCostume::setScrollMagnets(bool on) {
  for (const char* name : kScrollObjects) {
    GameObject* scroll = engine().find(name);
    if (!scroll) continue;
    if (auto* magnet = scroll->getComponent<ScrollMagnet>()) on ? magnet->makeMagnetic() : magnet->removeMagnetic();
  }
}

// The result follows the order of kFlags, which is also the order in the header. A new flag has to
// go in at the same place in both to keep that so.
std::vector<std::string> GiveNinjaCostume::activeAbilityFlags() const {
  std::vector<std::string> out;
  for (const NamedFlag& f : kFlags) {
    if (this->*f.flag) out.emplace_back(f.name);
  }
  return out;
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
      .field("currentIntCycled", &GiveNinjaCostume::currentIntCycled);
  // The flags are registered from the table, so one added to kFlags needs no field line of its
  // own.
  for (const NamedFlag& f : kFlags) t.field(f.name, f.flag);
  t.op("cycleThroughSkins", &GiveNinjaCostume::cycleThroughSkins)
      .op("checkSkinsEquipped", &GiveNinjaCostume::checkSkinsEquipped)
      .op("checkForAbilitiesUnlocked", &GiveNinjaCostume::checkForAbilitiesUnlocked)
      .op("unEquipAllSkins", &GiveNinjaCostume::unEquipAllSkins)
      .op("deactivateAllAbilities", &GiveNinjaCostume::deactivateAllAbilities);
}

TARVOLO_COMPONENT(GiveNinjaCostume);

}  // namespace tarvolo
