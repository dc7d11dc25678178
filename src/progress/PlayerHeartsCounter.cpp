#include "progress/PlayerHeartsCounter.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/HeartRefill.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

void PlayerHeartsCounter::start() {
  if (prefs().getInt(keys::FirstTimePlay) == 0) {
    PreferenceBatch gift(prefs());  // the gift and its "given" mark land together
    prefs().setInt(keys::PlayerLives, wallet::kHeartCap);
    prefs().setInt(keys::FirstTimePlay, 1);
    gift.commit();
  }
  updateHeartsUI();  // reads the hearts first
  started_ = true;
  startRefill();
}

void PlayerHeartsCounter::startRefill() {
  if (refill_.running()) return;  // one routine, however often the bar is enabled
  refill_ = startRoutine(timeCheck());
}

void PlayerHeartsCounter::onEnable() {
  // Deactivating the object stops its routines; the refill must resume when
  // the bar is shown again, not only on the first start.
  if (started_) startRefill();
}

int PlayerHeartsCounter::getHeartsRemaining() {
  playersHearts = wallet::readBalance(prefs(), keys::PlayerLives, wallet::kHeartCap);
  return playersHearts;
}

void PlayerHeartsCounter::storeHearts(std::int64_t value) {
  playersHearts = wallet::clampedSum(value, 0, wallet::kHeartCap);
  prefs().setInt(keys::PlayerLives, playersHearts);
}

void PlayerHeartsCounter::addPlayersHearts(int heartsToAdd) {
  storeHearts(static_cast<std::int64_t>(getHeartsRemaining()) + heartsToAdd);
  updateHeartsUI();
}

void PlayerHeartsCounter::subPlayersHearts() {
  PreferenceBatch batch(prefs());  // hearts and the period start change together
  int current = getHeartsRemaining();
  if (current > 2) {
    // Losing a heart from a full set starts the refill period afresh.
    storeHearts(wallet::kHeartCap);
    setNewSavedTime();
    current = wallet::kHeartCap;
  }
  if (current <= 0) log::warn("PlayerHeartsCounter: no heart left to lose; hearts stay at 0");
  storeHearts(static_cast<std::int64_t>(current) - 1);
  batch.commit();
  updateHeartsUI();
}

void PlayerHeartsCounter::DEBUGaddPlayersHearts() {
  addPlayersHearts(1);
}

void PlayerHeartsCounter::DEBUGsubPlayersHearts() {
  storeHearts(static_cast<std::int64_t>(getHeartsRemaining()) - 1);
  updateHeartsUI();
}

void PlayerHeartsCounter::increaseTenMins() { debugMins += 10; }

void PlayerHeartsCounter::updateHeartsUI() {
  getHeartsRemaining();
  const int slotsWanted = std::max(maxPlayerHearts, 0);
  if (static_cast<size_t>(slotsWanted) > hearts.size() && !warnedShortList_) {
    log::warn("PlayerHeartsCounter: {} heart slots wanted but {} heart images given; drawing {}", slotsWanted,
              hearts.size(), hearts.size());
    warnedShortList_ = true;
  }
  const int slots = std::min<int>(slotsWanted, static_cast<int>(hearts.size()));
  const int faded = std::clamp(maxPlayerHearts - playersHearts, 0, slots);
  for (int i = 0; i < slots; ++i) {
    Image* image = hearts[static_cast<size_t>(i)].get();
    if (!image) continue;
    image->color = Color::white();
    if (i < faded) image->color.a = kFadedHeartAlpha;
  }
}

std::optional<DateTime> PlayerHeartsCounter::readSavedTime(const DateTime& now) {
  const std::string text = prefs().getString(keys::SavedHeartTime);
  if (text.empty()) return std::nullopt;
  DateTimeParse parsed = engine().services().clock().parsePackedText(text);
  if (!parsed) {
    log::warn("PlayerHeartsCounter: \"{}\" cannot be read ({}); treated as not set", keys::SavedHeartTime,
              parsed.error);
    return std::nullopt;
  }
  // A clock set back a little only delays the refill. A start more than one
  // period ahead (a clock set back far, an edited store) would hold the
  // refill until that time comes: the period starts now instead.
  const Duration ahead = *parsed.value - now;
  if (ahead > Duration::minutes(hearts::kRefillPeriodMinutes)) {
    log::warn("PlayerHeartsCounter: \"{}\" lies {:.0f} minutes ahead of the clock, more than a refill period; "
              "the period starts now",
              keys::SavedHeartTime, ahead.totalMinutes());
    storeSavedTime(now);
    return now;
  }
  lastSavedTime = parsed.value;
  return parsed.value;
}

double PlayerHeartsCounter::checkTimeDifference() {
  now = engine().services().clock().now();
  const std::optional<DateTime> saved = readSavedTime(*now);
  if (!saved) return hearts::kRefillPeriodMinutes;
  return (*now - *saved).totalMinutes();
}

std::string PlayerHeartsCounter::getTimeDifference() {
  now = engine().services().clock().now();
  const std::optional<DateTime> saved = readSavedTime(*now);
  if (!saved) return "no saved time yet";
  return hearts::refillCountdown(*now - *saved);
}

void PlayerHeartsCounter::setNewSavedTime() { storeSavedTime(engine().services().clock().now()); }

void PlayerHeartsCounter::storeSavedTime(const DateTime& t) {
  prefs().setString(keys::SavedHeartTime, t.toPackedText());
  lastSavedTime = t;
}

Routine PlayerHeartsCounter::timeCheck() {
  for (;;) {
    refillCheck();
    co_await wait(1.0f);
  }
}

void PlayerHeartsCounter::refillCheck() {
  PreferenceBatch batch(prefs());  // the hearts given and the new period start land together
  const double minutes = checkTimeDifference() + debugMins;
  if (minutes >= hearts::kRefillPeriodMinutes) {
    // Whole periods give a heart each; the rest of the last one is dropped
    // and a fresh period begins now.
    for (int i = hearts::refillSteps(minutes); i > 0; --i) {
      if (getHeartsRemaining() <= 2) {
        log::info("adding hearts to player!");
        addPlayersHearts(1);
      }
    }
    debugMins = 0;
    setNewSavedTime();
  }
  batch.commit();
  // Also follows changes other counters made to the store.
  updateHeartsUI();
  showRefillState();
}

void PlayerHeartsCounter::showRefillState() {
  GameObject* badge = plusMoreLivesOption.get();
  Animator* badgeAnim = badge ? badge->getComponent<Animator>() : nullptr;
  Image* badgeImage = badge ? badge->getComponent<Image>() : nullptr;
  if (getHeartsRemaining() < wallet::kHeartCap) {
    const std::string countdown = getTimeDifference();
    if (Text* label = countDownNoLivesMenu.get()) label->setText(engine().services().localisation().translate("in") + " " + countdown);
    if (isDuringLevel) return;
    // The idle look dimmed the badge; an offer is drawn in full again (once,
    // as it turns on, so a colour the animator plays is not overwritten).
    if (badgeImage && !(badgeAnim && badgeAnim->enabled())) badgeImage->color = Color::white();
    if (badgeAnim) badgeAnim->setEnabled(true);
    if (Button* button = getMoreLivesButton.get()) button->setEnabled(true);
    if (Text* label = countDown.get()) label->setText(countdown);
    return;
  }
  if (isDuringLevel) return;
  if (Text* label = countDown.get()) label->setText("");
  if (badgeAnim) badgeAnim->setEnabled(false);
  if (badgeImage) badgeImage->color = Color::white().withAlpha(kIdleBadgeAlpha);
  if (Button* button = getMoreLivesButton.get()) button->setEnabled(false);
}

void PlayerHeartsCounter::reflect(TypeBuilder<PlayerHeartsCounter>& t) {
  t.field("isDuringLevel", &PlayerHeartsCounter::isDuringLevel)
      .field("hearts", &PlayerHeartsCounter::hearts)
      .field("playersHearts", &PlayerHeartsCounter::playersHearts)
      .field("maxPlayerHearts", &PlayerHeartsCounter::maxPlayerHearts)
      .field("debugMins", &PlayerHeartsCounter::debugMins)
      .field("countDown", &PlayerHeartsCounter::countDown)
      .field("countDownNoLivesMenu", &PlayerHeartsCounter::countDownNoLivesMenu)
      .field("getMoreLivesButton", &PlayerHeartsCounter::getMoreLivesButton)
      .field("plusMoreLivesOption", &PlayerHeartsCounter::plusMoreLivesOption)
      .field("ShopUI", &PlayerHeartsCounter::ShopUI)
      .op("subPlayersHearts", &PlayerHeartsCounter::subPlayersHearts)
      .op("updateHeartsUI", &PlayerHeartsCounter::updateHeartsUI)
      .op("setNewSavedTime", &PlayerHeartsCounter::setNewSavedTime)
      .op("DEBUGaddPlayersHearts", &PlayerHeartsCounter::DEBUGaddPlayersHearts)
      .op("DEBUGsubPlayersHearts", &PlayerHeartsCounter::DEBUGsubPlayersHearts)
      .op("increaseTenMins", &PlayerHeartsCounter::increaseTenMins);
}

TARVOLO_COMPONENT(PlayerHeartsCounter);

}  // namespace tarvolo
