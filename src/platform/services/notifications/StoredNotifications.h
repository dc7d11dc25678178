#pragma once
// The desktop notifications: channels and the schedule are kept in the
// preference store (JSON texts under keys starting "sys.notifications."), so
// they survive restarts like a phone's do. A desktop cannot show anything
// while the game is closed, so at start every notification whose time has
// come is reported (logged and listed by dueAtStart()) and taken off the
// schedule.
//
// A stored text that does not read is kept under "<key>.corrupt" (nothing is
// lost) and the service starts from an empty list.
#include "platform/services/notifications/Notifications.h"

namespace tarvolo {

class StoredNotifications : public Notifications {
 public:
  static constexpr const char* kChannelsKey = "sys.notifications.channels";
  static constexpr const char* kPendingKey = "sys.notifications.pending";
  static constexpr const char* kNextIdKey = "sys.notifications.nextId";

  void attach(const ServiceContext& context) override;
  void cancelAll() override;
  void registerChannel(const NotificationChannel& channel) override;
  int schedule(const Notification& notification) override;
  std::vector<Notification> pending() const override;

  std::vector<Notification> dueAtStart() const override { return dueAtStart_; }
  std::vector<NotificationChannel> channels() const;

 private:
  struct Entry { int id; Notification notification; };
  bool attached() const;
  void loadChannels();
  void loadPending();
  void savePending() const;
  void saveChannels() const;
  void keepCorrupt(const std::string& key, const std::string& text) const;

  PreferenceStore* prefs_ = nullptr;
  const Clock* clock_ = nullptr;
  std::vector<NotificationChannel> channels_;
  std::vector<Entry> pending_;
  std::vector<Notification> dueAtStart_;
};

}  // namespace tarvolo
