// A level won from the command line, as a script plays it: the result lands
// in the preference store under the level's keys, and the same run played
// again gives the same figures.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"
#include "testkit/RunSummaryLine.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

struct LevelRun {
  nlohmann::json summary;
  std::unique_ptr<PreferenceStore> store;
};

// Level 1 on a fresh store: the opening plays whole, then one launch that
// wins it, then enough frames for the slow motion and the victory screen.
LevelRun winLevelOne(const testkit::TempDir& dir, const std::string& name) {
  const std::string prefs = dir.file(name + ".sqlite");
  testkit::ProgramRun run = testkit::runProgram(std::string(TARVOLO_BINARY) + " --headless --level 1 --shot=-2.125,0.28@0 --frames 1300 --prefs " +
                                                prefs + " --log " + dir.file(name + ".log"));
  EXPECT_EQ(run.exitCode, 0) << run.output;
  return {testkit::runSummaryLine(run.output), openPreferenceStore(prefs)};
}

TEST(LevelRun, AWonLevelStoresItsResultAndRepeatsExactly) {
  testkit::TempDir dir;
  LevelRun first = winLevelOne(dir, "first");
  LevelRun second = winLevelOne(dir, "second");
  ASSERT_TRUE(first.summary.is_object());
  ASSERT_TRUE(first.store && second.store);

  const nlohmann::json& s = first.summary;
  EXPECT_EQ(s.value("won", false), true) << s.dump();
  EXPECT_EQ(s.value("stars", 0), 3);
  EXPECT_GE(s.value("score", 0), 300) << "level 1 asks for 300";
  EXPECT_GT(s.value("timeToComplete", 0), 0);
  for (const char* field : {"highestCombo", "totDist", "hearts", "gems", "coins"}) EXPECT_TRUE(s.contains(field)) << field;

  PreferenceStore& store = *first.store;
  EXPECT_EQ(store.getInt(keys::levelStars(1, keys::StarFamily::Regular)), 3);
  EXPECT_EQ(store.getInt(keys::personalBest(1, keys::PersonalBest::Score)), s.value("score", -1));
  EXPECT_EQ(store.getInt(keys::personalBest(1, keys::PersonalBest::Time)), s.value("timeToComplete", -1));
  EXPECT_EQ(store.getInt(keys::personalBest(1, keys::PersonalBest::Distance)), s.value("totDist", -1));
  EXPECT_EQ(store.getInt(keys::personalBest(1, keys::PersonalBest::Combo)), s.value("highestCombo", -1));
  // First play sets 5, the win with the first ninja lowers it.
  EXPECT_EQ(store.getInt(keys::personalBest(1, keys::PersonalBest::NinjaLost)), s.value("ninjasUsed", -1));
  EXPECT_EQ(store.getInt(keys::RateMyGameTimer), 1);
  EXPECT_EQ(store.getInt(keys::VisitShopTimer), 1);

  for (const char* field : {"won", "stars", "score", "highestCombo", "timeToComplete", "totDist", "ninjasUsed", "x", "y"}) {
    EXPECT_EQ(first.summary[field], second.summary[field]) << field;
  }
}

// --until-decided ends a run a second after the level is decided, with the
// outcome and stars of the full run; a run that decides nothing plays all
// its frames.
TEST(LevelRun, UntilDecidedStopsASecondAfterTheOutcomeAndKeepsIt) {
  testkit::TempDir dir;
  auto play = [&](const std::string& name, const std::string& extra) {
    const std::string prefs = dir.file(name + ".sqlite");
    testkit::ProgramRun run = testkit::runProgram(std::string(TARVOLO_BINARY) + " --headless --level 1 --prefs " +
                                                  prefs + " --log " + dir.file(name + ".log") + " " + extra);
    EXPECT_EQ(run.exitCode, 0) << run.output;
    return testkit::runSummaryLine(run.output);
  };
  const nlohmann::json full = play("full", "--frames 1300 --shot=-2.125,0.28@0");
  const nlohmann::json early = play("early", "--frames 1300 --shot=-2.125,0.28@0 --until-decided");
  ASSERT_TRUE(full.is_object() && early.is_object());
  ASSERT_TRUE(full.value("won", false));
  EXPECT_TRUE(early.value("won", false));
  EXPECT_EQ(early.value("stars", 0), full.value("stars", -1));
  EXPECT_EQ(early.value("gameOver", false), true);
  EXPECT_LT(early.value("frames", 0), full.value("frames", 0)) << "the run went on after the win";
  // Undecided: no launch, all the frames.
  const nlohmann::json waiting = play("waiting", "--until-decided --frames 700");
  ASSERT_TRUE(waiting.is_object());
  EXPECT_EQ(waiting.value("frames", 0), 700);
  EXPECT_FALSE(waiting.value("gameOver", true));
}

// A scripted drag far off the world (to x = -1e38) makes a launch of NaN:
// the engine refuses it with a log line and the level plays on.
TEST(LevelRun, ALaunchDraggedOffTheWorldIsRefusedAndTheLevelPlaysOn) {
  testkit::TempDir dir;
  // Level 1's ninja waits at (-5, -1.5); it can be aimed from frame 425.
  std::ofstream(dir.file("drag.txt")) << "430 down -5 -1.5\n432 move -1e38 -1.5\n434 up -1e38 -1.5\n";
  testkit::ProgramRun run = testkit::runProgram(std::string(TARVOLO_BINARY) + " --headless --level 1 --frames 520 --input " +
                                                dir.file("drag.txt") + " --prefs " + dir.file("p.sqlite") + " --log " +
                                                dir.file("p.log"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  EXPECT_NE(run.output.find("Rigidbody2D on 'Skull': refused impulse ("), std::string::npos) << run.output;
  const nlohmann::json s = testkit::runSummaryLine(run.output);
  ASSERT_TRUE(s.is_object()) << run.output;
  EXPECT_TRUE(s.value("isAlive", false));
  EXPECT_TRUE(std::isfinite(s.value("x", 0.0)) && std::isfinite(s.value("y", 0.0))) << s.dump();
  EXPECT_NEAR(s.value("x", 0.0), -5.0, 0.01) << "the ninja never left";
}

}  // namespace
}  // namespace tarvolo
