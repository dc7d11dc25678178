#pragma once
// The device's local clock: the time now in the player's time zone, plus a
// test offset that moves every reading (a developer aid to jump ahead).
#include <string_view>

#include "platform/services/Service.h"
#include "platform/services/clock/DateTime.h"

namespace tarvolo {

class Clock : public Service {
 public:
  // Local time now, test offset included.
  DateTime now() const;
  // The local time zone's UTC offset (minutes) at an instant.
  virtual int utcOffsetMinutesAt(std::int64_t utcTicks) const = 0;

  void setTestOffset(Duration offset) { testOffset_ = offset; }
  void setTestOffsetHours(double hours) { testOffset_ = Duration::hours(hours); }
  Duration testOffset() const { return testOffset_; }

  // An instant shown on this device's clock (the zone's offset at that time).
  DateTime toLocal(const DateTime& t) const;
  // Reads DateTime::toPackedText back into local time. Unspecified-kind
  // values (wall-clock ticks of an unknown zone) are taken as local.
  DateTimeParse parsePackedText(std::string_view text) const;

 protected:
  // The current instant in UTC ticks, without the test offset.
  virtual std::int64_t currentUtcTicks() const = 0;

 private:
  Duration testOffset_;
};

}  // namespace tarvolo
