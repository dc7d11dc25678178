#pragma once
// The clock of the daily reward calendar: the calendar's idea of the current
// local time. It starts at the device's local time, moves on by the real
// (unscaled) frame time while the calendar's window runs, and is set to the
// device's time again whenever the game returns from the background.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/services/clock/DateTime.h"

namespace tarvolo {

class DailyRewardsCore : public Component {
 public:
  // Keep the logic across scene loads, one live instance per type.
  bool isSingleton = true;
  std::string errorMessage;
  bool isErrorConnect = false;
  DateTime now;
  int maxRetries = 3;  // kept for the scene; nothing retries
  bool isInitialized = false;

  // Raised once the logic has started: (error, error text).
  using InitializeListener = std::function<void(bool, const std::string&)>;
  int addInitializeListener(InitializeListener listener);
  void removeInitializeListener(int id);

  void InitializeDate();
  void RefreshTime();
  // Moves `now` on by this frame's real time.
  void TickTime();
  // "05:03:07": hours, minutes and seconds of the span (the day part is not shown).
  static std::string GetFormattedTime(Duration span);

 protected:
  void raiseInitialize(bool error, const std::string& message);

 private:
  std::vector<std::pair<int, InitializeListener>> initializeListeners_;
  int nextListenerId_ = 1;
};

}  // namespace tarvolo
