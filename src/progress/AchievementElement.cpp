/*
 * Shows one achievement's stored progress and pays out its reward. start() copies the targets
 * table from the controller, then loadAchievement() reads level, count and ready flag from the
 * preferences and turns them into header, icon, progress and button state. claimAchievement() goes
 * the other way: it checks the stored flag, writes the next state and the gem, reloads the row and
 * has the controller rescan all rewards. The preferences are the state shared with the controller,
 * so the row keeps no count of its own. After showAsNotice() has set `notice`, start(), onEnable()
 * and claimAchievement() return at once.
 */
#include "progress/AchievementElement.h"

#include <algorithm>
#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "progress/AchievementsControl.h"
#include "progress/GetAnyGemsTextAlert.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {

constexpr int kClaimGems = 1;
constexpr float kBurstLifetime = 0.8f;

}  // namespace

void AchievementElement::start() {
  // A notice has its header and icon from showAsNotice(); loading a stored row here would
  // overwrite them.
  if (notice) return;
  if (thisAchievementType == AchievementType::Notification) {
    if (Animator* a = animator.get()) a->setEnabled(true);
    return;
  }
  // The table has to be in place before loadAchievement(), which picks the targets from it. With
  // no controller and an empty table each target falls back to 1.
  if (AchievementsControl* c = control()) data = c->data;
  loadAchievement();
}

void AchievementElement::onEnable() {
  if (notice || thisAchievementType != AchievementType::Ads) return;
  const achievements::Stored stored = achievements::readStored(prefs(), AchievementType::Ads);
  // The flag is derived from the count here as well as in checkAdAchievement(), so a row opened
  // with 3 or more adverts stored becomes claimable. With 2 stored, flag and button stay as they
  // are. A claim sets the count to 0, so reopening the row does not raise the flag again.
  if (stored.count >= achievements::kAdsTarget) {
    prefs().setInt(keys::achievementReady(achievements::typeName(AchievementType::Ads)), 1);
    enableClaimButton();
  }
  setAchievementProgressText(stored.count, achievements::kAdsTarget);
}

// Looks the controller up on first use and keeps the reference. While none is found the reference
// stays empty and the next call searches again, so callers must handle null.
AchievementsControl* AchievementElement::control() {
  if (!achvController) {
    if (GameObject* manager = engine().find("AchievementManager")) {
      achvController.reset(manager->getComponent<AchievementsControl>());
    }
  }
  return achvController.get();
}

void AchievementElement::loadAchievement() {
  if (thisAchievementType == AchievementType::Notification) return;
  const achievements::Stored stored = achievements::readStored(prefs(), thisAchievementType);
  if (thisAchievementType == AchievementType::Ads) {
    if (Text* h = header.get()) h->setText(translate("Watch 3 Ads"));
    if (Image* icon = achievementIcon.get()) icon->setSprite(iconOf(achievements::kAdsIcon));
    setAchievementProgressText(stored.count, achievements::kAdsTarget);
  } else {
    // Has to come before showHeaderAndProgress(), which indexes the list filled here.
    replaceAchievementList(achievements::columnOf(thisAchievementType));
    showHeaderAndProgress(stored.level, stored.count);
  }
  if (stored.ready) enableClaimButton();
  else disableClaimButton();
}

void AchievementElement::showHeaderAndProgress(int level, std::int32_t count) {
  // The clamp keeps the index within 0 to 9, but the list itself is not checked: it must already
  // hold ten targets, which replaceAchievementList() guarantees.
  const std::int32_t target = achievementLevels[static_cast<std::size_t>(std::clamp(level, 0, achievements::kTopLevel))];
  // The target takes the place of the "X" between the two words; it is put in
  // directly, so a translated word holding an X stays as it is.
  const achievements::Words words = achievements::rowWords(thisAchievementType);
  if (Text* h = header.get()) h->setText(fmt::format("{} {} {}", translate(words.verb), target, translate(words.noun)));
  // The enum value doubles as the icon index, so the order of the pictures must follow the order
  // of the types.
  if (Image* icon = achievementIcon.get()) icon->setSprite(iconOf(static_cast<int>(thisAchievementType)));
  setAchievementProgressText(count, target);
}

void AchievementElement::setAchievementProgressText(int currentValue, int maxValue) {
  if (Text* t = achievementProgressText.get()) t->setText(fmt::format("{}/{}", currentValue, maxValue));
  if (Slider* s = achivementProgressSlider.get()) {
    // The text shows the raw numbers while the slider stops at full: 4 of 10 gives 0.4, 14 of 10
    // gives "14/10" and 1.0. The casts come before the division because 4 / 10 in integers is 0. A
    // maximum of 0 or less shows a full slider instead of dividing.
    s->setValue(maxValue > 0 ? std::clamp(static_cast<float>(currentValue) / static_cast<float>(maxValue), 0.0f, 1.0f)
                             : 1.0f);
  }
}

// Expects a table column such as "COINS", not the type name "Coins". A column that is not in the
// table gives ten targets of 1.
void AchievementElement::replaceAchievementList(const std::string& achievementType) {
  const achievements::Targets targets = achievements::targetsFrom(data, achievementType);
  achievementLevels.assign(targets.begin(), targets.end());
}

void AchievementElement::enableClaimButton() {
  if (Button* b = claimButton.get()) {
    b->interactable = true;
    if (auto* a = b->gameObject().getComponent<Animator>()) a->setEnabled(true);
  }
}

void AchievementElement::disableClaimButton() {
  if (Button* b = claimButton.get()) {
    b->interactable = false;
    if (auto* a = b->gameObject().getComponent<Animator>()) {
      a->setEnabled(false);
      b->gameObject().transform().setLocalScale({1, 1});  // the pulse stops at rest size
    }
  }
}

void AchievementElement::claimAchievement() {
  if (thisAchievementType == AchievementType::Notification || notice) return;
  const std::string name = achievements::typeName(thisAchievementType);
  const achievements::Stored stored = achievements::readStored(prefs(), thisAchievementType);
  if (!stored.ready) {
    // A second tap before the button greys out, or a call from elsewhere:
    // nothing waits, so nothing is paid.
    log::warn("AchievementElement: {} has no reward waiting; nothing is claimed", name);
    disableClaimButton();
    return;
  }
  // The HUD is optional: without its counter the gem is added to the stored total directly. One of
  // the two branches runs, so a claim pays once.
  GameObject* hud = engine().find("TopHud");
  PlayerGemsCounter* gems = hud ? hud->getComponent<PlayerGemsCounter>() : nullptr;
  {
    // The next level and the gem are one write: both or neither.
    PreferenceBatch batch(prefs());
    // Progress beyond the target is not carried over: a count of 14 against a target of 10 starts
    // again from 0.
    prefs().setInt(keys::achievementCount(name), 0);
    prefs().setInt(keys::achievementReady(name), 0);
    // Level 8 moves to 9 and 9 stays at 9, so the last target can be reached and claimed
    // repeatedly. For Ads the level rises too, but its target stays 3.
    prefs().setInt(keys::achievementLevel(name), std::min(stored.level + 1, achievements::kTopLevel));
    if (gems) {
      gems->addPlayersGems(kClaimGems);
    } else {
      prefs().setInt(keys::PlayerTotalGems,
                     wallet::clampedSum(wallet::readBalance(prefs(), keys::PlayerTotalGems), kClaimGems));
    }
    batch.commit();
  }
  if (Button* b = claimButton.get(); b && claimBurstVfx) {
    Transform& at = b->gameObject().transform();
    // The burst hangs under the button's parent, not the button, so it has to be moved to the
    // button's position.
    GameObject* burst = engine().instantiate(*claimBurstVfx, at.parent());
    burst->transform().setPosition(at.position());
    burst->setActive(true);
    engine().destroy(burst, kBurstLifetime);
  }
  disableClaimButton();
  // Reads the preferences again to show the new level's target, so it must follow the writes
  // above.
  loadAchievement();
  // Another type's reward may still be waiting, so the controller scans them all instead of the
  // button simply being switched off.
  if (AchievementsControl* c = control()) c->checkAchievementsReady();
  else log::warn("AchievementElement: no AchievementsControl on \"AchievementManager\"; the button is not refreshed");
  if (GameObject* sounds = engine().find("PersistentSoundManager")) {
    if (Component* player = sounds->findComponent("SoundManager")) player->callOperation("claimAchievement");
  }
  if (GameObject* popup = engine().find("GetAnyGems")) {
    if (auto* alert = popup->getComponent<GetAnyGemsTextAlert>()) alert->setAmountOfGems(kClaimGems);
  }
  // `stored` was read before the batch, so this logs the level just completed, not the new one.
  log::info("AchievementElement: {} claimed at level {}; 1 gem paid", name, stored.level);
}

// Shows the text as given, so the caller passes it already translated. The animator is switched on
// here because start() does nothing for a notice.
void AchievementElement::showAsNotice(const std::string& icon, const std::string& text) {
  notice = true;
  if (Text* h = header.get()) h->setText(text);
  if (Image* i = achievementIcon.get()) i->setSprite(icon);
  if (Animator* a = animator.get()) a->setEnabled(true);
}

// The row's own pictures come first and the controller's list fills the gaps: with six pictures of
// its own, index 6 (Ads) is taken from the controller. Without either the result is empty.
std::string AchievementElement::iconOf(int index) {
  if (index >= 0 && static_cast<std::size_t>(index) < achievementIcons.size()) {
    return achievementIcons[static_cast<std::size_t>(index)];
  }
  AchievementsControl* c = control();
  return c ? c->iconOf(index) : std::string{};
}

std::string AchievementElement::translate(const std::string& term) const {
  return engine().services().localisation().translate(term);
}

// `data` is not registered here; start() fills it from the controller.
void AchievementElement::reflect(TypeBuilder<AchievementElement>& t) {
  t.field("thisAchievementType", &AchievementElement::thisAchievementType)
      .field("achievementLevels", &AchievementElement::achievementLevels)
      .field("achievementIcons", &AchievementElement::achievementIcons)
      .field("claimBurstVfx", &AchievementElement::claimBurstVfx)
      .field("achievementProgressText", &AchievementElement::achievementProgressText)
      .field("achivementProgressSlider", &AchievementElement::achivementProgressSlider)
      .field("header", &AchievementElement::header)
      .field("achievementIcon", &AchievementElement::achievementIcon)
      .field("claimButton", &AchievementElement::claimButton)
      .field("animator", &AchievementElement::animator)
      .field("achvController", &AchievementElement::achvController)
      .field("notice", &AchievementElement::notice)
      .op("loadAchievement", &AchievementElement::loadAchievement)
      .op("setAchievementProgressText", &AchievementElement::setAchievementProgressText)
      .op("replaceAchievementList", &AchievementElement::replaceAchievementList)
      .op("enableClaimButton", &AchievementElement::enableClaimButton)
      .op("disableClaimButton", &AchievementElement::disableClaimButton)
      .op("claimAchievement", &AchievementElement::claimAchievement);
}

TARVOLO_COMPONENT(AchievementElement);

}  // namespace tarvolo
