#pragma once
// Detects a device clock that was turned back. Every check records the
// latest reading seen (in the preference store); a later check whose reading
// is earlier than that, by more than a small grace for the clock's own
// corrections, means the clock was set back. The record never moves
// backwards, so turning the clock back keeps reading as tampered until real
// time has caught up with the latest reading seen.
//
// Readings are compared as instants, so travelling across time zones and
// daylight-saving changes are not tampering.
#include "platform/services/clock/Clock.h"

namespace tarvolo {

class PreferenceStore;

class ClockTamperCheck {
 public:
  // ISO 8601 text of the latest reading seen.
  static constexpr const char* kLastSeenKey = "sys.clock.lastSeen";
  static Duration defaultGrace() { return Duration::minutes(5); }

  ClockTamperCheck(const Clock& clock, PreferenceStore& prefs, Duration grace = defaultGrace())
      : clock_(clock), prefs_(prefs), grace_(grace) {}

  // True when now is earlier than the latest reading seen (beyond the grace).
  // Records now when it is the latest reading.
  bool check();

 private:
  const Clock& clock_;
  PreferenceStore& prefs_;
  Duration grace_;
};

}  // namespace tarvolo
