// Replays: a run recorded with --record and played again with --replay gives
// the same summary, the same store and the same final positions, whatever
// its frame times were; a broken replay file is refused with the reason.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "testkit/RunSummaryLine.h"
#include "testkit/Testkit.h"

namespace tarvolo::replay_test {

using testkit::lastRunSummaryLine;
using testkit::ProgramRun;

// A window on SDL's offscreen driver drawn in software (no GPU driver loads).
constexpr const char* kSoftwareWindow =
    "SDL_VIDEODRIVER=offscreen SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy ";

ProgramRun run(const std::string& args) { return testkit::runProgram(std::string(TARVOLO_BINARY) + " " + args); }

// Every row of a store file, as text, in key order.
std::string storeRows(const std::string& path) {
  sqlite3* db = nullptr;
  std::string rows;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* q = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs ORDER BY key", -1, &q, nullptr) == SQLITE_OK) {
      while (sqlite3_step(q) == SQLITE_ROW)
        rows += std::string(reinterpret_cast<const char*>(sqlite3_column_text(q, 0))) + "=" +
                reinterpret_cast<const char*>(sqlite3_column_text(q, 1)) + "\n";
    }
    sqlite3_finalize(q);
  }
  sqlite3_close(db);
  return rows;
}

std::vector<nlohmann::json> replayLines(const std::string& path) {
  std::ifstream in(path);
  std::vector<nlohmann::json> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line, nullptr, false));
  return lines;
}

struct Replays : ::testing::Test {
  testkit::TempDir dir;
  std::string files(const std::string& name) const {
    return " --prefs " + dir.file(name + ".sqlite") + " --log " + dir.file(name + ".log");
  }
  // Records a run, replays it headless, and expects the two to agree.
  void expectSameReplayed(const ProgramRun& recorded, const std::string& replayFile) {
    ASSERT_EQ(recorded.exitCode, 0) << recorded.output;
    ProgramRun replayed = run("--headless --replay " + replayFile + files("replayed"));
    ASSERT_EQ(replayed.exitCode, 0) << replayed.output;
    const nlohmann::json a = lastRunSummaryLine(recorded.output), b = lastRunSummaryLine(replayed.output);
    ASSERT_TRUE(a.is_object()) << recorded.output;
    EXPECT_EQ(a.dump(), b.dump()) << "same summary, positions printed to the last bit";
    const std::string rows = storeRows(dir.file("recorded.sqlite"));
    EXPECT_NE(rows.find("CurrentLvl="), std::string::npos) << rows;
    EXPECT_EQ(rows, storeRows(dir.file("replayed.sqlite"))) << "same store writes";
  }
};

TEST_F(Replays, AScriptedRunWithUnevenFrameTimesReplaysBitExactly) {
  // A pause and a resume by key, a flight into the pit, then a second launch.
  std::ofstream(dir.file("keys.txt")) << "30 key escape\n60 key back\n";
  // The store starts with progress in it; the replay must start from the same.
  ProgramRun seed = run("--headless --level 1 --frames 2" + files("recorded"));
  ASSERT_EQ(seed.exitCode, 0) << seed.output;

  const std::string replay = dir.file("run.replay");
  ProgramRun recorded = run("--headless --level 4 --skip-intro --input " + dir.file("keys.txt") +
                            " --shot=-1,-1.5@1 --shot=-2.5,-1.2@500 --frame-times 0.016,0.041,0.007,0.02 --frames 1200"
                            " --record " + replay + files("recorded"));
  expectSameReplayed(recorded, replay);
  const nlohmann::json s = lastRunSummaryLine(recorded.output);
  EXPECT_GE(s.value("ninjasUsed", 0), 1) << "the run spent a ninja: " << s.dump();
  EXPECT_EQ(s.value("paused", true), false) << "the key resumed the level";
  std::ifstream log(dir.file("replayed.log"));
  const std::string text((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(text.find("Back key: PauseBtn"), std::string::npos) << "the replayed key paused the level";
  EXPECT_NE(text.find("Ninja launched"), std::string::npos) << "the replayed pointer launched the ninja";

  // Every frame's time step is in the file, as it was.
  const auto lines = replayLines(replay);
  ASSERT_EQ(lines.size(), 1200u + 2);
  const float times[] = {0.016f, 0.041f, 0.007f, 0.02f};
  for (size_t i = 1; i <= 1200; ++i) ASSERT_EQ(lines[i]["dt"].get<float>(), times[(i - 1) % 4]) << "frame " << i;
  EXPECT_EQ(lines.back()["end"], true);
}

TEST_F(Replays, AWindowRunReplaysTheSameHeadless) {
  // A window: desktop services, wall-clock frames.
  std::ofstream(dir.file("keys.txt")) << "100 key escape\n";
  const std::string replay = dir.file("window.replay");
  const std::string window = std::string(kSoftwareWindow) + TARVOLO_BINARY;
  ProgramRun recorded = testkit::runProgram(window + " --level 1 --frames 400 --input " + dir.file("keys.txt") +
                                            " --record " + replay + files("recorded"));
  if (recorded.exitCode == 3) GTEST_SKIP() << "no window can be opened here: " << recorded.output;
  expectSameReplayed(recorded, replay);
  EXPECT_EQ(lastRunSummaryLine(recorded.output).value("paused", false), true);
  std::set<float> steps;
  for (const auto& line : replayLines(replay))
    if (line.contains("dt")) steps.insert(line["dt"].get<float>());
  EXPECT_GT(steps.size(), 1u) << "a window's frames take different times";

  // Played in a window, at the recorded pace, it ends the same way too.
  ProgramRun inWindow = testkit::runProgram(window + " --replay " + replay + files("in-window"));
  ASSERT_EQ(inWindow.exitCode, 0) << inWindow.output;
  EXPECT_EQ(lastRunSummaryLine(inWindow.output).dump(), lastRunSummaryLine(recorded.output).dump());
  EXPECT_EQ(storeRows(dir.file("in-window.sqlite")), storeRows(dir.file("recorded.sqlite")));
}

TEST_F(Replays, ARecordingCutShortStillPlaysAndTheStoreItWouldOverwriteIsRefused) {
  const std::string replay = dir.file("run.replay");
  ASSERT_EQ(run("--headless --level 1 --frames 50 --record " + replay + files("recorded")).exitCode, 0);
  // A crash leaves no closing line, and perhaps half a frame line.
  auto lines = replayLines(replay);
  {
    std::ofstream cut(dir.file("cut.replay"));
    for (size_t i = 0; i + 1 < lines.size(); ++i) cut << lines[i].dump() << "\n";
    cut << "{\"dt\":0.01";
  }
  ProgramRun cut = run("--headless --replay " + dir.file("cut.replay") + files("cut"));
  EXPECT_EQ(cut.exitCode, 0) << cut.output;
  EXPECT_NE(cut.output.find("stops without its closing line"), std::string::npos) << cut.output;
  EXPECT_EQ(lastRunSummaryLine(cut.output).value("frames", 0), 50);

  // A replay never plays into a store that holds progress.
  const std::string before = storeRows(dir.file("recorded.sqlite"));
  ProgramRun refused = run("--headless --replay " + replay + files("recorded"));
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.output.find("already holds a store"), std::string::npos) << refused.output;
  EXPECT_EQ(storeRows(dir.file("recorded.sqlite")), before);

  // It brings its own start and input.
  ProgramRun mixed = run("--headless --replay " + replay + " --level 2" + files("mixed"));
  EXPECT_NE(mixed.exitCode, 0);
  EXPECT_NE(mixed.output.find("excludes"), std::string::npos) << mixed.output;
}

TEST_F(Replays, ABrokenReplayFileIsAClearError) {
  const std::string replay = dir.file("good.replay");
  ASSERT_EQ(run("--headless --level 1 --frames 3 --record " + replay + files("recorded")).exitCode, 0);
  auto lines = replayLines(replay);
  ASSERT_EQ(lines.size(), 5u);
  auto with = [&](size_t index, const std::string& text) {
    std::string out;
    for (size_t i = 0; i < lines.size(); ++i) out += (i == index ? text : lines[i].dump()) + "\n";
    return out;
  };
  nlohmann::json newer = lines[0];
  newer["version"] = 7;
  nlohmann::json badStore = lines[0];
  badStore["store"] = "zz";
  nlohmann::json badClock = lines[0];
  badClock["clockStart"] = "yesterday";
  struct Case { std::string text, message; };
  const Case cases[] = {
      {"", "bad.replay: the file is empty"},
      {"hello\n", "line 1: not JSON"},
      {"{\"format\":\"other\"}\n", "line 1: not a Tarvolo replay"},
      {with(0, newer.dump()), "line 1: replay version 7"},
      {with(0, badStore.dump()), "not hexadecimal"},
      {with(0, badClock.dump()), "line 1: the clock start 'yesterday' is not a date-time"},
      {with(2, "{\"dt\":-1}"), "line 3: a frame needs \"dt\""},
      {with(2, "{\"dt\":0.01,\"pointers\":[[\"down\",1,2]]}"), "line 3: a pointer event is"},
      {with(2, "{\"dt\":0.01,\"keys\":[\"tab\"]}"), "line 3: unknown key"},
      {with(4, "{\"end\":true,\"frames\":9}"), "line 5: the closing line counts 9 frames, the file holds 3"},
      {with(4, lines[4].dump()) + lines[1].dump() + "\n", "line 6: text after the closing line"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    std::ofstream(dir.file("bad.replay"), std::ios::trunc) << c.text;
    ProgramRun r = run("--headless --replay " + dir.file("bad.replay") + files("bad"));
    EXPECT_EQ(r.exitCode, 2) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
  }
}

}  // namespace tarvolo::replay_test
