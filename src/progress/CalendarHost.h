#pragma once
// What the daily reward window asks of the screen it opens on (the level
// select's `LevelSelectUI` implements it): whether a window already covers
// the map, marking the calendar as the open window, and the sounds the
// calendar plays (the screen's tap, and the game's reward sound).
namespace tarvolo {

class CalendarHost {
 public:
  virtual ~CalendarHost() = default;
  virtual bool isWindowOpen() const = 0;
  virtual void setWindowOpen(bool open) = 0;
  virtual void playTapButton() = 0;
  virtual void playCalendarReward() = 0;
};

}  // namespace tarvolo
