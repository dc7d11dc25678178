#pragma once
// The platform services the game asks for, held by the engine
// (engine.services()): localisation, rewarded adverts, local notifications,
// social sharing, the URL opener, usage statistics, the device clock with its
// tamper check, and keep-screen-awake. Each is an interface with a desktop
// implementation (makeDesktopServices) and a scripted one for tests
// (makeScriptedServices, the engine's default).
//
// The engine attaches the services to its preference store and assets when
// it is built and advances them once per frame, right after input; results
// of adverts, logins and shares reach their callbacks there.
#include <memory>
#include <optional>

#include "platform/services/Service.h"
#include "platform/services/adverts/Adverts.h"
#include "platform/services/clock/Clock.h"
#include "platform/services/localisation/Localisation.h"
#include "platform/services/notifications/Notifications.h"
#include "platform/services/screen/ScreenAwake.h"
#include "platform/services/share/SocialShare.h"
#include "platform/services/stats/UsageStats.h"
#include "platform/services/urls/UrlOpener.h"

namespace tarvolo {

class Assets;
class PreferenceStore;
class ScriptedServices;

// One implementation of each service; a part left null is filled with its
// scripted form.
struct ServiceSet {
  std::unique_ptr<Clock> clock;
  std::unique_ptr<Localisation> localisation;
  std::unique_ptr<Adverts> adverts;
  std::unique_ptr<Notifications> notifications;
  std::unique_ptr<SocialShare> share;
  std::unique_ptr<UrlOpener> urls;
  std::unique_ptr<UsageStats> stats;
  std::unique_ptr<ScreenAwake> screen;
};

class Services {
 public:
  explicit Services(ServiceSet parts);
  virtual ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  Localisation& localisation() { return *parts_.localisation; }
  Adverts& adverts() { return *parts_.adverts; }
  Notifications& notifications() { return *parts_.notifications; }
  SocialShare& share() { return *parts_.share; }
  UrlOpener& urls() { return *parts_.urls; }
  UsageStats& stats() { return *parts_.stats; }
  Clock& clock() { return *parts_.clock; }
  ScreenAwake& screen() { return *parts_.screen; }

  // The clock-tamper check against the engine's store: true when the device
  // clock reads earlier than the latest reading seen (ClockTamperCheck).
  bool clockWasSetBack();

  // The scripted forms, when these are the scripted services; else null.
  virtual ScriptedServices* scripted() { return nullptr; }

  // --- for the engine ---
  void attach(PreferenceStore& prefs, const Assets& assets);
  void frame(double realDeltaSeconds);

 private:
  template <typename F>
  void forEach(F f);
  ServiceSet parts_;
  PreferenceStore* prefs_ = nullptr;
};

// The scripted services used by tests and headless runs.
std::unique_ptr<Services> makeScriptedServices();

struct DesktopServicesConfig {
  // Empty: the stored setting, then the user's locale, then English.
  std::string language;
  // Where usage events are appended; empty: stats.jsonl in the folder of the
  // default preference store.
  std::string statsPath;
  // Length of the house advert's countdown.
  double houseAdvertSeconds = 5.0;
  // Moves every clock reading (a developer aid); 0 in normal play.
  double clockTestOffsetHours = 0.0;
  // Set: the clock starts at this reading and moves on by the real time of
  // the engine's frames instead of following the system clock, so a
  // recorded run reads the same times when it is replayed.
  std::optional<DateTime> frameClockStart;
};

std::unique_ptr<Services> makeDesktopServices(const DesktopServicesConfig& config = {});

}  // namespace tarvolo
