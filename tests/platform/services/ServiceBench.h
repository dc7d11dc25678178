#pragma once
// What a service is attached to, without a whole engine: an in-memory store,
// an assets folder and a scripted clock.
#include <memory>
#include <string>

#include "platform/Assets.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Service.h"
#include "platform/services/clock/ScriptedClock.h"

namespace tarvolo::testkit {

struct ServiceBench {
  explicit ServiceBench(std::string assetRoot = Assets::defaultRoot()) : assets(std::move(assetRoot)) {}
  std::unique_ptr<PreferenceStore> prefs = makeMemoryPreferenceStore();
  Assets assets;
  ScriptedClock clock;
  ServiceContext context() { return {*prefs, assets, clock}; }
};

}  // namespace tarvolo::testkit
