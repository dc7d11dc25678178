// Usage events become one valid JSON line each in a local file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/services/stats/JsonLinesStats.h"
#include "platform/services/stats/ScriptedStats.h"
#include "ServiceBench.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// A file that cannot be opened gives an empty list, so a missing file shows up as a wrong line
// count in the test.
std::vector<std::string> linesOf(const std::string& path) {
  std::ifstream in(path);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(JsonLinesStatsTest, EveryEventIsOneValidJsonLine) {
  testkit::TempDir dir;
  testkit::ServiceBench bench;
  // The stopped clock lets the time written with the first event be compared exactly with now() at
  // the end.
  bench.clock.setRunning(false);
  const std::string path = dir.file("new/folder/stats.jsonl");
  {
    // The block ends this object's life before a second one opens the same path, as a restart of
    // the game would.
    JsonLinesStats stats(path);
    stats.attach(bench.context());
    stats.customEvent("Lv12", {{"GetHeartLvAd_", 1}});
    stats.customEvent("SpendGems_3HeartsInMenu");
    // The line break in the name must be written as an escape; a raw one would split the event and
    // raise the line count above 5.
    stats.customEvent("odd \"name\"\nwith\tbreaks", {{"ratio", 0.25}, {"flag", true}, {"who", "ninja \"x\""}});
    // These bytes are not valid UTF-8, which JSON text requires. The event must still produce a
    // line that parses; what replaces the bytes is left open.
    stats.customEvent("bad \xff utf-8", {{"v\xfe", "\xc3"}});
  }
  JsonLinesStats later(path);  // appends, never truncates
  later.attach(bench.context());
  later.customEvent("PopUpAdView");

  auto lines = linesOf(path);
  ASSERT_EQ(lines.size(), 5u);
  std::vector<nlohmann::json> events;
  for (const auto& line : lines) {
    // With exceptions turned off, a bad line comes back as a discarded value, so the assertion can
    // print it.
    auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    events.push_back(j);
  }
  EXPECT_EQ(events[0]["event"], "Lv12");
  EXPECT_EQ(events[0]["data"]["GetHeartLvAd_"], 1);
  EXPECT_EQ(events[0]["time"], bench.clock.now().toIso8601());
  // An event sent without data still carries an object, so readers need not handle a missing
  // field.
  EXPECT_TRUE(events[1]["data"].is_object());
  EXPECT_EQ(events[2]["event"], "odd \"name\"\nwith\tbreaks");
  EXPECT_EQ(events[2]["data"]["ratio"], 0.25);
  EXPECT_EQ(events[2]["data"]["flag"], true);
  EXPECT_EQ(events[2]["data"]["who"], "ninja \"x\"");
  EXPECT_EQ(events[4]["event"], "PopUpAdView");
}

TEST(JsonLinesStatsTest, UnwritableFileIsLoggedOnceAndHarmless) {
  testkit::TempDir dir;
  testkit::ServiceBench bench;
  JsonLinesStats stats(dir.path());  // a folder, not a file
  stats.attach(bench.context());
  // The capture begins after attach(), so the single message counted comes from the two failing
  // events: the first is reported, the second stays silent.
  log::LogCapture capture;
  stats.customEvent("a");
  stats.customEvent("b");
  EXPECT_EQ(capture.count("stats: cannot write"), 1u);
}

TEST(ScriptedStatsTest, KeepsEventsInOrder) {
  ScriptedStats stats;
  stats.customEvent("Lv3", {{"SkipLvAd_", 1}});
  stats.customEvent("DblChestRwrd");
  stats.customEvent("Lv3", {{"GetHeartLvAd_", 1}});
  ASSERT_EQ(stats.events().size(), 3u);
  EXPECT_EQ(stats.count("Lv3"), 2u);
  // The literal 1 is stored as a 64-bit integer; std::get would throw if the value held another
  // type.
  EXPECT_EQ(std::get<std::int64_t>(stats.events()[2].data.at("GetHeartLvAd_")), 1);
}

}  // namespace
}  // namespace tarvolo
