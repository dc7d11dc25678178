/*
 * Compares the clock's reading with the latest one stored as text in the preferences, and stores
 * the new one only when it is later or when no readable record exists.
 */
#include "platform/services/clock/ClockTamperCheck.h"

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace tarvolo {

bool ClockTamperCheck::check() {
  const DateTime now = clock_.now();
  const std::string stored = prefs_.getString(kLastSeenKey);
  if (!stored.empty()) {
    DateTimeParse lastSeen = DateTime::parseIso8601(stored);
    if (!lastSeen) {
      log::warn("clock check: stored last reading is unreadable ({}); starting afresh", lastSeen.error);
    } else if (now < *lastSeen.value - grace_) {
      log::warn("clock check: the device clock reads {}, earlier than {} seen before; it was set back", now.toIso8601(),
                lastSeen.value->toIso8601());
      // Returning before the write keeps the later record: with 12:00 stored and five minutes of
      // grace, 11:54 is tampering and 11:56 is not.
      return true;
    } else if (now <= *lastSeen.value) {
      return false;  // within the grace: keep the later record
    }
  }
  prefs_.setString(kLastSeenKey, now.toIso8601());
  return false;
}

}  // namespace tarvolo
