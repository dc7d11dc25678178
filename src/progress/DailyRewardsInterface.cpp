/*
 * Runs the calendar window: builds the day cells, shows which day can be claimed, counts down to
 * the next one and pays the reward. It registers with DailyRewards while enabled; the initialize
 * signal builds the cells, and later changes go through UpdateUI, which has the logic recheck and
 * then repaints. A claim travels from the button to the logic and back into pay, either directly
 * or after an advert. While readyToClaim is true, the per-frame countdown rests and the due text
 * is left alone.
 */
#include "progress/DailyRewardsInterface.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "progress/AdvertOffers.h"
#include "progress/CalendarHost.h"
#include "progress/DailyRewardUI.h"
#include "progress/DailyRewards.h"
#include "progress/GetAnyGemsTextAlert.h"
#include "progress/PlayerCoinsCounter.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
void setShown(const Ref<GameObject>& o, bool shown) {
  if (GameObject* g = o.get()) g->setActive(shown);
}
bool isShown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }
}  // namespace

CalendarHost* DailyRewardsInterface::host() const {
  GameObject* o = levelSelectUI.get();
  return o ? o->getComponent<CalendarHost>() : nullptr;
}

std::string DailyRewardsInterface::translate(const std::string& term) const {
  return engine().services().localisation().translate(term);
}

void DailyRewardsInterface::awake() {
  if (!dailyRewards) dailyRewards.reset(gameObject().getComponent<DailyRewards>());
}

void DailyRewardsInterface::onEnable() {
  // Registration has to come before the logic's start, which raises the initialize signal once;
  // the cells are built from that signal.
  DailyRewards* logic = dailyRewards.get();
  if (!logic) return;
  // The callbacks hold a Ref instead of a bare pointer, so a call that arrives after the window is
  // gone finds null and does nothing.
  Ref<DailyRewardsInterface> self(this);
  claimListener_ = logic->addClaimListener([self](int day) {
    if (DailyRewardsInterface* me = self.get()) me->OnClaimPrize(day);
  });
  initializeListener_ = logic->addInitializeListener([self](bool error, const std::string& message) {
    if (DailyRewardsInterface* me = self.get()) me->OnInitialize(error, message);
  });
  // A claim after an advert does not go through the claim listeners; the logic calls this window
  // directly.
  logic->setInterface(this);
}

void DailyRewardsInterface::onDisable() {
  DailyRewards* logic = dailyRewards.get();
  if (!logic) return;
  logic->removeClaimListener(claimListener_);
  logic->removeInitializeListener(initializeListener_);
  logic->clearInterface(this);
}

// Can follow an onDisable that has already run: removing an id that is gone changes nothing, and
// clearInterface acts only while this window is the registered one.
void DailyRewardsInterface::onDestroy() { onDisable(); }

void DailyRewardsInterface::start() {
  if (!dailyRewards) log::warn("DailyRewardsInterface: no DailyRewards on '{}'; the calendar is empty", gameObject().name());
  if (!host()) log::warn("DailyRewardsInterface: 'levelSelectUI' is not a screen the calendar can open on");
  setShown(buttonClose, false);
  setShown(panelDebug, isDebug);
  countdown_ = startRoutine(timeCountdownTextLvSelect());
}

void DailyRewardsInterface::update() {
  DailyRewards* logic = dailyRewards.get();
  if (!logic || !logic->isInitialized) return;
  logic->TickTime();
  CheckTimeDifference();
}

void DailyRewardsInterface::onApplicationPause(bool paused) {
  // Back from the background: the logic has read the clock again (it runs first, on the
  // same object); the window follows.
  if (paused || !built_) return;
  updateClaimAndUI();
}

void DailyRewardsInterface::OnInitialize(bool error, const std::string& errorMessage) {
  if (error) {
    log::warn("DailyRewardsInterface: the calendar did not start: {}", errorMessage);
    return;
  }
  // The cells must exist before UpdateUI can give them their states.
  InitializeDailyRewardsUI();
  UpdateUI();
  CheckTimeDifference();
  log::info("daily reward initialize");
}

void DailyRewardsInterface::InitializeDailyRewardsUI() {
  DailyRewards* logic = dailyRewards.get();
  GameObject* cellTemplate = dailyRewardPrefab.get();
  GameObject* grid = dailyRewardsGroup.get();
  if (!logic || built_) return;
  if (!cellTemplate || !grid) {
    log::warn("DailyRewardsInterface: the cell template or the grid is not set; the calendar shows no days");
    return;
  }
  // Set only once template and grid are known, so an attempt without them can be repeated, while a
  // second signal cannot add the days twice.
  built_ = true;
  // A column count of 0 would otherwise divide by zero below.
  const int columns = std::max(1, gridColumns);
  const int total = static_cast<int>(logic->rewards.size()) + 2;
  // Rounds up, counting the two fillers: 30 rewards make 32 cells, and in 5 columns (32 + 4) / 5
  // gives 7 rows.
  const int rows = (total + columns - 1) / columns;
  int index = 0;
  auto place = [&](GameObject& cell) {
    const int column = index % columns;
    const int row = index / columns;
    // Centres the grid around zero. With 5 columns, column 0 lies at -2 steps and column 4 at +2;
    // with 7 rows, row 0 lies at +3 steps and row 6 at -3.
    const float x = (static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * cellStepX;
    const float y = (static_cast<float>(rows - 1) / 2 - static_cast<float>(row)) * cellStepY;
    if (auto* r = cell.getComponent<RectTransform>()) r->setAnchoredPosition({x, y});
    ++index;
  };
  for (int day = 1; day <= static_cast<int>(logic->rewards.size()); ++day) {
    GameObject* cell = engine().instantiate(*cellTemplate, &grid->transform());
    cell->setName("Day" + std::to_string(day));
    // Done before the component check, so a cell without DailyRewardUI still takes up its place
    // and the later days do not shift.
    place(*cell);
    DailyRewardUI* ui = cell->getComponent<DailyRewardUI>();
    if (!ui) {
      log::warn("DailyRewardsInterface: the cell template has no DailyRewardUI");
      continue;
    }
    ui->day = day;
    ui->reward = logic->GetReward(day);
    ui->Initialize();
    dailyRewardsUI.emplace_back(ui);
  }
  for (int filler = 0; filler < 2; ++filler) {
    if (GameObject* placeholder = RewardPlaceholderImage.get()) {
      GameObject* cell = engine().instantiate(*placeholder, &grid->transform());
      place(*cell);
    }
  }
}

void DailyRewardsInterface::UpdateUI() {
  DailyRewards* logic = dailyRewards.get();
  if (!logic) return;
  // Rechecks first, so that the loop compares the cells with current values.
  logic->CheckRewards();
  bool available = false;
  for (const Ref<DailyRewardUI>& ref : dailyRewardsUI) {
    DailyRewardUI* cell = ref.get();
    if (!cell) continue;
    // The available day is tested first. With lastReward 4 and availableReward 5, days 1 to 4 are
    // claimed, 5 is available and 6 onwards are still to come. After a wrap the values are 0 and
    // 1, so no cell shows as claimed. An availableReward of 0 matches no cell, as days count from
    // 1.
    if (cell->day == logic->availableReward) {
      cell->state = DailyRewardState::UNCLAIMED_AVAILABLE;
      available = true;
    } else if (cell->day > logic->lastReward) {
      cell->state = DailyRewardState::UNCLAIMED_UNAVAILABLE;
    } else {
      cell->state = DailyRewardState::CLAIMED;
    }
    cell->Refresh();
  }
  setShown(buttonClaim, available);
  setShown(buttonClaimDblAd, available);
  if (available) {
    if (Image* i = rewardButtonSpriteHolder.get()) i->setSprite(rewardActiveSprite);
    if (Text* t = textTimeDue.get()) t->setText(translate("Claim Reward!"));
    setShown(rewardUINotification, true);
    const bool playedLevelOne = prefs().getInt(keys::levelStars(1, keys::StarFamily::Regular), 0) > 0;
    // A level divisible by ten keeps the window from opening by itself, and so does the default 0
    // when no level is stored.
    const int currentLevel = prefs().getInt(keys::CurrentLvl, 0);
    CalendarHost* screen = host();
    // Opens by itself over the map only, never over another window of the screen.
    if (playedLevelOne && currentLevel % 10 != 0 && !isShown(canvas) && !(screen && screen->isWindowOpen())) {
      activateCanvas();
    }
  } else {
    if (Image* i = rewardButtonSpriteHolder.get()) i->setSprite(rewardInactiveSprite);
    setShown(rewardUINotification, false);
  }
  // With a day available this stops CheckTimeDifference, so the countdown does not write over the
  // claim text.
  readyToClaim = available;
}

void DailyRewardsInterface::showNextRewardIn(const std::string& formatted) {
  if (Text* t = textTimeDue.get()) t->setText(translate("Next Reward In") + fmt::format(" {}", formatted));
}

void DailyRewardsInterface::CheckTimeDifference() {
  DailyRewards* logic = dailyRewards.get();
  if (!logic || readyToClaim) return;
  const Duration left = logic->GetTimeDifference();
  if (left.ticks() <= 0) {
    UpdateUI();  // the day that has come shows at once
    // The countdown rests until the next claim or return to the game, also when the
    // refresh found nothing to claim (a clock turned back), so it is not redone every frame.
    readyToClaim = true;
    return;
  }
  showNextRewardIn(DailyRewardsCore::GetFormattedTime(left));
}

// Refreshes once a second, apart from the per-frame check. timeDifferenceText is written whenever
// the logic has started, but textTimeDue only while readyToClaim is false.
Routine DailyRewardsInterface::timeCountdownTextLvSelect() {
  for (;;) {
    if (DailyRewards* logic = dailyRewards.get(); logic && logic->isInitialized) {
      const Duration left = logic->GetTimeDifference();
      if (left.ticks() <= 0) {
        if (Text* t = timeDifferenceText.get()) t->setText(translate("Reward!"));
      } else {
        const std::string formatted = DailyRewardsCore::GetFormattedTime(left);
        if (!readyToClaim) showNextRewardIn(formatted);
        if (Text* t = timeDifferenceText.get()) t->setText(formatted);
      }
    }
    // Sits outside the test so that the loop also yields while the logic has not started;
    // otherwise it would spin without returning.
    co_await wait(1.0f);
  }
}

void DailyRewardsInterface::activateCanvas() {
  if (CalendarHost* screen = host()) screen->setWindowOpen(true);
  // Marked open and shown before the check, because CheckTimeDifference can call UpdateUI, which
  // would otherwise try to open the window again.
  setShown(canvas, true);
  CheckTimeDifference();
  SnapToReward();
}

void DailyRewardsInterface::SnapToReward() {
  DailyRewards* logic = dailyRewards.get();
  GameObject* grid = dailyRewardsGroup.get();
  if (!logic || !grid || dailyRewardsUI.empty()) return;
  // The last claimed day doubles as the zero-based index of the next one: after day 4, index 4 is
  // the cell of day 5. After the final day it is held at the last cell.
  const size_t index = std::min(static_cast<size_t>(std::max(logic->lastReward, 0)), dailyRewardsUI.size() - 1);
  DailyRewardUI* cell = dailyRewardsUI[index].get();
  const size_t children = grid->transform().childCount();
  if (!cell || children == 0) return;
  // The cell's place as a share of all the grid's children, fillers included. Index 8 of 32 gives
  // 0.25, less 0.1 is 0.15, so scrollPosition becomes 0.85; index 16 gives 0.5 and stays at 0.5.
  float x = static_cast<float>(cell->transform().siblingIndex()) / static_cast<float>(children);
  if (x < 0.5f) x -= 0.1f;
  scrollPosition = x > 0.9f ? 1 - (x + 0.1f) : 1 - x;
}

void DailyRewardsInterface::updateClaimAndUI() {
  // Drops the value from before the claim; UpdateUI then sets it from the new state.
  readyToClaim = false;
  UpdateUI();
}

void DailyRewardsInterface::OnClaimPrize(int day) { pay(day, false); }
void DailyRewardsInterface::OnClaimPrizeAfterAd(int day) { pay(day, true); }

// Called from within the logic's claim, before the day is stored, so the wallet change falls into
// the same batch as the claim.
void DailyRewardsInterface::pay(int day, bool doubled) {
  DailyRewards* logic = dailyRewards.get();
  if (!logic) return;
  const Reward r = logic->GetReward(day);
  setShown(panelReward, true);
  setShown(buttonCloseWindow, false);
  if (Image* i = imageReward.get()) i->setSprite(r.sprite);
  // The text and the wallet share this figure: a reward of 10 pays 20 when doubled.
  const int amount = doubled ? r.reward * 2 : r.reward;
  Text* text = textReward.get();
  const std::string unit = translate(r.unit);
  // A reward without an amount is only announced by its unit; the wallet is not touched and no
  // reward sound plays.
  if (r.reward <= 0) {
    // The pattern is translated at run time, so fmt cannot check it while compiling. A translation
    // may reorder its placeholders but must not number one beyond the arguments given.
    if (text) text->setText(fmt::format(fmt::runtime(translate("You got {0}!")), unit));
  } else {
    if (text) text->setText(fmt::format(fmt::runtime(translate("You got {0} {1}!")), amount, unit));
    GameObject* top = wallet.get();
    // Compares the unit as the calendar holds it, not its translation, which changes with the
    // language. Units other than Gems and Coins are shown but not added to a counter.
    if (r.unit == "Gems") {
      if (PlayerGemsCounter* gems = top ? top->getComponent<PlayerGemsCounter>() : nullptr) gems->addPlayersGems(amount);
      else log::warn("DailyRewardsInterface: no gems counter on the wallet; {} gems not paid", amount);
      if (GetAnyGemsTextAlert* alert = gemsAlert ? gemsAlert->getComponent<GetAnyGemsTextAlert>() : nullptr) {
        alert->setAmountOfGems(amount);
      }
    } else if (r.unit == "Coins") {
      if (PlayerCoinsCounter* coins = top ? top->getComponent<PlayerCoinsCounter>() : nullptr) {
        coins->addPlayersCoinsAmt(amount);
      } else {
        log::warn("DailyRewardsInterface: no coins counter on the wallet; {} coins not paid", amount);
      }
    }
    if (CalendarHost* screen = host()) screen->playCalendarReward();
  }
  setShown(rewardUINotification, false);
}

// --- Buttons ---

void DailyRewardsInterface::claimPressed() {
  // Calls back into pay and rechecks before it returns, so the UpdateUI below already paints the
  // state after the claim.
  if (DailyRewards* logic = dailyRewards.get()) logic->ClaimPrize();
  readyToClaim = false;
  UpdateUI();
}

void DailyRewardsInterface::claimDoubledPressed() {
  // The one advert manager shows the advert and, once it is watched to the
  // end, counts it and claims the reward doubled (DoubledDailyClaim).
  if (AdvertOffers* offers = findAdvertOffers(engine())) offers->showAdForDblDailyRwrd();
}

void DailyRewardsInterface::closeRewardPressed() {
  setShown(panelReward, false);
  setShown(buttonCloseWindow, true);
  // Without a logic, keepOpen counts as off. With keepOpen set, the window stays up and remains
  // marked as open.
  if (!(dailyRewards && dailyRewards->keepOpen)) {
    setShown(canvas, false);
    if (CalendarHost* screen = host()) screen->setWindowOpen(false);
  }
  if (CalendarHost* screen = host()) screen->playTapButton();
}

void DailyRewardsInterface::closePressed() { setShown(canvas, false); }

void DailyRewardsInterface::closeWindowPressed() {
  if (CalendarHost* screen = host()) {
    screen->setWindowOpen(false);
    screen->playTapButton();
  }
  setShown(canvas, false);
}

void DailyRewardsInterface::advanceDayPressed() {
  // Only the offset moves, not the stored claim time: one press after a claim makes it look 24
  // hours old, which opens the next day. The offset itself is stored with the next claim.
  if (DailyRewards* logic = dailyRewards.get()) logic->debugTime = logic->debugTime + Duration::days(1);
  UpdateUI();
}

void DailyRewardsInterface::advanceHourPressed() {
  if (DailyRewards* logic = dailyRewards.get()) logic->debugTime = logic->debugTime + Duration::hours(1);
  UpdateUI();
}

void DailyRewardsInterface::resetPressed() {
  // Reset clears just the store, so the fields are cleared here. The earliest date ends the wait,
  // and with readyToClaim false the next CheckTimeDifference calls UpdateUI, which reads the
  // emptied store.
  if (DailyRewards* logic = dailyRewards.get()) {
    logic->Reset();
    logic->debugTime = Duration();
    logic->lastRewardTime = DateTime::minValue();
  }
  readyToClaim = false;
}

void DailyRewardsInterface::reloadScenePressed() {
  if (Scene* scene = engine().scenes().activeScene()) engine().scenes().loadSceneAsync(scene->name);
}

// showAdForDblDailyRwrd and claimDoubledPressed are two names for one handler, so a change to it
// reaches both.
void DailyRewardsInterface::reflect(TypeBuilder<DailyRewardsInterface>& t) {
  t.field("canvas", &DailyRewardsInterface::canvas)
      .field("dailyRewardPrefab", &DailyRewardsInterface::dailyRewardPrefab)
      .field("RewardPlaceholderImage", &DailyRewardsInterface::RewardPlaceholderImage)
      .field("isDebug", &DailyRewardsInterface::isDebug)
      .field("panelDebug", &DailyRewardsInterface::panelDebug)
      .field("buttonAdvanceDay", &DailyRewardsInterface::buttonAdvanceDay)
      .field("buttonAdvanceHour", &DailyRewardsInterface::buttonAdvanceHour)
      .field("buttonReset", &DailyRewardsInterface::buttonReset)
      .field("buttonReloadScene", &DailyRewardsInterface::buttonReloadScene)
      .field("panelReward", &DailyRewardsInterface::panelReward)
      .field("textReward", &DailyRewardsInterface::textReward)
      .field("buttonCloseReward", &DailyRewardsInterface::buttonCloseReward)
      .field("imageReward", &DailyRewardsInterface::imageReward)
      .field("buttonClaim", &DailyRewardsInterface::buttonClaim)
      .field("buttonClaimDblAd", &DailyRewardsInterface::buttonClaimDblAd)
      .field("buttonClose", &DailyRewardsInterface::buttonClose)
      .field("buttonCloseWindow", &DailyRewardsInterface::buttonCloseWindow)
      .field("textTimeDue", &DailyRewardsInterface::textTimeDue)
      .field("dailyRewardsGroup", &DailyRewardsInterface::dailyRewardsGroup)
      .field("scrollRect", &DailyRewardsInterface::scrollRect)
      .field("dailyRewards", &DailyRewardsInterface::dailyRewards)
      .field("levelSelectUI", &DailyRewardsInterface::levelSelectUI)
      .field("rewardUINotification", &DailyRewardsInterface::rewardUINotification)
      .field("rewardButtonSpriteHolder", &DailyRewardsInterface::rewardButtonSpriteHolder)
      .field("rewardActiveSprite", &DailyRewardsInterface::rewardActiveSprite)
      .field("rewardInactiveSprite", &DailyRewardsInterface::rewardInactiveSprite)
      .field("timeDifferenceText", &DailyRewardsInterface::timeDifferenceText)
      .field("gridColumns", &DailyRewardsInterface::gridColumns)
      .field("cellStepX", &DailyRewardsInterface::cellStepX)
      .field("cellStepY", &DailyRewardsInterface::cellStepY)
      .field("gemsAlert", &DailyRewardsInterface::gemsAlert)
      .field("wallet", &DailyRewardsInterface::wallet)
      .op("UpdateUI", &DailyRewardsInterface::UpdateUI)
      .op("CheckTimeDifference", &DailyRewardsInterface::CheckTimeDifference)
      .op("activateCanvas", &DailyRewardsInterface::activateCanvas)
      .op("SnapToReward", &DailyRewardsInterface::SnapToReward)
      .op("updateClaimAndUI", &DailyRewardsInterface::updateClaimAndUI)
      .op("showAdForDblDailyRwrd", &DailyRewardsInterface::claimDoubledPressed)
      .op("claimPressed", &DailyRewardsInterface::claimPressed)
      .op("claimDoubledPressed", &DailyRewardsInterface::claimDoubledPressed)
      .op("closeRewardPressed", &DailyRewardsInterface::closeRewardPressed)
      .op("closePressed", &DailyRewardsInterface::closePressed)
      .op("closeWindowPressed", &DailyRewardsInterface::closeWindowPressed)
      .op("advanceDayPressed", &DailyRewardsInterface::advanceDayPressed)
      .op("advanceHourPressed", &DailyRewardsInterface::advanceHourPressed)
      .op("resetPressed", &DailyRewardsInterface::resetPressed)
      .op("reloadScenePressed", &DailyRewardsInterface::reloadScenePressed);
}

TARVOLO_COMPONENT(DailyRewardsInterface);

}  // namespace tarvolo
