/*
 * Works out which calendar day can be claimed and records claims in the preferences. At start it
 * reads the clock, loads the test offset, runs CheckRewards and then tells the initialize
 * listeners. A claim pays through the claim listeners or, after an advert, through the window, and
 * stores day and time in the same batch. CheckRewards then derives availableReward afresh from the
 * stored values, so the preferences, not the fields, decide what is claimed.
 */
#include "progress/DailyRewards.h"

#include <cmath>
#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "progress/DailyRewardsInterface.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
// A stored claim moment this far ahead of the clock is the clock's own
// correction, not a time in the future.
const Duration kFutureGrace = Duration::minutes(5);
}  // namespace

void Reward::reflect(FieldList<Reward>& f) {
  f.field("unit", &Reward::unit).field("reward", &Reward::reward).field("sprite", &Reward::sprite);
}

int DailyRewards::addClaimListener(ClaimListener listener) {
  const int id = nextClaimId_++;
  claimListeners_.emplace_back(id, std::move(listener));
  return id;
}

void DailyRewards::removeClaimListener(int id) {
  std::erase_if(claimListeners_, [id](const auto& entry) { return entry.first == id; });
}

DailyRewards* DailyRewards::Instance(const Engine& engine) { return engine.instances().get<DailyRewards>(); }

void DailyRewards::awake() {
  if (!isSingleton) {
    engine().instances().replace(*this);
    return;
  }
  if (!engine().instances().claim(*this)) {
    duplicate_ = true;  // the calendar kept from an earlier scene stays in charge
    return;
  }
  engine().dontDestroyOnLoad(&gameObject());
}

void DailyRewards::onDestroy() { engine().instances().release(*this); }

void DailyRewards::start() {
  // awake only sets the flag; the copy leaves here, before it reads the clock or raises the
  // initialize signal.
  if (duplicate_) {
    log::info("DailyRewards: a calendar is already running; '{}' removes itself", gameObject().name());
    engine().destroy(&gameObject());
    return;
  }
  InitializeDate();
  if (!isErrorConnect) {
    // The offset comes first because CheckRewards compares times through clockNow; the listeners
    // come last so that they find availableReward settled.
    LoadDebugTime();
    CheckRewards();
    raiseInitialize(false, "");
  } else {
    raiseInitialize(true, errorMessage);
  }
}

void DailyRewards::onApplicationPause(bool paused) {
  if (paused || !isInitialized) return;
  RefreshTime();
  CheckRewards();
}

void DailyRewards::LoadDebugTime() {
  int hours = prefs().getInt(keys::DebugTime, 0);
  // Widened before abs, since the absolute value of the smallest int does not fit in an int.
  if (std::abs(static_cast<long long>(hours)) > kMaxDebugHours) {
    log::warn("DailyRewards: the stored test offset '{}' of {} hours is out of range; the calendar uses none",
              keys::DebugTime, hours);
    hours = 0;
  }
  debugTime = Duration::hours(hours);
}

void DailyRewards::CheckRewards() {
  const std::string lastClaimText = prefs().getString(keys::LastRewardTime);
  lastReward = prefs().getInt(keys::LastReward, 0);
  const int days = static_cast<int>(rewards.size());
  // Held within 0 to days so that the next day stays inside the list: a stored 40 in a calendar of
  // 30 counts as 30 and wraps to day 1.
  if (lastReward < 0 || lastReward > days) {
    log::warn("DailyRewards: the stored last day '{}' = {} is outside the calendar of {} days; counted as {}",
              keys::LastReward, lastReward, days, lastReward < 0 ? 0 : days);
    lastReward = lastReward < 0 ? 0 : days;
  }
  // Tested before the stored claim time, so a clock turned back blocks even a first claim.
  if (engine().services().clockWasSetBack()) {
    log::warn("DailyRewards: the device clock was set back; no reward is available until it reads right");
    availableReward = 0;
    return;
  }
  if (lastClaimText.empty()) {
    availableReward = 1;  // first claim ever
    return;
  }
  const DateTimeParse parsed = DateTime::parseIso8601(lastClaimText);
  if (!parsed) {
    log::warn("DailyRewards: the stored claim time '{}' = \"{}\" does not read ({}); the next day is available",
              keys::LastRewardTime, lastClaimText, parsed.error);
    // The earliest date makes GetTimeDifference negative, so the countdown reads as run out, in
    // line with the day offered here.
    lastRewardTime = DateTime::minValue();
    // Must run before lastReward is cleared: in a calendar of 30 days, a last day of 30 gives day
    // 1 and a last day of 4 gives day 5.
    availableReward = lastReward >= days ? 1 : lastReward + 1;
    if (lastReward >= days) lastReward = 0;
    return;
  }
  lastRewardTime = *parsed.value;
  const DateTime moment = clockNow();
  if (lastRewardTime > moment + kFutureGrace) {
    // Not a claim this clock can have seen: the wait is not held against the player.
    log::warn("DailyRewards: the stored claim time '{}' = \"{}\" lies in the future (the clock reads {}); "
              "the next day is available",
              keys::LastRewardTime, lastClaimText, moment.toIso8601());
    lastRewardTime = DateTime::minValue();
    availableReward = lastReward >= days ? 1 : lastReward + 1;
    if (lastReward >= days) lastReward = 0;
    return;
  }
  const double hours = (moment - lastRewardTime).totalHours();
  // Counts full spans of 24 hours: 23.9 hours give 0, 47 give 1 and 168 give 7, which resets the
  // calendar. A claim time within the five minutes of grace gives a small negative difference, and
  // abs makes that 0 days too.
  const double wholeDays = std::trunc(std::abs(hours) / 24.0);
  if (wholeDays < 1) {
    availableReward = 0;
  } else if (wholeDays < 7) {
    if (lastReward == days) {
      availableReward = 1;
      lastReward = 0;
    } else {
      availableReward = lastReward + 1;
    }
  } else {
    availableReward = 1;
    // Only the field goes back; the stored last day stays until the next claim overwrites it.
    lastReward = 0;
    log::info(" Prize reset ");
  }
}

Duration DailyRewards::GetTimeDifference() const {
  // Positive while the player waits, zero or less once 24 hours have passed: after a claim at
  // 10:00, one hour is left at 09:00 the next day.
  return lastRewardTime + Duration::hours(24) - clockNow();
}

bool DailyRewards::claim(bool doubled) {
  if (availableReward < 1) {
    log::error("Error! The player is trying to claim the same reward twice.");
    return false;
  }
  const int day = availableReward;
  const Reward r = GetReward(day);
  // The payment into the wallet and the claim are one write: a crash keeps both or neither.
  PreferenceBatch batch(prefs());
  if (doubled) {
    if (window_) window_->OnClaimPrizeAfterAd(day);
    else log::warn("DailyRewards: no calendar window pays the doubled reward of day {}", day);
  } else {
    // Copied so that a listener may unsubscribe while the loop runs.
    const auto listeners = claimListeners_;
    for (const auto& [id, listener] : listeners) listener(day);
  }
  log::info(" Reward [{} {}] Claimed!", r.reward, r.unit);
  const DateTime moment = clockNow();
  prefs().setInt(keys::LastReward, day);
  prefs().setString(keys::LastRewardTime, moment.toIso8601());
  // Saved along with the claim because the claim time includes the offset; without it, a restart
  // could find that time ahead of its clock.
  prefs().setInt(keys::DebugTime, static_cast<int>(debugTime.totalHours()));
  batch.commit();
  return true;
}

void DailyRewards::ClaimPrize() {
  claim(false);
  // claim changes only the preferences. This reads them back and sets availableReward to 0, which
  // is what refuses a second claim.
  CheckRewards();
}

void DailyRewards::ClaimPrizeAfterWatchAd() {
  claim(true);
  CheckRewards();
  // The advert ends outside the window's own button handler, so the window is told to repaint;
  // after ClaimPrize the caller does that itself.
  if (window_) window_->updateClaimAndUI();
}

Reward DailyRewards::GetReward(int day) const {
  if (day < 1 || day > static_cast<int>(rewards.size())) {
    log::warn("DailyRewards: no reward for day {} in a calendar of {} days", day, rewards.size());
    return {};
  }
  return rewards[static_cast<size_t>(day - 1)];
}

// Clears the stored keys only. The fields keep their values until CheckRewards runs, and debugTime
// until it is set or loaded again.
void DailyRewards::Reset() {
  PreferenceBatch batch(prefs());
  prefs().deleteKey(keys::LastReward);
  prefs().deleteKey(keys::LastRewardTime);
  prefs().deleteKey(keys::DebugTime);
  batch.commit();
}

void DailyRewards::reflect(TypeBuilder<DailyRewards>& t) {
  t.field("isSingleton", &DailyRewards::isSingleton)
      .field("errorMessage", &DailyRewards::errorMessage)
      .field("isErrorConnect", &DailyRewards::isErrorConnect)
      .field("maxRetries", &DailyRewards::maxRetries)
      .field("rewards", &DailyRewards::rewards)
      .field("keepOpen", &DailyRewards::keepOpen)
      .op("CheckRewards", &DailyRewards::CheckRewards)
      .op("ClaimPrize", &DailyRewards::ClaimPrize)
      .op("ClaimPrizeAfterWatchAd", &DailyRewards::ClaimPrizeAfterWatchAd)
      .op("Reset", &DailyRewards::Reset)
      .op("LoadDebugTime", &DailyRewards::LoadDebugTime);
}

TARVOLO_COMPONENT(DailyRewards);

}  // namespace tarvolo
