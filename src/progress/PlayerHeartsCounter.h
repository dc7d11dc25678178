#pragma once
// The player's hearts (lives) on the top bar: the heart images, the refill of
// one heart per 30 minutes up to 3, and the countdown to the next heart.
//
// "PlayerLives" holds the hearts; "SavedHeartTime" the packed local time at
// which the running refill period began ("" when none has). A routine checks
// once per second of game time; the elapsed time is wall-clock time from the
// stored start, so pauses and restarts lose nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/services/clock/DateTime.h"

namespace tarvolo {

class Button;
class Image;
class Text;

class PlayerHeartsCounter : public Component {
 public:
  static constexpr float kFadedHeartAlpha = 50.0f / 255.0f;
  static constexpr float kIdleBadgeAlpha = 100.0f / 255.0f;

  bool isDuringLevel = false;        // true on the level play's top bar
  std::vector<Ref<Image>> hearts;    // one image per heart slot
  std::int32_t playersHearts = 2;    // last value read from the store
  std::int32_t maxPlayerHearts = 3;  // heart slots drawn
  float debugMins = 0;               // minutes added to the measured time by a developer control
  // Runtime readings, not scene data: the last start parsed from the store
  // and the clock reading of the last measurement.
  std::optional<DateTime> lastSavedTime;
  std::optional<DateTime> now;
  Ref<Text> countDown;               // countdown on the level select's bar
  Ref<Text> countDownNoLivesMenu;    // countdown in the level's no-hearts page
  Ref<Button> getMoreLivesButton;
  Ref<GameObject> plusMoreLivesOption;  // the "+" badge: an Image and an Animator
  Ref<GameObject> ShopUI;

  void start() override;
  void onEnable() override;

  // Reads "PlayerLives" (a stored value outside 0 to 3 is repaired, logged).
  int getHeartsRemaining();
  // Hearts become min(current + heartsToAdd, 3), never below 0.
  void addPlayersHearts(int heartsToAdd);
  // Loses one heart. From a full set it starts a new refill period first.
  // With no heart left it stays at 0 (logged).
  void subPlayersHearts();
  // Every slot opaque white, then the missing hearts faint, first slots first.
  void updateHeartsUI();
  // The refill routine: one check per second of game time, for ever.
  Routine timeCheck();
  // Minutes since the running period began; 30 when none is stored (or the
  // stored text does not parse, logged), so the next check starts one. A
  // start stored more than a period in the future restarts the period now
  // (logged).
  double checkTimeDifference();
  // The countdown "MM:SS", or "no saved time yet".
  std::string getTimeDifference();
  // The running period begins now.
  void setNewSavedTime();

  // Developer controls.
  void DEBUGaddPlayersHearts();
  void DEBUGsubPlayersHearts();
  void increaseTenMins();

  // One pass of the refill routine (what timeCheck does each second).
  void refillCheck();

  static void reflect(TypeBuilder<PlayerHeartsCounter>& t);

 private:
  void storeHearts(std::int64_t value);
  // The stored period start; nothing when none is stored or it does not
  // parse. A start more than a period ahead of `now` is replaced by `now`.
  std::optional<DateTime> readSavedTime(const DateTime& now);
  void storeSavedTime(const DateTime& t);
  void showRefillState();
  void startRefill();
  RoutineHandle refill_;
  bool started_ = false;
  bool warnedShortList_ = false;
};

}  // namespace tarvolo
