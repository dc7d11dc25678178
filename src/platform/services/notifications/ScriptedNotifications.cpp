/*
 * Keeps two lists of notifications: one that cancelling empties and one that only grows, so
 * cancelled ones stay visible. A channel has to be registered before anything can be scheduled on
 * it.
 */
#include "platform/services/notifications/ScriptedNotifications.h"

#include <algorithm>

#include "platform/Log.h"

namespace tarvolo {

void ScriptedNotifications::cancelAll() {
  pending_.clear();
  ++cancelCount_;
}

void ScriptedNotifications::registerChannel(const NotificationChannel& channel) {
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != channels_.end()) {
    *it = channel;
  } else {
    channels_.push_back(channel);
  }
}

int ScriptedNotifications::schedule(const Notification& notification) {
  auto known = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == notification.channelId; });
  if (!known) {
    log::warn("notifications: no channel '{}'; '{}' not scheduled", notification.channelId, notification.title);
    return 0;
  }
  pending_.push_back(notification);
  scheduled_.push_back(notification);
  // The id is the position in scheduled_, counted from 1. That list never shrinks, so ids stay
  // unique after cancelAll().
  return static_cast<int>(scheduled_.size());
}

}  // namespace tarvolo
