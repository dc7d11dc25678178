/*
 * Holds one implementation of each service and passes the engine's calls on to them in a fixed
 * order. The constructor fills gaps with scripted parts, so the accessors and forEach can
 * dereference without a null test. attach() must come before clockWasSetBack() can compare
 * anything, as it supplies the store.
 */
#include "platform/services/Services.h"

#include "platform/Log.h"
#include "platform/services/adverts/ScriptedAdverts.h"
#include "platform/services/clock/ClockTamperCheck.h"
#include "platform/services/clock/ScriptedClock.h"
#include "platform/services/localisation/ScriptedLocalisation.h"
#include "platform/services/notifications/ScriptedNotifications.h"
#include "platform/services/share/ScriptedShare.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/services/urls/ScriptedUrlOpener.h"

namespace tarvolo {

namespace {

template <typename Interface, typename Scripted>
void fill(std::unique_ptr<Interface>& part) {
  if (!part) part = std::make_unique<Scripted>();
}

}  // namespace

Services::Services(ServiceSet parts) : parts_(std::move(parts)) {
  fill<Clock, ScriptedClock>(parts_.clock);
  fill<Localisation, ScriptedLocalisation>(parts_.localisation);
  fill<Adverts, ScriptedAdverts>(parts_.adverts);
  fill<Notifications, ScriptedNotifications>(parts_.notifications);
  fill<SocialShare, ScriptedShare>(parts_.share);
  fill<UrlOpener, ScriptedUrlOpener>(parts_.urls);
  fill<UsageStats, ScriptedStats>(parts_.stats);
  fill<ScreenAwake, ScriptedScreenAwake>(parts_.screen);
}

Services::~Services() = default;

template <typename F>
void Services::forEach(F f) {
  // The clock first: the others read it when they attach.
  Service* all[] = {parts_.clock.get(), parts_.localisation.get(), parts_.adverts.get(), parts_.notifications.get(),
                    parts_.share.get(), parts_.urls.get(),         parts_.stats.get(),   parts_.screen.get()};
  // frame() shares this order, so the clock's frame runs before the others'.
  for (Service* s : all) f(*s);
}

void Services::attach(PreferenceStore& prefs, const Assets& assets) {
  prefs_ = &prefs;
  // The context lives just for this call: a service may keep the references inside it, but not the
  // address of the context itself.
  ServiceContext context{prefs, assets, *parts_.clock};
  forEach([&](Service& s) { s.attach(context); });
}

void Services::frame(double realDeltaSeconds) {
  forEach([&](Service& s) { s.frame(realDeltaSeconds); });
}

// A false before attach() means unchecked, not that the clock is right.
bool Services::clockWasSetBack() {
  if (!prefs_) {
    log::warn("clock check: services not attached to a store; taken as not tampered");
    return false;
  }
  return ClockTamperCheck(*parts_.clock, *prefs_).check();
}

}  // namespace tarvolo
