#include "app/NamesToCome.h"

namespace tarvolo {

namespace {

constexpr NameToCome kNamesToCome[] = {
    {"GiveNinjaCostume", "checkSkinsEquipped", "EquipNinjaSkin::refreshCharacterSkin, on \"Character\""},
    {"PushNotifications", "cancelNotifs", "SettingsPage::toggleNotifications, on \"PushNotificationManager\""},
    {"PushNotifications", "createNotifications", "SettingsPage::toggleNotifications, on \"PushNotificationManager\""},
};

}  // namespace

std::span<const NameToCome> namesToCome() { return kNamesToCome; }

}  // namespace tarvolo
