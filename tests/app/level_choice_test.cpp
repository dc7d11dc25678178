// Levels and worlds chosen on the command line: only a level that exists in
// its world opens; everything else is refused before anything is stored.
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"
#include "worldmap/WorldNumbering.h"

namespace tarvolo::level_choice_test {

// Tests each range at its edges: the first and last numbers are in, the numbers just outside them
// are out.
TEST(WorldNumbering, EachWorldHoldsItsOwnNumbers) {
  struct Case { int world; int first; int last; };  // last 0: no fixed end
  // World 8 is the long one: 350 to 449 is a hundred numbers, against fifty or fewer for the other
  // bounded worlds.
  const Case cases[] = {{1, 1, 49}, {2, 50, 99}, {8, 350, 449}, {9, 450, 499}, {10, 500, 0}, {999, 1, 0}, {998, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.world);
    auto range = worlds::levelRange(c.world);
    ASSERT_TRUE(range.has_value());
    EXPECT_TRUE(range->holds(c.first));
    EXPECT_FALSE(range->holds(c.first - 1));
    if (c.last) {
      EXPECT_TRUE(range->holds(c.last));
      EXPECT_FALSE(range->holds(c.last + 1));
    } else {
      EXPECT_TRUE(range->holds(100000));
    }
  }
  // The codes just outside 1 to 10 and 998 to 999, plus a negative one.
  for (int code : {0, 11, 997, 1000, -1}) EXPECT_FALSE(worlds::isWorldCode(code)) << code;
}

// Runs the game once per bad argument list and expects a failing exit code, the case's message and
// no preference file.
TEST(LevelChoice, LevelsAndFlagsThatCannotBePlayedAreRefusedBeforeAnythingIsStored) {
  testkit::TempDir dir;
  struct Case { std::string args, message; };
  // Some levels pass the numbering and are still refused: 149 lies in world 3's range of 100 to
  // 149, while level 2 falls outside world 2's 50 to 99.
  const Case cases[] = {
      {"--level 149 --world 3", "level 149 of world 3 is not in this game yet"},
      {"--level 2 --world 2", "level 2 is not in world 2 (its levels are numbered 50 to 99)"},
      {"--level 99 --world 2", "level 99 of world 2 is not in this game yet"},
      {"--level 31 --world 999", "no scene 'Level 31C'"},
      {"--level 0", "level 0 is not in world 1"},
      {"--level 1 --world 5", "level 1 is not in world 5"},
      {"--level 1 --world 12", "--world 12 is not a world"},
      {"--world 997", "--world 997 is not a world"},
      {"--level nan", "--level"},
      {"--level 1.5", "--level"},
      {"--world inf", "--world"},
      {"--frames -1", "--frames"},
      {"--frames nan", "--frames"},
      {"--level 1 --shot=nan,nan@60", "the drag must be two finite numbers"},
      {"--level 1 --shot=inf,0@60", "the drag must be two finite numbers"},
      {"--level 1 --shot=1e30,0@60", "the drag must be two finite numbers"},
      {"--level 1 --shot=1,1@-5", "is not DX,DY@FRAME"},
      {"--level 1 --frame-times 0.016,nan", "--frame-times"},
      {"--level 1 --frame-times 0", "--frame-times"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    // The cases share this path, which works because no run may create the file: one that did
    // would make the later checks fail too.
    const std::string prefs = dir.file("prefs.sqlite");
    // c.args comes after the default --frames 5, so a case about --frames passes the flag twice
    // and its bad value must still be refused.
    testkit::ProgramRun r = testkit::runProgram(std::string(TARVOLO_BINARY) + " --headless --frames 5 " + c.args +
                                                " --prefs " + prefs + " --log " + dir.file("game.log"));
    EXPECT_NE(r.exitCode, 0) << r.output;
    EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(prefs)) << "nothing was stored";
  }
}

// Level 75 is within world 2's numbers but refused. Unlike a headless run, a window reports this,
// goes on with Title and ends with exit code 0.
TEST(LevelChoice, AWindowSaysWhyAndOpensTheStartSceneInstead) {
  testkit::TempDir dir;
  // SDL's offscreen window drawn in software (no GPU driver loads), and no
  // desktop for the message box to wait on.
  const std::string window = std::string("env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=offscreen ") +
                             "SDL_FRAMEBUFFER_ACCELERATION=0 SDL_RENDER_DRIVER=software SDL_AUDIODRIVER=dummy " +
                             TARVOLO_BINARY;
  testkit::ProgramRun r = testkit::runProgram(window + " --level 75 --world 2 --frames 3 --record " + dir.file("run.replay") +
                                              " --prefs " + dir.file("prefs.sqlite") + " --log " + dir.file("game.log"));
  // Exit code 3 is taken to mean that no window could open, which says nothing about the level
  // choice, so the test is skipped.
  if (r.exitCode == 3) GTEST_SKIP() << "no window can be opened here: " << r.output;
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("level 75 of world 2 is not in this game yet"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("opening Title instead"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("\"scene\":\"Title\""), std::string::npos) << r.output;
  // Here the game did run, so the key itself is checked rather than the file's absence.
  auto store = openPreferenceStore(dir.file("prefs.sqlite"));
  EXPECT_EQ(store->getInt(keys::CurrentLvl), 0) << "the refused level was not stored";
}

}  // namespace tarvolo::level_choice_test
