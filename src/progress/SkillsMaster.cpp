/*
 * Runs the abilities page: it switches between the four ninja tabs, shows the selected ability,
 * and spends skill points and gems on abilities, ninjas and further points. The ability buttons
 * call in with their details and register themselves as the current selection, which the learn
 * button then acts on. Skill points, ownership and tutorial progress are read from the preference
 * store when needed, while the tab flags and the selection are kept on the page. Each purchase
 * checks the price, writes its changes in one batch, then refreshes the display.
 */
#include "progress/SkillsMaster.h"

#include <algorithm>

#include "platform/ShowObject.h"
#include "progress/AbilityPageSounds.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/ExperienceHolder.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/SkillIndividual.h"
#include "progress/StoredFlag.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {

constexpr int kTopRank = 25;

struct TabLook {
  const char* title;
  const char* subtitle;
};

// Basic leaves the switch and takes the final return, which also covers a value outside the four
// cases.
TabLook tabLook(ninjaType type) {
  switch (type) {
    case ninjaType::samurai: return {"Samurai", "Strong and Explosive"};
    case ninjaType::oldman: return {"Legend Ninja", "Clever and Wealthy"};
    case ninjaType::cyber: return {"Cyber Ninja", "Quick and Powerful"};
    case ninjaType::basic: break;
  }
  return {"Basic Ninja", "Balanced and Agile"};
}

}  // namespace

// --- Collaborators and store ---

void SkillsMaster::findCollaborators() {
  // Both start and onEnable call this, and whichever comes first does the work. The flag is set
  // before the searches, so a failed search is not repeated and the warning appears at most once.
  // References filled in beforehand are kept.
  if (collaboratorsFound_) return;
  collaboratorsFound_ = true;
  if (!soundManager) soundManager = engine().find("PersistentSoundManager");
  if (GameObject* bar = engine().find("TopHud")) {
    if (!expHolder) expHolder = bar;
    if (!gemsHolder) gemsHolder = bar->getComponent<PlayerGemsCounter>();
  }
  if (!gemsHolder) log::warn("SkillsMaster: no gem counter on \"TopHud\"; gems are read from the store");
}

ExperienceHolder* SkillsMaster::experience() const {
  GameObject* bar = expHolder.get();
  return bar ? bar->getComponent<ExperienceHolder>() : nullptr;
}

// Only the returned value is clamped; the store keeps its number. A stored 30 is read as 25.
int SkillsMaster::ninjaRank() {
  const std::int32_t rank = prefs().getInt(keys::NinjaRank);
  if (rank < 0 || rank > kTopRank) {
    log::warn("SkillsMaster: \"{}\" holds {}, outside 0 to {}; it is read as {}", keys::NinjaRank, rank, kTopRank,
              std::clamp(rank, 0, kTopRank));
  }
  return std::clamp(rank, 0, kTopRank);
}

int SkillsMaster::skillPoints() { return wallet::readBalance(prefs(), keys::NinjaSkillPoints); }

void SkillsMaster::grantSkillPoint() {
  prefs().setInt(keys::NinjaSkillPoints, wallet::clampedSum(skillPoints(), 1));
  refreshExperienceBar();
}

// The points are read again after the write: going from 1 to 0 reaches the label, going from 2 to
// 1 returns early.
void SkillsMaster::spendSkillPoint() {
  prefs().setInt(keys::NinjaSkillPoints, wallet::clampedSum(skillPoints(), -1));
  // The level's "Unlock New Ability!" call goes once no point is left to spend.
  if (skillPoints() > 0) return;
  if (ExperienceHolder* holder = experience()) {
    if (GameObject* label = holder->plusOneXPLabel()) label->setActive(false);
  }
}

void SkillsMaster::refreshExperienceBar() {
  if (ExperienceHolder* holder = experience()) holder->updateNinjaSlider();
}

// The counter on the bar is preferred, and the store is read when there is none. spendGems makes
// the same choice, so checking and paying go through the same source.
int SkillsMaster::gems() {
  if (PlayerGemsCounter* counter = gemsHolder.get()) return counter->getPlayersGems();
  return wallet::readBalance(prefs(), keys::PlayerTotalGems);
}

// Does not test whether the balance covers the amount; callers compare with gems() first. Zero or
// less is ignored, which is how a free ability passes through.
void SkillsMaster::spendGems(int amount) {
  if (amount <= 0) return;
  if (PlayerGemsCounter* counter = gemsHolder.get()) {
    counter->subPlayersGems(amount);
  } else {
    prefs().setInt(keys::PlayerTotalGems, wallet::clampedSum(gems(), -static_cast<std::int64_t>(amount)));
  }
}

// The keys come from the page's own fields, the same ones unlockNewNinja writes, so a purchase is
// seen here. Basic has no key and is always owned.
bool SkillsMaster::owned(ninjaType type) {
  switch (type) {
    case ninjaType::samurai: return readStoredFlag(prefs(), SamuraiSkinOwned);
    case ninjaType::oldman: return readStoredFlag(prefs(), OldManSkinOwned);
    case ninjaType::cyber: return readStoredFlag(prefs(), CyberNinjaSkinOwned);
    case ninjaType::basic: break;
  }
  return true;
}

// Takes a pointer to the sound method, so callers choose the sound while the lookup stays here.
// Without a carrier or its sound component nothing plays.
void SkillsMaster::playSound(void (AbilityPageSounds::*sound)()) {
  GameObject* carrier = soundManager.get();
  if (auto* s = carrier ? carrier->getComponent<AbilityPageSounds>() : nullptr) (s->*sound)();
}

std::string SkillsMaster::translate(const std::string& term) const {
  return engine().services().localisation().translate(term);
}

// --- Page start and page shown ---

void SkillsMaster::start() {
  findCollaborators();
  if (learnSkillButton) learnSkillButton->gameObject().setActive(false);
  // The first tab opens without its select sound. For basic, selectTab returns before
  // checkTutorials, so a finger placed by onEnable is left standing.
  selectTab(ninjaType::basic, false);
}

void SkillsMaster::onEnable() {
  findCollaborators();
  updatePointsAmount();
  playSound(&AbilityPageSounds::openAbilitiesPage);
  checkUnlockedNinjas();
  const std::vector<Ref<SkillIndividual>>& basic = basicNinjaSkills;
  if (skillPoints() > 0 && prefs().getInt(keys::SkillsTutorialP1) == 0 && !basic.empty() && basic.front()) {
    pointFingerAt(basic.front()->gameObject(), kFingerOffset);
  }
  // Comes last because there is one finger: when both hints apply, it ends up on the samurai lock.
  if (prefs().getInt(keys::ClickOnSamTut) == 1) clickOnSamTutorial();
}

void SkillsMaster::checkUnlockedNinjas() {
  if (owned(ninjaType::samurai)) show(samLock, false);
  if (owned(ninjaType::oldman)) show(oldmanLock, false);
  if (owned(ninjaType::cyber)) show(cyberLock, false);
}

// The caption is translated before the number is appended, so the term looked up is the same for
// every balance. Three points give a green line ending in 3, none a red one ending in 0.
void SkillsMaster::updatePointsAmount() {
  Text* label = pointsAvailable.get();
  if (!label) return;
  const int points = skillPoints();
  const std::string caption = translate("Points Available:");
  label->setText(points > 0 ? "<color=green>" + caption + " " + std::to_string(points)
                            : "<color=red>" + caption + " 0");
}

// --- Tabs ---

const std::vector<Ref<SkillIndividual>>& SkillsMaster::skillsOf(ninjaType type) const {
  switch (type) {
    case ninjaType::samurai: return samuraiNinjaSkills;
    case ninjaType::oldman: return oldmanNinjaSkills;
    case ninjaType::cyber: return cyberNinjaSkills;
    case ninjaType::basic: break;
  }
  return basicNinjaSkills;
}

// Derived from three flags, with none set meaning basic. selectTab clears them all before setting
// at most one, so the order of the tests does not matter.
ninjaType SkillsMaster::selectedNinjaType() const {
  if (samClicked) return ninjaType::samurai;
  if (oldmanClicked) return ninjaType::oldman;
  if (cyberClicked) return ninjaType::cyber;
  return ninjaType::basic;
}

void SkillsMaster::selectBasicNinja() { selectTab(ninjaType::basic, true); }
void SkillsMaster::selectSamNinja() { selectTab(ninjaType::samurai, true); }
void SkillsMaster::selectOldNinja() { selectTab(ninjaType::oldman, true); }
void SkillsMaster::selectCyberNinja() { selectTab(ninjaType::cyber, true); }

// Clears what the previous tab left before showing the new one, then settles the unlock button.
// The basic tab returns early: it needs no unlock button and does not advance the tutorial.
void SkillsMaster::selectTab(ninjaType type, bool withSound) {
  // 1. Reset the page.
  if (learnSkillButton) learnSkillButton->gameObject().setActive(false);
  show(skillCostObj, false);
  setAbilityName("Select An Ability");
  setTextDescriptions("Click on the abilities to learn more about them. Unlock the abilities you think are best!");
  if (skillDescriptionImage) skillDescriptionImage->setSprite(emptySkillSprite);
  for (const Ref<GameObject>* tree : {&basicNinjaTree, &samNinjaTree, &oldmanNinjaTree, &cyberNinjaTree}) show(*tree, false);
  for (const Ref<GameObject>* outline : {&basicNinjaOutline, &samNinjaOutline, &oldmanNinjaOutline, &cyberNinjaOutline}) {
    show(*outline, false);
  }
  samClicked = oldmanClicked = cyberClicked = false;
  // Dropping the selection keeps a later press of learn from acting on an ability of the tab just
  // left.
  lastAbilitysScript = Ref<SkillIndividual>();

  // 2. The tab's tree, outline, titles and hero.
  const Ref<GameObject>* trees[] = {&basicNinjaTree, &samNinjaTree, &oldmanNinjaTree, &cyberNinjaTree};
  const Ref<GameObject>* outlines[] = {&basicNinjaOutline, &samNinjaOutline, &oldmanNinjaOutline, &cyberNinjaOutline};
  const std::string* heroes[] = {&basicNinjaSprite, &samuraiSprite, &oldmanSprite, &cyberNinjaSprite};
  // The ninja type is the index into all three arrays, so their order and the numbering of the
  // enum (basic, samurai, oldman, cyber from 0) must stay in step.
  const auto index = static_cast<size_t>(type);
  show(*trees[index], true);
  show(*outlines[index], true);
  const TabLook look = tabLook(type);
  if (ninjaTitle) ninjaTitle->setText(translate(look.title));
  if (ninjaDescription) ninjaDescription->setText(translate(look.subtitle));
  if (ourHeroImage) ourHeroImage->setSprite(*heroes[index]);
  if (withSound) playSound(&AbilityPageSounds::ninjaTabSelect);
  refreshAllRequirements();

  // 3. The unlock button of a locked ninja.
  if (type == ninjaType::basic) {
    show(unlockNinjaButton, false);
    return;
  }
  // The flags must be set before isNinjaOwned, which finds the type through them; with all three
  // clear it would answer for basic, which is always owned.
  samClicked = type == ninjaType::samurai;
  oldmanClicked = type == ninjaType::oldman;
  cyberClicked = type == ninjaType::cyber;
  if (!isNinjaOwned()) {
    show(unlockNinjaButton, true);
    const int price = type == ninjaType::samurai ? samuraiCost : type == ninjaType::oldman ? oldManCost : cyberCost;
    if (unlockNinjaPriceTxt) unlockNinjaPriceTxt->setText(std::to_string(price));
  } else {
    show(unlockNinjaButton, false);
  }
  checkTutorials();
}

bool SkillsMaster::isNinjaOwned() { return owned(selectedNinjaType()); }

// Moving ClickOnSamTut from 1 to 2 ends the samurai hint, so onEnable no longer brings it back.
// Any tab but basic does this, not just the samurai one.
void SkillsMaster::checkTutorials() {
  if (prefs().getInt(keys::SkillsTutorialP1) == 0) hideFinger();
  if (prefs().getInt(keys::ClickOnSamTut) == 1) {
    prefs().setInt(keys::ClickOnSamTut, 2);
    hideFinger();
  }
}

void SkillsMaster::clickOnSamTutorial() {
  if (samLock) pointFingerAt(*samLock, kFingerOffset);
}

// One finger object serves all hints, so pointing at a new target takes it away from the old one.
// A missing finger is ignored.
void SkillsMaster::pointFingerAt(GameObject& target, Vec2 offset) {
  GameObject* finger = tutorialFinger.get();
  if (!finger) return;
  // The finger joins what it points at, so it moves and hides with it.
  finger->transform().setParent(&target.transform(), false);
  if (auto* rect = finger->getComponent<RectTransform>()) {
    // With both anchors at the middle of the parent, the offset counts from the target's centre
    // whatever its size.
    rect->anchorMin = rect->anchorMax = Vec2{0.5f, 0.5f};
    rect->setAnchoredPosition(offset);
  } else {
    finger->transform().setLocalPosition(offset);
  }
  finger->setActive(true);
  if (auto* animator = finger->getComponent<Animator>()) animator->setBool("Click", true);
}

void SkillsMaster::hideFinger() { show(tutorialFinger, false); }

// Goes through the trees row by row. For each ability the learned flag is read before the
// requirements, as checkPreReqs skips learned ones. Empty entries and trees shorter than the
// current row are passed over. Every learned ability also disables the shared learn button, so a
// caller that wants it enabled must do so afterwards.
void SkillsMaster::refreshAllRequirements() {
  for (size_t i = 0; i < basicNinjaSkills.size(); ++i) {
    for (ninjaType type : kNinjaTypes) {
      const std::vector<Ref<SkillIndividual>>& list = skillsOf(type);
      if (i >= list.size() || !list[i]) continue;
      list[i]->checkIfLearned();
      list[i]->checkPreReqs();
    }
  }
}

// --- Details of the selected ability ---

void SkillsMaster::setTextDescriptions(const std::string& text) {
  if (defaultTextDesc) defaultTextDesc->setText(translate(text));
}

void SkillsMaster::setAbilityName(const std::string& text) {
  if (abilityName) abilityName->setText(translate(text));
}

// The figure is written even when the price is hidden, so a cost of 0 leaves no old number behind.
void SkillsMaster::applyGemCostToButton(int gemCost) {
  show(skillCostObj, gemCost > 0);
  if (skillCostText) skillCostText->setText(std::to_string(gemCost));
}

void SkillsMaster::enableButton() {
  if (learnSkillButton) learnSkillButton->interactable = true;
}

void SkillsMaster::disableButton() {
  if (learnSkillButton) learnSkillButton->interactable = false;
}

void SkillsMaster::setAbilityLearnedText(const std::string& text) {
  if (!learnSkillButton) return;
  if (Text* label = learnSkillButton->gameObject().getComponentInChildren<Text>(true)) label->setText(translate(text));
}

// A null ability clears the selection, after which clickLearnAbility stops with a warning.
void SkillsMaster::holdLastAbility(SkillIndividual* ability) {
  lastAbilitysScript = ability ? Ref<SkillIndividual>(ability) : Ref<SkillIndividual>();
}

void SkillsMaster::showErrorMessage(const std::string& msg) {
  playSound(&AbilityPageSounds::getRingError);
  if (errorMsgTxt) errorMsgTxt->setText(translate(msg));
  show(errorMsgObj, true);
}

void SkillsMaster::closeErrorMessage() {
  playSound(&AbilityPageSounds::buttonPress);
  show(errorMsgObj, false);
}

// --- Learning, unlocking, buying ---

void SkillsMaster::clickLearnAbility() {
  // The checks run from selection through learned state, ownership and requirements to price, and
  // a failed one leaves the store untouched.
  SkillIndividual* ability = lastAbilitysScript.get();
  if (!ability) {
    log::warn("SkillsMaster: learn pressed with no ability selected");
    return;
  }
  if (ability->isLearned) return;  // the button is disabled for it; a call from elsewhere changes nothing
  // Ownership goes by the ability's own ninja type rather than by the tab flags.
  if (!owned(ability->ourNinjaType)) {
    showErrorMessage("Ninja Not Unlocked");
    return;
  }
  if (!ability->canLearn) {
    // The button is disabled for it; nothing is spent on an ability whose requirements are unmet.
    log::warn("SkillsMaster: '{}' cannot be learned yet", ability->abilityKey());
    return;
  }
  const int points = skillPoints();
  // A negative cost counts as 0: a free ability, which still takes one skill point.
  const int cost = std::max(ability->abilityCost, 0);
  if (points >= 1 && gems() >= cost) {
    const std::string key = ability->abilityKey();
    {
      // The ability, the point and the gems change together or not at all.
      PreferenceBatch batch(prefs());
      prefs().setInt(key, 1);
      spendSkillPoint();
      spendGems(cost);
      batch.commit();
    }
    log::info("We Learned: {}", key);
    playSound(&AbilityPageSounds::learnSkill);
    disableButton();
    // The display is refreshed after the batch, so it shows the new balances. The requirements
    // pass turns this ability green and may open others that have it as their prerequisite.
    updatePointsAmount();
    refreshAllRequirements();
    setAbilityLearnedText("Learned!");
    refreshExperienceBar();
    startRoutine(flashUnlockVfx());
    // The first ability learned closes this part of the tutorial and starts the samurai hint. Both
    // keys are written in one batch, so the tutorial does not stop between its parts.
    if (prefs().getInt(keys::SkillsTutorialP1) == 0) {
      PreferenceBatch batch(prefs());
      prefs().setInt(keys::SkillsTutorialP1, 1);
      prefs().setInt(keys::ClickOnSamTut, 1);
      batch.commit();
      clickOnSamTutorial();
    }
  } else {
    // A lack of points is named before a lack of gems: with 0 points and too few gems the message
    // is about points; with 2 points, 30 gems and a cost of 50 it is about gems.
    showErrorMessage(points >= 1 ? "Not Enough Gems" : "Not Enough Skill Points");
  }
}

Routine SkillsMaster::flashUnlockVfx() {
  GameObject* vfx = unlockVFX.get();
  if (!vfx) co_return;
  vfx->setActive(false);  // a second learn replays it from the start
  vfx->setActive(true);
  co_await waitRealtime(1.0f);
  // The field is tested again because the effect may be gone after the wait; the pointer taken at
  // the start is not used past it.
  if (unlockVFX) unlockVFX->setActive(false);
}

void SkillsMaster::unlockNewNinja() {
  const ninjaType type = selectedNinjaType();
  if (type == ninjaType::basic) {
    showErrorMessage("Not enough gems");
    return;
  }
  // An owned ninja is not charged for again; the button is merely taken away.
  if (isNinjaOwned()) {
    show(unlockNinjaButton, false);
    return;
  }
  // Collects what differs between the ninjas, so that one purchase sequence serves all three. The
  // pointers lead to fields of this page and are used only within this call.
  struct Unlock {
    int price;
    const std::string* ownedKey;
    const std::string* hero;
    Ref<GameObject>* lock;
    const char* event;
  };
  const Unlock u = type == ninjaType::samurai
                       ? Unlock{samuraiCost, &SamuraiSkinOwned, &samuraiSprite, &samLock, "BoughtSamurai"}
                   : type == ninjaType::oldman
                       ? Unlock{oldManCost, &OldManSkinOwned, &oldmanSprite, &oldmanLock, "BoughtOldMan"}
                       : Unlock{cyberCost, &CyberNinjaSkinOwned, &cyberNinjaSprite, &cyberLock, "BoughtCyber"};
  // A balance equal to the price is enough: at a price of 100, 100 gems buy and 99 do not.
  if (gems() < u.price) {
    showErrorMessage("Not enough gems");
    return;
  }
  {
    // The gems, the ninja and its skill point change together or not at all.
    PreferenceBatch batch(prefs());
    spendGems(u.price);
    prefs().setInt(*u.ownedKey, 1);
    prefs().setInt(keys::NinjaSkillPoints, wallet::clampedSum(skillPoints(), 1));
    batch.commit();
  }
  if (skinRewardSprite) skinRewardSprite->setSprite(*u.hero);
  show(unlockNinjaRewardScreen, true);
  playSound(&AbilityPageSounds::getCalendarReward);
  show(*u.lock, false);
  show(unlockNinjaButton, false);
  if (pointsAvailable) burstAt(Ref<GameObject>(&pointsAvailable->gameObject()));
  refreshExperienceBar();
  updatePointsAmount();
  engine().services().stats().customEvent(u.event);
}

// Buys one skill point at a fixed gem price. The price is tested before the batch opens, so a
// refused purchase writes nothing.
void SkillsMaster::onePtTwentyGemsBtn() {
  if (gems() < kSkillPointPrice) {
    showErrorMessage("Not enough gems");
    return;
  }
  {
    PreferenceBatch batch(prefs());
    spendGems(kSkillPointPrice);
    prefs().setInt(keys::NinjaSkillPoints, wallet::clampedSum(skillPoints(), 1));
    batch.commit();
  }
  refreshExperienceBar();
  updatePointsAmount();
  burstAt(buyPointsButton);
  if (pointsAvailable) burstAt(Ref<GameObject>(&pointsAvailable->gameObject()));
  playSound(&AbilityPageSounds::claimAchievement);
  engine().services().stats().customEvent("BoughtSkillPoint");
}

void SkillsMaster::closeNinjaReward() {
  playSound(&AbilityPageSounds::buttonPress);
  show(unlockNinjaRewardScreen, false);
}

// Creates a new copy of the effect on each call. Without an effect or a target it does nothing,
// and the purchase that called it still stands.
void SkillsMaster::burstAt(const Ref<GameObject>& where) {
  GameObject* effect = earnGemsBurst.get();
  GameObject* target = where.get();
  if (!effect || !target) return;
  engine().instantiate(*effect, &target->transform());
}

// The registered names are strings of their own: renaming a member in C++ does not rename what is
// registered here.
void SkillsMaster::reflect(TypeBuilder<SkillsMaster>& t) {
  t.field("basicNinjaSkills", &SkillsMaster::basicNinjaSkills)
      .field("samuraiNinjaSkills", &SkillsMaster::samuraiNinjaSkills)
      .field("oldmanNinjaSkills", &SkillsMaster::oldmanNinjaSkills)
      .field("cyberNinjaSkills", &SkillsMaster::cyberNinjaSkills)
      .field("SamuraiSkinOwned", &SkillsMaster::SamuraiSkinOwned)
      .field("OldManSkinOwned", &SkillsMaster::OldManSkinOwned)
      .field("CyberNinjaSkinOwned", &SkillsMaster::CyberNinjaSkinOwned)
      .field("samLock", &SkillsMaster::samLock)
      .field("oldmanLock", &SkillsMaster::oldmanLock)
      .field("cyberLock", &SkillsMaster::cyberLock)
      .field("samuraiCost", &SkillsMaster::samuraiCost)
      .field("oldManCost", &SkillsMaster::oldManCost)
      .field("cyberCost", &SkillsMaster::cyberCost)
      .field("emptySkillSprite", &SkillsMaster::emptySkillSprite)
      .field("ourHeroImage", &SkillsMaster::ourHeroImage)
      .field("basicNinjaSprite", &SkillsMaster::basicNinjaSprite)
      .field("samuraiSprite", &SkillsMaster::samuraiSprite)
      .field("oldmanSprite", &SkillsMaster::oldmanSprite)
      .field("cyberNinjaSprite", &SkillsMaster::cyberNinjaSprite)
      .field("basicNinjaTree", &SkillsMaster::basicNinjaTree)
      .field("samNinjaTree", &SkillsMaster::samNinjaTree)
      .field("oldmanNinjaTree", &SkillsMaster::oldmanNinjaTree)
      .field("cyberNinjaTree", &SkillsMaster::cyberNinjaTree)
      .field("basicNinjaOutline", &SkillsMaster::basicNinjaOutline)
      .field("samNinjaOutline", &SkillsMaster::samNinjaOutline)
      .field("oldmanNinjaOutline", &SkillsMaster::oldmanNinjaOutline)
      .field("cyberNinjaOutline", &SkillsMaster::cyberNinjaOutline)
      .field("skillDescriptionImage", &SkillsMaster::skillDescriptionImage)
      .field("pointsAvailable", &SkillsMaster::pointsAvailable)
      .field("abilityName", &SkillsMaster::abilityName)
      .field("expHolder", &SkillsMaster::expHolder)
      .field("gemsHolder", &SkillsMaster::gemsHolder)
      .field("defaultTextDesc", &SkillsMaster::defaultTextDesc)
      .field("soundManager", &SkillsMaster::soundManager)
      .field("learnSkillButton", &SkillsMaster::learnSkillButton)
      .field("skillCostObj", &SkillsMaster::skillCostObj)
      .field("skillCostText", &SkillsMaster::skillCostText)
      .field("ninjaTitle", &SkillsMaster::ninjaTitle)
      .field("ninjaDescription", &SkillsMaster::ninjaDescription)
      .field("earnGemsBurst", &SkillsMaster::earnGemsBurst)
      .field("buyPointsButton", &SkillsMaster::buyPointsButton)
      .field("errorMsgObj", &SkillsMaster::errorMsgObj)
      .field("errorMsgTxt", &SkillsMaster::errorMsgTxt)
      .field("unlockNinjaButton", &SkillsMaster::unlockNinjaButton)
      .field("unlockVFX", &SkillsMaster::unlockVFX)
      .field("unlockNinjaRewardScreen", &SkillsMaster::unlockNinjaRewardScreen)
      .field("unlockNinjaPriceTxt", &SkillsMaster::unlockNinjaPriceTxt)
      .field("skinRewardSprite", &SkillsMaster::skinRewardSprite)
      .field("tutorialFinger", &SkillsMaster::tutorialFinger)
      .op("selectBasicNinja", &SkillsMaster::selectBasicNinja)
      .op("selectSamNinja", &SkillsMaster::selectSamNinja)
      .op("selectOldNinja", &SkillsMaster::selectOldNinja)
      .op("selectCyberNinja", &SkillsMaster::selectCyberNinja)
      .op("clickLearnAbility", &SkillsMaster::clickLearnAbility)
      .op("unlockNewNinja", &SkillsMaster::unlockNewNinja)
      .op("onePtTwentyGemsBtn", &SkillsMaster::onePtTwentyGemsBtn)
      .op("closeNinjaReward", &SkillsMaster::closeNinjaReward)
      .op("closeErrorMessage", &SkillsMaster::closeErrorMessage)
      .op("updatePointsAmount", &SkillsMaster::updatePointsAmount)
      .op("refreshAllRequirements", &SkillsMaster::refreshAllRequirements)
      .op("checkUnlockedNinjas", &SkillsMaster::checkUnlockedNinjas)
      .op("checkTutorials", &SkillsMaster::checkTutorials)
      .op("clickOnSamTutorial", &SkillsMaster::clickOnSamTutorial);
}

TARVOLO_COMPONENT(SkillsMaster);

}  // namespace tarvolo
