// The game binary as a player or a script runs it: flags, summary, exit codes.
#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "CoreTestComponents.h"
#include "platform/Camera.h"
#include "testkit/RunSummaryLine.h"
#include "testkit/Testkit.h"

namespace tarvolo::test {
namespace {

// Starts the built game as a separate process and judges it from outside, by its exit code, its
// combined output, its JSON summary line and its log file. Each test builds a command line, partly
// from common(), and hands it to runGame, which waits for the result. The two ScriptedInput tests
// at the end stay in this process instead: one feeds text to the script parser, the other plays
// parsed events through a headless engine frame by frame.
struct RunResult {
  int exitCode = -1;
  std::string out;  // stdout and stderr together
};

// args is appended to the binary's path as plain text, so it must already be written as it would
// be typed on a command line.
RunResult runGame(const std::string& args) {
  testkit::ProgramRun r = testkit::runProgram(std::string(TARVOLO_BINARY) + " " + args);
  return {r.exitCode, r.output};
}

struct GameBinary : ::testing::Test {
  testkit::TempDir dir;
  // Preferences and log go into the test's own directory, so a run neither reads nor changes state
  // from elsewhere.
  std::string common() const {
    return "--headless --assets " + testAssetRoot() + " --prefs " + dir.file("prefs.sqlite") + " --log " + dir.file("game.log");
  }
};

TEST_F(GameBinary, HeadlessRunPrintsItsSummary) {
  RunResult r = runGame(common() + " --scene Plain --frames 42 --seed 9");
  ASSERT_EQ(r.exitCode, 0) << r.out;
  // The object check has to pass before the lookups below, since a JSON string or array cannot be
  // indexed by key.
  nlohmann::json s = testkit::lastRunSummaryLine(r.out);
  ASSERT_TRUE(s.is_object()) << r.out;
  EXPECT_EQ(s["scene"], "Plain");
  EXPECT_EQ(s["frames"], 42);
  EXPECT_EQ(s["seed"], 9);
  std::ifstream log(dir.file("game.log"));
  std::string text((std::istreambuf_iterator<char>(log)), {});
  EXPECT_NE(text.find("Scene 'Plain' loaded"), std::string::npos) << "the log file gets the game's lines";
}

TEST_F(GameBinary, ScriptedInputIsAccepted) {
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before the game opens it.
  std::ofstream(dir.file("drag.txt")) << "# a drag\n5 down 0 0\n6 move 1 0.5\n8 up 2 1\n";
  RunResult r = runGame(common() + " --scene Plain --frames 10 --input " + dir.file("drag.txt"));
  EXPECT_EQ(r.exitCode, 0) << r.out;
}

TEST_F(GameBinary, BadInvocationsFailWithAClearMessage) {
  // The first line is valid and the second is not, so the expected message also proves that the
  // line number is counted.
  std::ofstream(dir.file("bad.txt")) << "1 down 0 0\nsoon up 1 1\n";
  struct Case { std::string args; std::string message; };
  const Case cases[] = {
      {"--no-such-flag", "no-such-flag"},
      {"--scene Plain --frames -3", "frames"},
      {"--scene Plain --input " + dir.file("bad.txt"), "line 2: frame must be a whole number"},
      {"--scene Plain --input " + dir.file("missing.txt"), "missing.txt"},
      {"--scene NoSuchScene", "scene 'NoSuchScene' failed to load"},
      {"--scene Broken-camera-field", "field 'orthographicSise'"},
      {"--scene Broken-huge-number", "Broken-huge-number.json: not valid JSON"},
      {"--scene Broken-negative-drag", "component 'Rigidbody2D', field 'linearDrag': must be at least 0, got -1"},
  };
  // Each row is appended to common(), and its message only has to occur somewhere in the output,
  // not match it whole.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    RunResult r = runGame(common() + " " + c.args);
    EXPECT_NE(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
}

TEST_F(GameBinary, ALevelPlaysAScriptedLaunchTheSameWayEveryRun) {
  // Each call gets its own preferences file, so nothing saved by the first run can influence the
  // second. The log path is shared, which works because the runs follow one another.
  auto play = [&](const std::string& prefs) {
    RunResult r = runGame("--headless --level 1 --frames 520 --shot=-2.5,-1.2@60 --prefs " + dir.file(prefs) +
                          " --log " + dir.file("level.log"));
    EXPECT_EQ(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find("Ninja launched with force"), std::string::npos) << r.out;
    return testkit::lastRunSummaryLine(r.out);
  };
  nlohmann::json a = play("a.sqlite"), b = play("b.sqlite");
  ASSERT_TRUE(a.is_object());
  EXPECT_EQ(a["scene"], "Main");
  EXPECT_EQ(a["level"], 1);
  EXPECT_EQ(a["world"], 1);
  EXPECT_EQ(a["gameOver"], false);
  EXPECT_EQ(a["lifeTotal"], 5);
  EXPECT_EQ(a["isAlive"], true);
  EXPECT_GT(a["x"].get<double>(), -3.0) << "the ninja left the launch point to the right";
  // Exact equality is intended: even a tiny drift in the simulation between two runs fails here.
  EXPECT_EQ(a["x"], b["x"]);
  EXPECT_EQ(a["y"], b["y"]);
  EXPECT_EQ(a["animState"], b["animState"]);

  RunResult bad = runGame("--headless --level 1 --frames 5 --shot=2.5,x@60 --prefs " + dir.file("c.sqlite"));
  EXPECT_NE(bad.exitCode, 0);
  EXPECT_NE(bad.out.find("bad --shot"), std::string::npos) << bad.out;
}

TEST(ScriptedInput, ParsesLinesAndRejectsBadOnes) {
  std::vector<ScriptedPointerEvent> events;
  std::string error;
  // Six text lines give three events, because the blank line and the pure comment add none. The
  // move, on the fourth line, therefore ends up at index 1 with its trailing comment dropped.
  ASSERT_TRUE(Input::parseScript("3 down 1 2\n\n# note\n4 move -1.5 2 # trailing\n6 up 0 0\n", events, error)) << error;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[1].frame, 4u);
  EXPECT_EQ(events[1].action, PointerAction::Move);
  EXPECT_EQ(events[1].world, (Vec2{-1.5f, 2}));
  // In order: an unknown action, a missing coordinate, a surplus value, a negative frame and a
  // frame that is no number.
  for (const char* bad : {"1 press 0 0", "1 down 0", "1 down 0 0 7", "-1 down 0 0", "x down 0 0"}) {
    std::vector<ScriptedPointerEvent> out;
    EXPECT_FALSE(Input::parseScript(bad, out, error)) << bad;
    EXPECT_NE(error.find("line 1"), std::string::npos);
  }
}

TEST(ScriptedInput, DrivesThePointerAtItsFrames) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* cam = engine->createObject("Cam");
  cam->setTag("MainCamera");
  cam->addComponent<Camera>()->orthographicSize = 5;
  engine->input().setScript({{2, PointerAction::Down, {0, 0}}, {3, PointerAction::Move, {1, 1}}, {5, PointerAction::Up, {2, -5}}});
  std::vector<std::string> seen;
  // The steps cover frames 1 to 6, one past the release, so a press or release reported for longer
  // than its own frame would show up in the list.
  for (int i = 0; i < 6; ++i) {
    engine->step(1.0f / 60.0f);
    const Input& in = engine->input();
    if (in.pointerPressedThisFrame()) seen.push_back("press@" + std::to_string(engine->time().frameCount()));
    if (in.pointerReleasedThisFrame()) seen.push_back("release@" + std::to_string(engine->time().frameCount()));
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"press@2", "release@5"}));
  // World (2, -5) is the middle of the bottom edge's right half on a 1280x720 screen.
  Vec2 p = engine->input().pointerPosition();
  // Half the view is 5 * 16 / 9 = 8.89 units wide, so x = 2 lies 0.225 of the way from centre to
  // edge: 640 + 144 = 784 pixels.
  EXPECT_NEAR(p.x, 640 + 2 / (5 * 16.0f / 9.0f) * 640, 1e-3);
  EXPECT_NEAR(p.y, 720, 1e-3);
}

}  // namespace
}  // namespace tarvolo::test
