#pragma once
// A clock for tests: starts at a fixed local time in a zone with a fixed UTC
// offset and, like a wall clock, moves on by the real time of every engine
// frame (unless stopped). Tests set it, move it and turn it back at will.
#include "platform/services/clock/Clock.h"

namespace tarvolo {

class ScriptedClock : public Clock {
 public:
  // 2026-03-02T09:00:00+01:00 in a zone one hour ahead of UTC.
  ScriptedClock();

  // Jumps to `t` (local time; the zone takes t's offset).
  void set(const DateTime& t);
  void advance(Duration d);
  void setUtcOffsetMinutes(int minutes) { offsetMinutes_ = minutes; }
  // Whether engine frames move the clock on (default yes).
  void setRunning(bool running) { running_ = running; }
  bool running() const { return running_; }

  int utcOffsetMinutesAt(std::int64_t) const override { return offsetMinutes_; }
  void frame(double realDeltaSeconds) override;

 protected:
  std::int64_t currentUtcTicks() const override;

 private:
  std::int64_t baseUtcTicks_ = 0;
  double runSeconds_ = 0;  // frame time added since the last set/advance
  int offsetMinutes_ = 60;
  bool running_ = true;
};

}  // namespace tarvolo
