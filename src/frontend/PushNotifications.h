#pragma once
// The reminders the device shows while the game is closed: one day after the
// player was last here ("Daily Reward Claim") and three days after ("Tarvolo"),
// each on its own channel. The component sits on "PushNotificationManager" in
// the level select; when it starts it cancels every pending reminder of the
// game and schedules both afresh, so each visit moves them on and there are
// never more than two. The settings page cancels them when the player turns
// reminders off and schedules them again when they are turned on.
//
// A player who turned reminders off ("Notifications" 1) is not reminded: the
// start then only cancels. The fire times are measured on the device's local
// clock from the moment of scheduling; the service is not asked whether it
// accepted them.
#include "platform/Component.h"

namespace tarvolo {

class PushNotifications : public Component {
 public:
  static constexpr const char* kNewDayChannel = "NewDayNotif";
  static constexpr const char* kThreeDayChannel = "ThreeDayNotif";
  static constexpr const char* kSmallIcon = "icon_0";
  static constexpr const char* kLargeIcon = "icon_1";

  void start() override;

  // Cancels every pending notification of the game.
  void cancelNotifs();
  // Registers both channels, then sends the one-day and the three-day reminder.
  void createNotifications();
  void createNewDayChannel();
  void createThreeDayChannel();
  void sendNotificationNewDay();
  void sendNotificationThreeDay();

  static void reflect(TypeBuilder<PushNotifications>& t);

 private:
  void send(const char* channel, const char* title, const char* text, int days);
};

}  // namespace tarvolo
