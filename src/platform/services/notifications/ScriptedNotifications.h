#pragma once
// Notifications for tests: keeps channels and the schedule in memory and
// counts cancellations. Like the device, it refuses a notification on a
// channel that was never registered.
#include "platform/services/notifications/Notifications.h"

namespace tarvolo {

class ScriptedNotifications : public Notifications {
 public:
  void cancelAll() override;
  void registerChannel(const NotificationChannel& channel) override;
  int schedule(const Notification& notification) override;
  std::vector<Notification> pending() const override { return pending_; }

  const std::vector<NotificationChannel>& channels() const { return channels_; }
  int cancelCount() const { return cancelCount_; }
  // Every notification ever scheduled, including cancelled ones.
  const std::vector<Notification>& scheduled() const { return scheduled_; }

 private:
  std::vector<NotificationChannel> channels_;
  std::vector<Notification> pending_, scheduled_;
  int cancelCount_ = 0;
};

}  // namespace tarvolo
