// The engine's services: scripted by default with their test-facing types,
// advanced by engine frames; the desktop set attached to an engine.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "platform/services/ScriptedServices.h"
#include "platform/services/notifications/StoredNotifications.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

TEST(EngineServices, ScriptedByDefaultAndAdvancedByFrames) {
  auto engine = testkit::makeHeadlessEngine();
  Services& services = engine->services();
  ScriptedServices* scripted = services.scripted();
  ASSERT_NE(scripted, nullptr);
  // Both routes lead to the same object, so what a test scripts through one is what the game sees
  // through the other.
  EXPECT_EQ(&scripted->adverts(), &services.adverts());
  EXPECT_EQ(&scripted->clock(), &services.clock());

  std::vector<AdvertResult> results;
  scripted->adverts().queueResult(AdvertResult::Skipped);
  services.adverts().show("rewardedVideo", [&](AdvertResult r) { results.push_back(r); });
  // show() does not call back at once; the queued result arrives during the next engine step.
  EXPECT_TRUE(results.empty());
  engine->step(testkit::kFrame);
  EXPECT_EQ(results, std::vector<AdvertResult>{AdvertResult::Skipped});

  services.screen().setKeepAwake(true);
  EXPECT_TRUE(scripted->screen().keepAwake());
  EXPECT_EQ(scripted->screen().requests(), 1);

  scripted->localisation().setText("Reward!", "Belohnung!");
  EXPECT_EQ(services.localisation().translate("Reward!"), "Belohnung!");
  EXPECT_EQ(services.localisation().translate("Claim Reward!"), "Claim Reward!");
  // Every lookup is recorded, including the one that had no text set and came back as the term
  // itself.
  EXPECT_EQ(scripted->localisation().lookups().size(), 2u);
}

TEST(EngineServices, DesktopSetAttachesToTheEngine) {
  // Declared before the engine, so the folder is removed only after the engine and its services
  // are gone.
  testkit::TempDir dir;
  DesktopServicesConfig desktop;
  desktop.language = "de";
  desktop.statsPath = dir.file("stats/events.jsonl");
  EngineConfig config;
  config.services = makeDesktopServices(desktop);
  Engine engine(std::move(config));
  Services& services = engine.services();
  // A null scripted() is how a caller can tell that the desktop set is in use.
  EXPECT_EQ(services.scripted(), nullptr);

  EXPECT_EQ(services.localisation().translate("Claim Reward!"), "Belohnung abholen!");

  const auto wall = std::chrono::system_clock::now().time_since_epoch();
  // One microsecond is 10 ticks, so one second is 10,000,000 ticks, counted on from the tick value
  // of the Unix epoch. The one-minute margin absorbs the time between the two clock readings.
  const std::int64_t wallTicks = DateTime::kUnixEpochTicks + std::chrono::duration_cast<std::chrono::microseconds>(wall).count() * 10;
  EXPECT_LT(std::llabs(services.clock().now().utcTicks() - wallTicks), Duration::kTicksPerMinute);

  services.notifications().registerChannel({"NewDayNotif", "NewDay Channel", "Generic notifications"});
  EXPECT_GT(services.notifications().schedule({"NewDayNotif", "Daily Reward Claim", "Hey Ninja, Get Your Daily Reward!",
                                               services.clock().now().addDays(1), "icon_0", "icon_1"}),
            0);
  // Scheduling writes straight into the engine's own preferences, with no frame or shutdown
  // needed.
  EXPECT_NE(engine.prefs().getString(StoredNotifications::kPendingKey).find("Daily Reward Claim"), std::string::npos);

  services.stats().customEvent("DblDailyRwrd");
  // The "stats" folder was not created by the test; the first event has to create both folder and
  // file.
  EXPECT_TRUE(std::filesystem::exists(desktop.statsPath));

  EXPECT_FALSE(services.adverts().isReady("rewardedVideo"));  // no overlay yet
  EXPECT_FALSE(services.urls().openUrl("file:///etc/passwd"));
}

}  // namespace
}  // namespace tarvolo
