/*
 * Keeps one controller alive across scenes, turns reported progress into stored counts and ready
 * flags, and announces reached targets. awake() takes the instance slot, builds the target lists
 * and scans for waiting rewards. Reports then come in through addValuesAndCheckAchievements() and
 * checkAdAchievement(), which write the preferences before showing a notice. The window button is
 * refreshed separately by checkAchievementsReady(): at start, on a change of the active scene and
 * after a claim. Progress lives in the preferences shared with AchievementElement, while the lists
 * here hold only targets.
 */
#include "progress/AchievementsControl.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "progress/AchievementElement.h"
#include "progress/AchievementWindowButton.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {

// Looked up by name, so the spelling must match the scene object letter for letter.
constexpr const char* kNoticeGrid = "Achievements Notifcation Grid";
constexpr const char* kWindowButton = "Achievements";

// Kept by hand: a type missing from this list is skipped by both the reset and the search for
// waiting rewards.
constexpr AchievementType kAllTypes[] = {AchievementType::Orb,   AchievementType::Monster, AchievementType::Distance,
                                         AchievementType::Score, AchievementType::Coins,   AchievementType::Rings,
                                         AchievementType::Notification, AchievementType::Ads};

}  // namespace

AchievementsControl* AchievementsControl::Instance(const Engine& engine) {
  return engine.instances().get<AchievementsControl>();
}

void AchievementsControl::awake() {
  if (!engine().instances().claim(*this)) {
    // Every scene carries the manager so any scene can be the first; the one
    // made first lives on.
    duplicate_ = true;
    engine().destroy(&gameObject());
    return;
  }
  engine().dontDestroyOnLoad(&gameObject());
  InitAchievementsList();
  // Must run before the scan below, or the button could show rewards that are then cleared.
  if (resetAchievements) resetAllAchievements();
  // The window button belongs to a scene while the controller outlives it, so each newly active
  // scene needs its button set again. The callback captures `this`, which is why onDestroy() has
  // to remove it.
  sceneListener_ = engine().scenes().onActiveSceneChanged([this](Scene*, Scene&) { checkAchievementsReady(); });
  checkAchievementsReady();
}

void AchievementsControl::onDestroy() {
  // A duplicate left awake() before adding a listener and does not own the instance slot, so it
  // must leave the surviving controller's registration alone.
  if (duplicate_) return;
  if (sceneListener_) engine().scenes().removeListener(sceneListener_);
  engine().instances().release(*this);
}

void AchievementsControl::InitAchievementsList() {
  auto* source = gameObject().getComponent<AchievementTargetsSource>();
  if (source) {
    data = source->readAchievementTable();
  } else {
    log::error("AchievementsControl: no targets table reader on '{}'; every target reads as 1", gameObject().name());
    data.clear();
  }
  // The order must follow the enum values 0 to 5, since the loop below uses the type as index.
  std::vector<std::int32_t>* lists[] = {&orbAchievementLevels,   &enemyAchievementLevels, &distanceAchievementLevels,
                                        &scoreAchievementLevels, &coinsAchievementLevels, &ringsAchievementLevels};
  // This method can run again as a registered operation. Without clearing, the new lists would
  // land behind the old ones and targetOf() would go on reading the old ones.
  listOfAchievementLists.clear();
  for (int type = 0; type < achievements::kCountedTypes; ++type) {
    const achievements::Targets targets =
        achievements::targetsFrom(data, achievements::columnOf(static_cast<AchievementType>(type)));
    lists[type]->assign(targets.begin(), targets.end());
    // Stores a copy: targetOf() reads this one, so a later change to a named list alone has no
    // effect on the targets.
    listOfAchievementLists.push_back(*lists[type]);
  }
}

// Clears progress only; gems already paid stay in the wallet.
void AchievementsControl::resetAllAchievements() {
  PreferenceBatch batch(prefs());
  for (AchievementType type : kAllTypes) {
    const std::string name = achievements::typeName(type);
    prefs().setInt(keys::achievementCount(name), 0);
    prefs().setInt(keys::achievementLevel(name), 0);
    prefs().setInt(keys::achievementReady(name), 0);
  }
  batch.commit();
}

// Before InitAchievementsList() has run, a counted type gives 0, which any count would reach.
// awake() therefore fills the lists before reports are handled.
std::int32_t AchievementsControl::targetOf(AchievementType type, int level) const {
  if (type == AchievementType::Ads) return achievements::kAdsTarget;
  const auto index = static_cast<std::size_t>(type);
  if (!achievements::isCounted(type) || index >= listOfAchievementLists.size()) return 0;
  const std::vector<std::int32_t>& list = listOfAchievementLists[index];
  if (list.empty()) return 0;
  return list[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(list.size()) - 1))];
}

std::string AchievementsControl::iconOf(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= achievementIcons.size()) return {};
  return achievementIcons[static_cast<std::size_t>(index)];
}

// Adds to the stored count and raises the flag once per reached target. With 8 coins stored, a
// target of 10 and no reward waiting, adding 5 stores 13, sets the flag and shows "Collect 10
// Coins". Adding 2 more stores 15 without a second notice, because the flag is already set.
void AchievementsControl::addValuesAndCheckAchievements(AchievementType type, int valueAdded) {
  if (valueAdded <= 0) return;
  if (!achievements::isCounted(type)) {
    log::warn("AchievementsControl: {} has no targets; {} added to it is ignored", achievements::typeName(type),
              valueAdded);
    return;
  }
  const achievements::Stored stored = achievements::readStored(prefs(), type);
  const std::int32_t count = wallet::clampedSum(stored.count, valueAdded);
  const std::string name = achievements::typeName(type);
  // The count keeps growing while a reward waits; the flag and the count of
  // one reached target are one write.
  PreferenceBatch batch(prefs());
  prefs().setInt(keys::achievementCount(name), count);
  const std::int32_t target = targetOf(type, stored.level);
  const bool reached = !stored.ready && count >= target;
  if (reached) prefs().setInt(keys::achievementReady(name), 1);
  batch.commit();
  if (!reached) return;
  const achievements::Words words = achievements::rowWords(type);
  showNotice(static_cast<int>(type),
             fmt::format("{} {} {}", translate(achievements::noticeVerb(type)), target, translate(words.noun)));
}

// Nothing here raises the count; it only compares the stored number with 3, so the caller must
// have stored the new count first.
void AchievementsControl::checkAdAchievement() {
  const std::string name = achievements::typeName(AchievementType::Ads);
  const std::int32_t watched = achievements::readStored(prefs(), AchievementType::Ads).count;
  if (watched < achievements::kAdsTarget) return;
  prefs().setInt(keys::achievementReady(name), 1);
  showNotice(achievements::kAdsIcon, translate("Watch 3 Ads"));
}

void AchievementsControl::checkAchievementsReady() {
  GameObject* buttonObject = engine().find(kWindowButton);
  // Scenes without the button are normal, so this returns silently; a button object without its
  // component is logged.
  if (!buttonObject) return;
  AchievementWindowButton* button = buttonObject->getComponent<AchievementWindowButton>();
  if (!button) {
    log::warn("AchievementsControl: \"{}\" has no AchievementWindowButton; its picture is left as it is", kWindowButton);
    return;
  }
  achievementsIconObj.reset(button);
  bool anyReady = false;
  for (AchievementType type : kAllTypes) {
    // claimAchievement() refuses this type, so a flag set for it could not be cleared by a claim
    // and would keep the button lit.
    if (type == AchievementType::Notification) continue;
    anyReady = anyReady || achievements::readStored(prefs(), type).ready;
  }
  button->showReady(anyReady);
}

void AchievementsControl::showNotice(int iconIndex, const std::string& header) {
  // Counted before the checks below, so a notice that this scene cannot display is included.
  ++noticesShown_;
  GameObject* grid = engine().find(kNoticeGrid);
  if (!grid) {
    log::info("AchievementsControl: no \"{}\" in this scene; the notice '{}' is not shown", kNoticeGrid, header);
    return;
  }
  GameObject* proto = achievementotifPrefab.get();
  if (!proto) {
    log::warn("AchievementsControl: no notice template; the notice '{}' is not shown", header);
    return;
  }
  // Notices stack downwards from the top of the grid, each in the first slot
  // no shown notice holds.
  std::vector<int> taken;
  for (Transform* child : grid->transform().children()) {
    const auto* rt = child->gameObject().getComponent<RectTransform>();
    // Hidden children and those already destroyed free their slot at once. A spacing of 0 or less
    // is skipped to avoid the division below; slot 0 is then used each time.
    if (!rt || !child->gameObject().activeSelf() || child->gameObject().isDestroyed() || noticeSpacing <= 0) continue;
    // Turns a position back into its slot: y = -132 with a spacing of 66 is slot 2. Rounding
    // absorbs small float errors.
    taken.push_back(static_cast<int>(std::lround(-rt->anchoredPosition().y / noticeSpacing)));
  }
  // Takes the lowest gap: with slots 0 and 2 held, the new notice gets slot 1 at y = -66, and the
  // others do not move.
  int slot = 0;
  while (std::find(taken.begin(), taken.end(), slot) != taken.end()) ++slot;
  GameObject* notice = engine().instantiate(*proto, &grid->transform());
  notice->setActive(true);
  if (auto* rt = notice->getComponent<RectTransform>()) {
    rt->setAnchoredPosition({0, -noticeSpacing * static_cast<float>(slot)});
  }
  if (auto* element = notice->getComponent<AchievementElement>()) {
    element->showAsNotice(iconOf(iconIndex), header);
  } else {
    log::warn("AchievementsControl: the notice template has no AchievementElement; '{}' shows no text", header);
  }
  // The delayed removal also frees the slot for later notices.
  engine().destroy(notice, noticeLifetime);
  log::info("AchievementsControl: notice '{}'", header);
}

std::string AchievementsControl::translate(const std::string& term) const {
  return engine().services().localisation().translate(term);
}

// The targets table and the lists built from it are not registered; InitAchievementsList() fills
// them at run time.
void AchievementsControl::reflect(TypeBuilder<AchievementsControl>& t) {
  t.field("achievements", &AchievementsControl::achievements)
      .field("achievementotifPrefab", &AchievementsControl::achievementotifPrefab)
      .field("achievementNotification", &AchievementsControl::achievementNotification)
      .field("achievementsIconObj", &AchievementsControl::achievementsIconObj)
      .field("achievementIcons", &AchievementsControl::achievementIcons)
      .field("resetAchievements", &AchievementsControl::resetAchievements)
      .field("noticeLifetime", &AchievementsControl::noticeLifetime)
      .field("noticeSpacing", &AchievementsControl::noticeSpacing)
      .op("addValuesAndCheckAchievements", &AchievementsControl::addValuesAndCheckAchievements)
      .op("checkAdAchievement", &AchievementsControl::checkAdAchievement)
      .op("checkAchievementsReady", &AchievementsControl::checkAchievementsReady)
      .op("InitAchievementsList", &AchievementsControl::InitAchievementsList)
      .op("resetAllAchievements", &AchievementsControl::resetAllAchievements);
}

TARVOLO_COMPONENT(AchievementsControl);

}  // namespace tarvolo
