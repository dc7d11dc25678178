/*
 * Renews the game's two reminders at each start: everything pending is cancelled, the stored
 * switch is read, and unless it says off both channels are registered and both reminders
 * scheduled. The settings page uses the same cancelNotifs and createNotifications, so the two
 * routes give the same reminders. No state is kept here; the switch lives in the preferences and
 * the pending reminders in the service.
 */
#include "frontend/PushNotifications.h"

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {

constexpr int kRemindersOff = 1;  // "Notifications": 0 on, 1 off

// Both channels share the description and importance given here and differ only in id and name.
void registerChannel(Engine& engine, const char* id, const char* name) {
  engine.services().notifications().registerChannel(
      {.id = id, .name = name, .description = "Generic notifications", .importance = NotificationImportance::Default});
}

}  // namespace

void PushNotifications::start() {
  // Comes before the switch is read, so a start with reminders off also clears those left from an
  // earlier visit.
  cancelNotifs();
  const std::int32_t setting = prefs().getInt(keys::Notifications);
  if (setting == kRemindersOff) {
    log::info("PushNotifications: reminders are switched off; none scheduled");
    return;
  }
  // Only 1 counts as off: a stored 2, for example, is logged and then handled like 0.
  if (setting != 0) {
    log::warn("PushNotifications: \"{}\" holds {}, not 0 (on) or 1 (off); the reminders are scheduled as when on",
              keys::Notifications, setting);
  }
  createNotifications();
}

void PushNotifications::cancelNotifs() { engine().services().notifications().cancelAll(); }

// The channels come first because each reminder names its channel by id. Nothing is cancelled
// here, so a caller that wants to replace pending reminders calls cancelNotifs before, as start
// does.
void PushNotifications::createNotifications() {
  createNewDayChannel();
  createThreeDayChannel();
  sendNotificationNewDay();
  sendNotificationThreeDay();
}

void PushNotifications::createNewDayChannel() { registerChannel(engine(), kNewDayChannel, "NewDay Channel"); }

void PushNotifications::createThreeDayChannel() { registerChannel(engine(), kThreeDayChannel, "ThreeDay Channel"); }

void PushNotifications::sendNotificationNewDay() {
  send(kNewDayChannel, "Daily Reward Claim", "Hey Ninja, Get Your Daily Reward!", 1);
}

void PushNotifications::sendNotificationThreeDay() {
  send(kThreeDayChannel, "Tarvolo", "Hey Ninja, Dont forget your missions!", 3);
}

// The fire time counts from this call: scheduled on a Monday at 18:00, the reminders are due on
// Tuesday and on Thursday at about 18:00.
void PushNotifications::send(const char* channel, const char* title, const char* text, int days) {
  Services& services = engine().services();
  services.notifications().schedule({.channelId = channel,
                                     .title = title,
                                     .text = text,
                                     .fireTime = services.clock().now() + Duration::days(days),
                                     .smallIcon = kSmallIcon,
                                     .largeIcon = kLargeIcon});
}

void PushNotifications::reflect(TypeBuilder<PushNotifications>& t) {
  t.op("cancelNotifs", &PushNotifications::cancelNotifs)
      .op("createNotifications", &PushNotifications::createNotifications)
      .op("createNewDayChannel", &PushNotifications::createNewDayChannel)
      .op("createThreeDayChannel", &PushNotifications::createThreeDayChannel)
      .op("sendNotificationNewDay", &PushNotifications::sendNotificationNewDay)
      .op("sendNotificationThreeDay", &PushNotifications::sendNotificationThreeDay);
}

TARVOLO_COMPONENT(PushNotifications);

}  // namespace tarvolo
