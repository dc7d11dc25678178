#pragma once
// What the daily reward window asks of the screen it opens on (the level
// select's `LevelSelectUI` implements it): whether a window already covers
// the map, marking the calendar as the open window, and the screen's tap sound.
namespace tarvolo {

class CalendarHost {
 public:
  virtual ~CalendarHost() = default;
  virtual bool isWindowOpen() const = 0;
  virtual void setWindowOpen(bool open) = 0;
  virtual void playTapButton() = 0;
};

}  // namespace tarvolo
