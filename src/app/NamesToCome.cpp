#include "app/NamesToCome.h"

namespace tarvolo {

namespace {

constexpr NameToCome kNamesToCome[] = {
    {"PipeBubble", "", "Skull::touchBubble, on a bubble"},
    {"PipeBubble", "bubbleBreakParticles", "Skull::touchBubble: the bubble's break particles"},
    {"PushNotifications", "cancelNotifs", "SettingsPage::toggleNotifications, on \"PushNotificationManager\""},
    {"PushNotifications", "createNotifications", "SettingsPage::toggleNotifications, on \"PushNotificationManager\""},
};

}  // namespace

std::span<const NameToCome> namesToCome() { return kNamesToCome; }

}  // namespace tarvolo
