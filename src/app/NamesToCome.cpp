#include "app/NamesToCome.h"

namespace tarvolo {

namespace {

constexpr NameToCome kNamesToCome[] = {
    {"MasterCoinHolder", "", "UIManager::coinTally, on \"CoinsHolder\" (implements CoinTally)"},
    {"PushNotifications", "cancelNotifs", "SettingsPage::toggleNotifications, on \"PushNotificationManager\""},
    {"PushNotifications", "createNotifications", "SettingsPage::toggleNotifications, on \"PushNotificationManager\""},
};

}  // namespace

std::span<const NameToCome> namesToCome() { return kNamesToCome; }

}  // namespace tarvolo
