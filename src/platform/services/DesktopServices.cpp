/*
 * Assembles the services for a desktop run from one config: each part is created here and
 * ownership moves into Services. All eight parts are set, so the constructor there adds no
 * scripted fallback; a ScriptedClock appears just when frameClockStart asks for one.
 */
#include <filesystem>

#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Services.h"
#include "platform/services/adverts/HouseAdverts.h"
#include "platform/services/clock/ScriptedClock.h"
#include "platform/services/clock/SystemClock.h"
#include "platform/services/localisation/CsvLocalisation.h"
#include "platform/services/notifications/StoredNotifications.h"
#include "platform/services/share/ConfirmedShare.h"
#include "platform/services/share/SdlClipboard.h"
#include "platform/services/stats/JsonLinesStats.h"
#include "platform/services/urls/SdlUrlOpener.h"

namespace tarvolo {

std::unique_ptr<Services> makeDesktopServices(const DesktopServicesConfig& config) {
  std::string statsPath = config.statsPath;
  // An empty path becomes stats.jsonl beside the default preference file: a default of
  // "save/prefs" would give "save/stats.jsonl".
  if (statsPath.empty()) statsPath = (std::filesystem::path(defaultPreferencePath()).parent_path() / "stats.jsonl").string();

  ServiceSet set;
  if (config.frameClockStart) {
    auto clock = std::make_unique<ScriptedClock>();
    clock->set(*config.frameClockStart);
    set.clock = std::move(clock);
  } else {
    set.clock = std::make_unique<SystemClock>();
  }
  // Set after the choice above, so the offset applies to either clock.
  set.clock->setTestOffsetHours(config.clockTestOffsetHours);
  set.localisation = std::make_unique<CsvLocalisation>(config.language);
  set.adverts = std::make_unique<HouseAdverts>(config.houseAdvertSeconds);
  set.notifications = std::make_unique<StoredNotifications>();
  set.share = std::make_unique<ConfirmedShare>(copyToSdlClipboard);
  set.urls = std::make_unique<SdlUrlOpener>();
  set.stats = std::make_unique<JsonLinesStats>(statsPath);
  set.screen = std::make_unique<SdlScreenAwake>();
  return std::make_unique<Services>(std::move(set));
}

}  // namespace tarvolo
