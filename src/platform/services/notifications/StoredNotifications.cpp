/*
 * Mirrors channels and scheduled notifications between memory and the preference store. attach()
 * has to run first: it loads both lists and moves the entries already due out of the schedule, and
 * the public methods that change anything refuse to work without it. After that each change is
 * made in memory and the whole list is written back. The due check runs only in attach(), so an
 * entry whose time comes during play stays pending until the next start.
 */
#include "platform/services/notifications/StoredNotifications.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/clock/Clock.h"

namespace tarvolo {

namespace {

using nlohmann::json;

// Leaves `out` untouched when the field is missing or not a string, so callers may ignore the
// result for optional fields and keep the default.
bool readString(const json& j, const char* key, std::string& out) {
  auto it = j.find(key);
  if (it == j.end() || !it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

// The replace handler swaps invalid UTF-8 for replacement characters; the library's default
// handler would throw on it.
std::string dump(const json& j) { return j.dump(-1, ' ', false, json::error_handler_t::replace); }

}  // namespace

void StoredNotifications::attach(const ServiceContext& context) {
  prefs_ = &context.prefs;
  clock_ = &context.clock;
  loadChannels();
  loadPending();

  const DateTime now = clock_->now();
  // A fire time equal to now counts as due. The stable partition keeps the scheduling order on
  // both sides: at 12:00, entries for 13:00, 11:00 and 12:00 leave 13:00 pending and report 11:00,
  // then 12:00.
  auto due = std::stable_partition(pending_.begin(), pending_.end(), [&](const Entry& e) { return e.notification.fireTime > now; });
  for (auto it = due; it != pending_.end(); ++it) {
    const Notification& n = it->notification;
    log::info("notification due since {} on '{}': {} - {}", n.fireTime.toIso8601(), n.channelId, n.title, n.text);
    dueAtStart_.push_back(n);
  }
  // Removing the due entries from the store as well keeps them from being reported again at the
  // next start.
  if (due != pending_.end()) {
    pending_.erase(due, pending_.end());
    savePending();
  }
}

bool StoredNotifications::attached() const {
  if (!prefs_) log::warn("notifications: used before the engine attached the service");
  return prefs_ != nullptr;
}

void StoredNotifications::keepCorrupt(const std::string& key, const std::string& text) const {
  const std::string aside = key + ".corrupt";
  // Text kept from an earlier failure stays; the new text is added on a line below it.
  std::string kept = prefs_->getString(aside);
  prefs_->setString(aside, kept.empty() ? text : kept + "\n" + text);
  log::error("notifications: '{}' held unreadable data; kept under '{}'", key, aside);
}

void StoredNotifications::loadChannels() {
  channels_.clear();
  const std::string text = prefs_->getString(kChannelsKey);
  if (text.empty()) return;
  // With exceptions turned off, malformed text gives a discarded value, which is not an array.
  // Broken JSON and valid JSON of another shape therefore take the same path.
  json j = json::parse(text, nullptr, false);
  if (!j.is_array()) {
    PreferenceBatch batch(*prefs_);  // the copy kept aside replaces the original in one go
    keepCorrupt(kChannelsKey, text);
    prefs_->deleteKey(kChannelsKey);
    batch.commit();
    return;
  }
  for (const auto& c : j) {
    NotificationChannel ch;
    // Only the id is required, since schedule() finds channels by it; the other fields fall back
    // to their defaults.
    if (!c.is_object() || !readString(c, "id", ch.id) || ch.id.empty()) continue;
    readString(c, "name", ch.name);
    readString(c, "description", ch.description);
    auto imp = c.find("importance");
    if (imp != c.end() && imp->is_number_integer()) ch.importance = static_cast<NotificationImportance>(imp->get<int>());
    channels_.push_back(std::move(ch));
  }
}

void StoredNotifications::loadPending() {
  pending_.clear();
  const std::string text = prefs_->getString(kPendingKey);
  if (text.empty()) return;
  json j = json::parse(text, nullptr, false);
  if (!j.is_array()) {
    PreferenceBatch batch(*prefs_);
    keepCorrupt(kPendingKey, text);
    prefs_->deleteKey(kPendingKey);
    batch.commit();
    return;
  }
  // Entries are judged one by one, so a single bad one does not cost the player the rest of the
  // schedule.
  json unreadable = json::array();
  for (const auto& item : j) {
    Entry e{0, {}};
    std::string fire;
    auto id = item.is_object() ? item.find("id") : item.end();
    // The checks run left to right and stop at the first failure, so `id` is dereferenced only
    // once it is known to point at a value.
    bool ok = item.is_object() && id != item.end() && id->is_number_integer() &&
              readString(item, "channel", e.notification.channelId) && readString(item, "fireTime", fire);
    DateTimeParse when;
    if (ok) when = DateTime::parseIso8601(fire);
    if (!ok || !when) {
      unreadable.push_back(item);
      continue;
    }
    e.id = id->get<int>();
    e.notification.fireTime = *when.value;
    readString(item, "title", e.notification.title);
    readString(item, "text", e.notification.text);
    readString(item, "smallIcon", e.notification.smallIcon);
    readString(item, "largeIcon", e.notification.largeIcon);
    pending_.push_back(std::move(e));
  }
  // The bad entries are set aside and the list is rewritten without them. If it were not, the same
  // entries would be set aside again at each start.
  if (!unreadable.empty()) {
    PreferenceBatch batch(*prefs_);
    keepCorrupt(kPendingKey, dump(unreadable));
    savePending();
    batch.commit();
  }
}

void StoredNotifications::savePending() const {
  json j = json::array();
  for (const auto& e : pending_) {
    const Notification& n = e.notification;
    j.push_back({{"id", e.id}, {"channel", n.channelId}, {"title", n.title}, {"text", n.text},
                 {"fireTime", n.fireTime.toIso8601()}, {"smallIcon", n.smallIcon}, {"largeIcon", n.largeIcon}});
  }
  prefs_->setString(kPendingKey, dump(j));
}

void StoredNotifications::saveChannels() const {
  json j = json::array();
  for (const auto& c : channels_) {
    j.push_back({{"id", c.id}, {"name", c.name}, {"description", c.description},
                 {"importance", static_cast<int>(c.importance)}});
  }
  prefs_->setString(kChannelsKey, dump(j));
}

// The id counter is left alone, so ids given out before a cancellation are not handed out again.
void StoredNotifications::cancelAll() {
  if (!attached()) return;
  pending_.clear();
  savePending();
}

void StoredNotifications::registerChannel(const NotificationChannel& channel) {
  if (!attached()) return;
  if (channel.id.empty()) {
    log::warn("notifications: a channel needs an id; '{}' not registered", channel.name);
    return;
  }
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != channels_.end()) {
    *it = channel;  // registering again updates name and description
  } else {
    channels_.push_back(channel);
  }
  saveChannels();
}

int StoredNotifications::schedule(const Notification& notification) {
  if (!attached()) return 0;
  auto known = std::any_of(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == notification.channelId; });
  if (!known) {
    log::warn("notifications: no channel '{}'; '{}' not scheduled", notification.channelId, notification.title);
    return 0;
  }
  // The lower bound of 1 guards against a stored zero or negative counter, because 0 is the answer
  // for a refusal.
  int id = std::max(1, prefs_->getInt(kNextIdKey, 1));
  // With a stored counter of 3 and pending ids 2 and 7, the new id is 8 and the counter becomes 9.
  for (const auto& e : pending_) id = std::max(id, e.id + 1);  // never reuse a stored id
  PreferenceBatch batch(*prefs_);  // the id counter and the list that uses it land together
  prefs_->setInt(kNextIdKey, id + 1);
  pending_.push_back({id, notification});
  savePending();
  batch.commit();
  log::info("notification {} on '{}' scheduled for {}: {}", id, notification.channelId, notification.fireTime.toIso8601(),
            notification.title);
  return id;
}

std::vector<Notification> StoredNotifications::pending() const {
  std::vector<Notification> out;
  for (const auto& e : pending_) out.push_back(e.notification);
  return out;
}

std::vector<NotificationChannel> StoredNotifications::channels() const { return channels_; }

}  // namespace tarvolo
