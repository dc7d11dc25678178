#pragma once
// The desktop clock: the system's wall clock in the system's time zone.
#include "platform/services/clock/Clock.h"

namespace tarvolo {

class SystemClock : public Clock {
 public:
  int utcOffsetMinutesAt(std::int64_t utcTicks) const override;

 protected:
  std::int64_t currentUtcTicks() const override;
};

}  // namespace tarvolo
