#pragma once
// Local notifications: reminders the device shows at a set time even when the
// game is not running. Channels group them (shown in the device settings);
// a notification is sent on a registered channel.
#include <string>
#include <vector>

#include "platform/services/Service.h"
#include "platform/services/clock/DateTime.h"

namespace tarvolo {

enum class NotificationImportance { Low = 2, Default = 3, High = 4 };

struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  NotificationImportance importance = NotificationImportance::Default;
};

struct Notification {
  std::string channelId;
  std::string title;
  std::string text;
  DateTime fireTime;
  std::string smallIcon;  // icon names of the application package
  std::string largeIcon;
};

class Notifications : public Service {
 public:
  // Cancels every pending notification of the game.
  virtual void cancelAll() = 0;
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  // Schedules a notification; returns its id, or 0 when refused (no such
  // channel; logged).
  virtual int schedule(const Notification& notification) = 0;
  // The notifications still to fire, in the order they were scheduled.
  virtual std::vector<Notification> pending() const = 0;
  // Notifications whose time had come before this start of the game, for a
  // service that cannot show them while the game is closed (the desktop).
  virtual std::vector<Notification> dueAtStart() const { return {}; }
};

}  // namespace tarvolo
