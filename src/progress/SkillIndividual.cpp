/*
 * Drives one ability button: it derives the store key from the icon, shows the ability's state by
 * colour and fills in the page's details on a click. Activation finds the page and the name that
 * the later calls depend on. The learned state is read before the requirements, because a learned
 * ability skips the requirement check. The button spends nothing itself; it hands itself to the
 * page as the last selected ability, and the page does the learning.
 */
#include "progress/SkillIndividual.h"

#include <filesystem>

#include "progress/AbilityPageSounds.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/SaveKeys.h"
#include "progress/SkillsMaster.h"
#include "progress/StoredFlag.h"

namespace tarvolo {

void SkillIndividual::awake() {
  // Only empty references are looked up, so values set beforehand stay.
  if (!ourSkillBtn) ourSkillBtn = gameObject().getComponent<Button>();
  if (!ourSkillsMaster) ourSkillsMaster = gameObject().getComponentInParent<SkillsMaster>();
  // The ability is named by its icon: "art/abilities/DblJump.svg" is "DblJump".
  if (ourSpriteName.empty()) ourSpriteName = std::filesystem::path(iconSprite()).stem().string();
  if (ourSpriteName.empty()) log::warn("SkillIndividual: '{}' has no icon, so no ability name", gameObject().name());
}

std::string SkillIndividual::iconSprite() const {
  const Image* image = gameObject().getComponent<Image>();
  return image ? image->sprite : std::string();
}

std::string SkillIndividual::abilityKey() const { return keys::ability(ninjaTypeName(ourNinjaType), ourSpriteName); }

void SkillIndividual::setColor(Color c) {
  if (Image* image = gameObject().getComponent<Image>()) image->color = c;
}

// Works one way: a set flag marks the ability learned, an unset one changes nothing. It also
// disables the page's shared learn button, whichever ability is selected, so a caller that wants
// the button on must enable it afterwards.
void SkillIndividual::checkIfLearned() {
  if (!readStoredFlag(prefs(), abilityKey())) return;
  isLearned = true;
  setColor(kLearnedColor);
  if (SkillsMaster* page = ourSkillsMaster.get()) page->disableButton();
}

// An empty prerequisite list counts as met, while a first entry that points at nothing counts as
// unmet. With rankPreReq 5, a rank of 4 paints the ability grey even when its prerequisite is
// learned.
void SkillIndividual::checkPreReqs() {
  if (isLearned) return;
  SkillIndividual* prerequisite = skillPreReqs.empty() ? nullptr : skillPreReqs.front().get();
  if (!skillPreReqs.empty() && !prerequisite) {
    log::warn("SkillIndividual: the prerequisite of '{}' is missing; it stays locked", abilityKey());
  }
  // The prerequisite's flag is read from the store now, since its own button may not have been
  // refreshed yet.
  if (prerequisite) prerequisite->checkIfLearned();
  const int rank = ourSkillsMaster ? ourSkillsMaster->ninjaRank() : 0;
  const bool prerequisiteMet = skillPreReqs.empty() || (prerequisite && prerequisite->isLearned);
  if (rank >= rankPreReq && prerequisiteMet) {
    canLearn = true;
    if (!skillPreReqs.empty()) setColor(Color::white());
  } else {
    setColor(kLockedColor);
  }
}

void SkillIndividual::enableOrDisableButton() {
  SkillsMaster* page = ourSkillsMaster.get();
  if (!page) return;
  if (canLearn && !isLearned) page->enableButton();
  else page->disableButton();
}

void SkillIndividual::clickThisSkill() {
  SkillsMaster* page = ourSkillsMaster.get();
  if (!page) {
    log::warn("SkillIndividual: '{}' is not on an abilities page", gameObject().name());
    return;
  }
  PreferenceStore& store = prefs();
  // 1. The tutorial's first ability points on to the learn button.
  if (page->skillPoints() > 0 && store.getInt(keys::SkillsTutorialP1) == 0 && ourSpriteName == "DblJump") {
    if (page->learnSkillButton) page->pointFingerAt(page->learnSkillButton->gameObject(), SkillsMaster::kLearnFingerOffset);
  } else if (store.getInt(keys::ClickOnSamTut) != 1) {
    // The finger is left alone while ClickOnSamTut is 1, when it marks the samurai lock.
    page->hideFinger();
  }
  // 2. The details.
  if (page->skillDescriptionImage) page->skillDescriptionImage->setSprite(iconSprite());
  page->setTextDescriptions(abilityDescription);
  page->setAbilityName(ourAbilityName);
  page->playSound(&AbilityPageSounds::selectSkill);
  // 3. Requirements and price.
  checkPreReqs();
  page->applyGemCostToButton(abilityCost);
  // 4. The learn button.
  if (page->learnSkillButton) page->learnSkillButton->gameObject().setActive(true);
  if (isLearned) {
    page->setAbilityLearnedText("Learned!");
    page->disableButton();
  } else {
    page->setAbilityLearnedText("Learn Ability");
    // Must follow checkPreReqs, which may have set canLearn and, through a learned prerequisite,
    // switched the shared button off.
    enableOrDisableButton();
  }
  // 5.
  page->holdLastAbility(this);
}

void SkillIndividual::reflect(TypeBuilder<SkillIndividual>& t) {
  t.field("ourNinjaType", &SkillIndividual::ourNinjaType)
      .field("skillPreReqs", &SkillIndividual::skillPreReqs)
      .field("rankPreReq", &SkillIndividual::rankPreReq)
      .field("abilityCost", &SkillIndividual::abilityCost)
      .field("ourSkillBtn", &SkillIndividual::ourSkillBtn)
      .field("ourSkillsMaster", &SkillIndividual::ourSkillsMaster)
      .field("ourSpriteName", &SkillIndividual::ourSpriteName)
      .field("isLearned", &SkillIndividual::isLearned)
      .field("canLearn", &SkillIndividual::canLearn)
      .field("ourAbilityName", &SkillIndividual::ourAbilityName)
      .field("abilityDescription", &SkillIndividual::abilityDescription)
      .op("clickThisSkill", &SkillIndividual::clickThisSkill)
      .op("checkIfLearned", &SkillIndividual::checkIfLearned)
      .op("checkPreReqs", &SkillIndividual::checkPreReqs)
      .op("enableOrDisableButton", &SkillIndividual::enableOrDisableButton);
}

TARVOLO_COMPONENT(SkillIndividual);

}  // namespace tarvolo
