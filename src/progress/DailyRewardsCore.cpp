/*
 * Keeps the calendar's running time and a list of listeners for its start. InitializeDate takes
 * the first clock reading, TickTime moves it on frame by frame, and RefreshTime replaces it with a
 * new reading.
 */
#include "progress/DailyRewardsCore.h"

#include <fmt/format.h>

#include <cstdlib>

#include "platform/Engine.h"
#include "platform/Time.h"
#include "platform/services/Services.h"

namespace tarvolo {

int DailyRewardsCore::addInitializeListener(InitializeListener listener) {
  const int id = nextListenerId_++;
  initializeListeners_.emplace_back(id, std::move(listener));
  return id;
}

void DailyRewardsCore::removeInitializeListener(int id) {
  std::erase_if(initializeListeners_, [id](const auto& entry) { return entry.first == id; });
}

void DailyRewardsCore::raiseInitialize(bool error, const std::string& message) {
  const auto listeners = initializeListeners_;  // a listener may unsubscribe
  for (const auto& [id, listener] : listeners) listener(error, message);
}

void DailyRewardsCore::InitializeDate() {
  now = engine().services().clock().now();
  isInitialized = true;
}

void DailyRewardsCore::RefreshTime() { now = engine().services().clock().now(); }

void DailyRewardsCore::TickTime() {
  // Until InitializeDate has run there is no reading to move on.
  if (!isInitialized) return;
  now = now.addSeconds(time().unscaledDeltaTime());
}

// A negative span prints without a sign, and a span of exactly 24 hours prints as 00:00:00 because
// days are dropped.
std::string DailyRewardsCore::GetFormattedTime(Duration span) {
  return fmt::format("{:02d}:{:02d}:{:02d}", std::abs(span.hoursPart()), std::abs(span.minutesPart()),
                     std::abs(span.secondsPart()));
}

}  // namespace tarvolo
