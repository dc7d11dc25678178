// How hard the levels of the shipped worlds are, measured on the fixed grid of coarse
// launches that tools/content/difficulty_table.py prints
// (tools/content/difficulty_grid.json): every launch of the grid is played
// on every level by the game binary, headless, every ninja flung with that
// launch. Difficulty rises from level to level (the share of the grid that
// wins, and that wins with three stars, does not rise beyond a small
// tolerance), no level after the first is won by more than half the grid,
// a weak flop never earns three stars, and from level 4 on (five ninjas)
// flops lose.
//
// From level 21 on at most one coarse launch wins each level, so the coarse
// grid cannot order them: there a finer grid of player-like launches
// (tools/content/difficulty_fine_grid.json) measures them. Both run in the
// release build only (./setup test leaves them out of the sanitizer run).
//
// The runs go to the game binary in parallel, so the coarse grid costs a few
// seconds in the release build and well under a minute in the sanitizer
// build.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <fstream>
#include <numbers>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"
#include "testkit/RunSummaryLine.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

constexpr int kWorldOneLevels = 49;
// A level may be won by a slightly larger share than the one before it:
// one launch of the 24 the grid holds, rounded up.
constexpr double kDifficultyTolerance = 0.05;
// The finer grid measures the levels from this one on, and allows one launch
// of its 54, rounded up.
constexpr int kFineGridFrom = 21;
constexpr double kFineTolerance = 0.02;
// Levels easier on the finer grid than the level before them, still to be
// re-tuned.
constexpr std::array kFineOutOfOrder{23, 26, 27, 28, 32, 36, 41, 44, 48};
// The harder levels, every tenth of the world and its last.
constexpr std::array kFineStandOut{40, 49};
// Like the shot-search tool: the band's limit is 1.5 world units and the
// ninja follows the pointer at 0.7 of its distance.
constexpr double kFullBandDrag = 1.5 / 0.7;

struct LaunchGrid {
  std::vector<std::pair<double, double>> cells;  // (angle in degrees, power 0..1)
  double weakestPower = 0;
  int shots = 0;
  int frames = 0;
};

LaunchGrid loadLaunchGrid(const std::string& file = "difficulty_grid.json") {
  LaunchGrid g;
  std::ifstream in(std::string(TARVOLO_ASSET_DIR) + "/../tools/content/" + file);
  const nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  if (!j.is_object()) return g;
  for (double a : j.value("angles", std::vector<double>{})) {
    for (double p : j.value("powers", std::vector<double>{})) g.cells.push_back({a, p});
  }
  const auto powers = j.value("powers", std::vector<double>{});
  if (!powers.empty()) g.weakestPower = *std::min_element(powers.begin(), powers.end());
  g.shots = j.value("shots", 0);
  g.frames = j.value("framesPerShot", 0) * g.shots + j.value("extraFrames", 0);
  return g;
}

// The drag that launches at `angle` with `power`, as the tool writes it.
std::string gridShotArgument(double angle, double power) {
  const double a = angle * std::numbers::pi / 180.0, d = power * kFullBandDrag;
  const double dx = std::round(-std::cos(a) * d * 1000) / 1000 + 0.0, dy = std::round(-std::sin(a) * d * 1000) / 1000 + 0.0;
  return fmt::format("--shot={:.3f},{:.3f}@0", dx, dy);
}

struct GridRun {
  int world = 1;
  int level = 0;
  size_t cell = 0;
  bool ran = false;
  std::string failure{};  // why a run gave no summary: its exit code and output
  bool won = false;
  bool lost = false;
  int stars = 0;
};

std::string gridRunStore(const GridRun& r, const testkit::TempDir& dir) {
  return dir.file(fmt::format("L{}-{}.sqlite", r.level, r.cell));
}

// Made before any run starts: a store held open (and locked) by this process
// while another thread starts a game would be inherited by that child until
// it runs the game, and the game on that store would find it in use.
bool prepareGridRunStore(const GridRun& r, const testkit::TempDir& dir) {
  // Level 1 already completed, so the opening can be skipped.
  auto store = openPreferenceStore(gridRunStore(r, dir));
  if (!store) return false;
  store->setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
  return true;
}

void playGridRun(GridRun& r, const LaunchGrid& grid, const testkit::TempDir& dir) {
  const std::string name = fmt::format("L{}-{}", r.level, r.cell);
  const std::string prefs = gridRunStore(r, dir);
  // A run ends a second after the level is decided: the outcome and its
  // stars are settled then, and the rest of the frames would change neither.
  std::string command = fmt::format("{} --headless --level {} --world {} --skip-intro --until-decided --frames {} --prefs {} --log {}",
                                    TARVOLO_BINARY, r.level, r.world, grid.frames, prefs, dir.file(name + ".log"));
  const auto [angle, power] = grid.cells[r.cell];
  const std::string shot = gridShotArgument(angle, power);
  for (int i = 0; i < grid.shots; ++i) command.append(1, ' ').append(shot);
  const testkit::ProgramRun run = testkit::runProgram(command);
  const nlohmann::json s = testkit::runSummaryLine(run.output);
  if (run.exitCode != 0 || !s.is_object()) {
    r.failure = fmt::format("exit code {}, output:\n{}", run.exitCode, run.output);
    return;
  }
  r.ran = true;
  r.won = s.value("won", false);
  r.lost = s.value("gameOver", false) && !r.won;
  r.stars = s.value("stars", 0);
}

// Plays every launch of the grid on every level from `first` to `last` of a world.
std::vector<GridRun> playGrid(const LaunchGrid& grid, int first, int last, const testkit::TempDir& dir, int world = 1) {
  std::vector<GridRun> runs;
  for (int level = first; level <= last; ++level) {
    for (size_t cell = 0; cell < grid.cells.size(); ++cell) runs.push_back({world, level, cell});
  }
  for (const GridRun& r : runs) {
    if (!prepareGridRunStore(r, dir)) {
      ADD_FAILURE() << "no preference store for " << gridRunStore(r, dir);
      return {};
    }
  }
  std::atomic<size_t> next{0};
  const unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) {
    workers.emplace_back([&] {
      for (size_t i = next++; i < runs.size(); i = next++) playGridRun(runs[i], grid, dir);
    });
  }
  for (std::thread& t : workers) t.join();
  return runs;
}

TEST(Difficulty, RisesFromLevelToLevelOnTheGridOfCoarseLaunches) {
  const LaunchGrid grid = loadLaunchGrid();
  ASSERT_EQ(grid.cells.size(), 24u) << "the grid file did not load, or its size changed: check kDifficultyTolerance";
  ASSERT_GT(grid.shots, 0);

  testkit::TempDir dir;
  const std::vector<GridRun> runs = playGrid(grid, 1, kWorldOneLevels, dir);
  ASSERT_FALSE(runs.empty());

  std::vector<double> wins(kWorldOneLevels + 1, 0), threeStars(kWorldOneLevels + 1, 0);
  for (const GridRun& r : runs) {
    const auto [angle, power] = grid.cells[r.cell];
    const std::string launch = fmt::format("level {}, angle {}, power {}", r.level, angle, power);
    ASSERT_TRUE(r.ran) << launch << ": the game binary gave no run summary; " << r.failure;
    wins[r.level] += r.won ? 1.0 / grid.cells.size() : 0;
    threeStars[r.level] += (r.won && r.stars == 3) ? 1.0 / grid.cells.size() : 0;
    if (power == grid.weakestPower) {
      EXPECT_FALSE(r.won && r.stars == 3) << launch << ": a flop earns three stars";
      if (r.level >= 4) {
        EXPECT_TRUE(r.lost) << launch << ": a flop does not lose a level of five ninjas";
      }
    }
  }

  std::string table = "level  wins  3 stars\n";
  for (int level = 1; level <= kWorldOneLevels; ++level) table += fmt::format("{:>5} {:>5.0f}% {:>7.0f}%\n", level, wins[level] * 100, threeStars[level] * 100);
  SCOPED_TRACE(table);
  EXPECT_GT(wins[1], 0) << "the first level is won by some launches";
  EXPECT_GT(threeStars[1], 0) << "a good launch wins the first level with three stars";
  for (int level = 2; level <= kWorldOneLevels; ++level) {
    // The later levels may lie between the coarse launches: the finer grid finds their wins.
    if (level < kFineGridFrom) {
      EXPECT_GT(wins[level], 0) << "level " << level << " is won by no launch of the grid";
    }
    EXPECT_LE(wins[level], 0.5) << "level " << level << " is won by more than half the grid";
    EXPECT_LE(wins[level], wins[level - 1] + kDifficultyTolerance) << "level " << level << " is easier than the one before";
    EXPECT_LE(threeStars[level], threeStars[level - 1] + kDifficultyTolerance)
        << "level " << level << " gives three stars more easily than the one before";
  }
}

// The levels the coarse grid floors (one winning launch or none each),
// ordered on the finer grid: each is won by some launch and is no easier than
// the one before, within one launch of the grid; the harder levels 40 and 49
// are won by no more launches than any level of their ten, and the level
// after one is measured against the level before it. The levels of
// kFineOutOfOrder are known to be easier than the level before them and wait
// for their re-tuning; the test holds that list true both ways, so a level
// tuned into order leaves it.
TEST(Difficulty, LateLevelsRiseOnTheFinerGrid) {
  const LaunchGrid grid = loadLaunchGrid("difficulty_fine_grid.json");
  ASSERT_EQ(grid.cells.size(), 54u) << "the grid file did not load, or its size changed: check kFineTolerance";
  ASSERT_GT(grid.shots, 0);

  testkit::TempDir dir;
  const std::vector<GridRun> runs = playGrid(grid, kFineGridFrom, kWorldOneLevels, dir);
  ASSERT_FALSE(runs.empty());
  std::vector<double> wins(kWorldOneLevels + 1, 0);
  for (const GridRun& r : runs) {
    ASSERT_TRUE(r.ran) << "level " << r.level << ", cell " << r.cell << ": the game binary gave no run summary; " << r.failure;
    wins[r.level] += r.won ? 1.0 / grid.cells.size() : 0;
  }
  std::string table = "level  wins on the finer grid\n";
  for (int level = kFineGridFrom; level <= kWorldOneLevels; ++level) table += fmt::format("{:>5} {:>5.0f}%\n", level, wins[level] * 100);
  SCOPED_TRACE(table);
  auto standsOut = [](int level) { return std::find(kFineStandOut.begin(), kFineStandOut.end(), level) != kFineStandOut.end(); };
  for (int level = kFineGridFrom; level <= kWorldOneLevels; ++level) {
    EXPECT_GT(wins[level], 0) << "level " << level << " is won by no launch of the finer grid";
  }
  for (int level : kFineStandOut) {
    // Its ten: from the level after the last round ten (31 to 39 for level 40, 41 to 48 for 49).
    for (int other = std::max(kFineGridFrom, (level - 1) / 10 * 10 + 1); other < level; ++other) {
      EXPECT_LE(wins[level], wins[other]) << "level " << level << " is easier than level " << other << " of its ten";
    }
  }
  for (int level = kFineGridFrom + 1; level <= kWorldOneLevels; ++level) {
    if (standsOut(level)) continue;
    const int before = standsOut(level - 1) ? level - 2 : level - 1;
    const bool inOrder = wins[level] <= wins[before] + kFineTolerance;
    const bool known = std::find(kFineOutOfOrder.begin(), kFineOutOfOrder.end(), level) != kFineOutOfOrder.end();
    EXPECT_TRUE(inOrder || known) << "level " << level << " is easier than the one before on the finer grid";
    EXPECT_FALSE(inOrder && known) << "level " << level << " is in order now: take it out of kFineOutOfOrder";
  }
}

// The Village, the Mountain, the Alien world and Tech City start easy again
// after the world before and grow harder within themselves; every tenth level
// (60, 70; 110, 120; 10D; 10C) is a harder one, so it is won by no more of
// the grid than the level before it, and the level after it is measured
// against the level before it.
struct LaterWorld {
  int code, first, last;
};

class LaterWorldDifficulty : public ::testing::TestWithParam<LaterWorld> {};

TEST_P(LaterWorldDifficulty, RisesAcrossTheWorldWithAHarderTenthLevel) {
  const auto [world, first, last] = GetParam();
  const LaunchGrid grid = loadLaunchGrid();
  ASSERT_EQ(grid.cells.size(), 24u) << "the grid file did not load, or its size changed: check kDifficultyTolerance";
  testkit::TempDir dir;
  const std::vector<GridRun> runs = playGrid(grid, first, last, dir, world);
  ASSERT_FALSE(runs.empty());
  struct {
    std::vector<double> wins, threeStars;
  } s{std::vector<double>(last + 1, 0), std::vector<double>(last + 1, 0)};
  for (const GridRun& r : runs) {
    const auto [angle, power] = grid.cells[r.cell];
    const std::string launch = fmt::format("level {}, angle {}, power {}", r.level, angle, power);
    ASSERT_TRUE(r.ran) << launch << ": the game binary gave no run summary; " << r.failure;
    s.wins[r.level] += r.won ? 1.0 / grid.cells.size() : 0;
    s.threeStars[r.level] += (r.won && r.stars == 3) ? 1.0 / grid.cells.size() : 0;
    if (power == grid.weakestPower) {
      EXPECT_FALSE(r.won && r.stars == 3) << launch << ": a flop earns three stars";
      // Levels numbered 1 to 3 (also of the Alien world and Tech City) have no limit of ninjas.
      if (r.level >= 4) {
        EXPECT_TRUE(r.lost) << launch << ": a flop does not lose a level of five ninjas";
      }
    }
  }
  std::string table = "level  wins  3 stars\n";
  for (int level = first; level <= last; ++level) {
    table += fmt::format("{:>5} {:>5.0f}% {:>7.0f}%\n", level, s.wins[level] * 100, s.threeStars[level] * 100);
  }
  SCOPED_TRACE(table);
  EXPECT_GT(s.threeStars[first], 0) << "a good launch wins the world's first level with three stars";
  for (int level = first; level <= last; ++level) {
    EXPECT_GT(s.wins[level], 0) << "level " << level << " is won by no launch of the grid";
    EXPECT_LE(s.wins[level], 0.5) << "level " << level << " is won by more than half the grid";
  }
  for (int level = first + 1; level <= last; ++level) {
    if (level % 10 == 0) {
      EXPECT_LE(s.wins[level], s.wins[level - 1]) << "tenth level " << level << " is easier than the one before";
      EXPECT_LE(s.threeStars[level], s.threeStars[level - 1]) << "tenth level " << level << " gives three stars more easily";
      continue;
    }
    const int before = (level - 1) % 10 == 0 && level - 1 > first ? level - 2 : level - 1;
    EXPECT_LE(s.wins[level], s.wins[before] + kDifficultyTolerance) << "level " << level << " is easier than level " << before;
    EXPECT_LE(s.threeStars[level], s.threeStars[before] + kDifficultyTolerance)
        << "level " << level << " gives three stars more easily than level " << before;
  }
  // Over the world the difficulty falls clearly: its last five levels
  // together are won by fewer than half the launches of its first five.
  double firstFive = 0, lastFive = 0;
  for (int i = 0; i < 5; ++i) firstFive += s.wins[first + i], lastFive += s.wins[last - i];
  EXPECT_LT(lastFive, firstFive / 2);
}

INSTANTIATE_TEST_SUITE_P(Difficulty, LaterWorldDifficulty,
                         ::testing::Values(LaterWorld{2, 50, 74}, LaterWorld{3, 100, 124}, LaterWorld{998, 1, 13},
                                           LaterWorld{999, 1, 10}),
                         [](const auto& info) {
                           switch (info.param.code) {
                             case 2: return "Village";
                             case 3: return "Mountain";
                             case 998: return "Alien";
                             default: return "TechCity";
                           }
                         });

}  // namespace
}  // namespace tarvolo
