/*
 * Gives tests the scripted types behind the ordinary Services interface. Both views share one
 * object per service: the base owns it and uses it through the interface, while this class points
 * at it with its full type, so what a test scripts here is what the game gets.
 */
#pragma once
// The scripted services with their test-facing types:
//   auto& s = *engine.services().scripted();
//   s.adverts().queueResult(AdvertResult::Skipped);
//   s.clock().advance(Duration::hours(2));
#include "platform/services/Services.h"
#include "platform/services/adverts/ScriptedAdverts.h"
#include "platform/services/clock/ScriptedClock.h"
#include "platform/services/localisation/ScriptedLocalisation.h"
#include "platform/services/notifications/ScriptedNotifications.h"
#include "platform/services/share/ScriptedShare.h"
#include "platform/services/stats/ScriptedStats.h"
#include "platform/services/urls/ScriptedUrlOpener.h"

namespace tarvolo {

// The accessors below hide the base ones instead of overriding them, so a call through Services&
// returns the interface type; scripted() leads from there to here.
class ScriptedServices : public Services {
 public:
  ScriptedServices() : ScriptedServices(Parts{}) {}

  ScriptedServices* scripted() override { return this; }

  // Same names as the interfaces, scripted types.
  ScriptedClock& clock() { return *clock_; }
  ScriptedLocalisation& localisation() { return *localisation_; }
  ScriptedAdverts& adverts() { return *adverts_; }
  ScriptedNotifications& notifications() { return *notifications_; }
  ScriptedShare& share() { return *share_; }
  ScriptedUrlOpener& urls() { return *urls_; }
  ScriptedStats& stats() { return *stats_; }
  ScriptedScreenAwake& screen() { return *screen_; }

 private:
  // Handed from the public constructor to the private one; null until build() fills it.
  struct Parts {
    ScriptedClock* clock = nullptr;
    ScriptedLocalisation* localisation = nullptr;
    ScriptedAdverts* adverts = nullptr;
    ScriptedNotifications* notifications = nullptr;
    ScriptedShare* share = nullptr;
    ScriptedUrlOpener* urls = nullptr;
    ScriptedStats* stats = nullptr;
    ScriptedScreenAwake* screen = nullptr;
  };
  explicit ScriptedServices(Parts p);
  static ServiceSet build(Parts& p);

  // Not owned: the base's parts_ holds the objects, and they last as long as it does.
  ScriptedClock* clock_;
  ScriptedLocalisation* localisation_;
  ScriptedAdverts* adverts_;
  ScriptedNotifications* notifications_;
  ScriptedShare* share_;
  ScriptedUrlOpener* urls_;
  ScriptedStats* stats_;
  ScriptedScreenAwake* screen_;
};

}  // namespace tarvolo
