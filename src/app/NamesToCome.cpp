#include "app/NamesToCome.h"

namespace tarvolo {

namespace {

constexpr NameToCome kNamesToCome[] = {
    {"PushNotifications", "cancelNotifs", "SettingsPage::toggleNotifications, on \"PushNotificationManager\""},
    {"PushNotifications", "createNotifications", "SettingsPage::toggleNotifications, on \"PushNotificationManager\""},
};

}  // namespace

std::span<const NameToCome> namesToCome() { return kNamesToCome; }

}  // namespace tarvolo
