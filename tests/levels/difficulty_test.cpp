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
// The runs go to the game binary in parallel, so the whole grid costs a few
// seconds in the release build and well under a minute in the sanitizer
// build.
#include <gtest/gtest.h>

#include <algorithm>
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
// Like the shot-search tool: the band's limit is 1.5 world units and the
// ninja follows the pointer at 0.7 of its distance.
constexpr double kFullBandDrag = 1.5 / 0.7;

struct LaunchGrid {
  std::vector<std::pair<double, double>> cells;  // (angle in degrees, power 0..1)
  double weakestPower = 0;
  int shots = 0;
  int frames = 0;
};

LaunchGrid loadLaunchGrid() {
  LaunchGrid g;
  std::ifstream in(std::string(TARVOLO_ASSET_DIR) + "/../tools/content/difficulty_grid.json");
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

// The shares of the grid that win each level of a world, from `first` to
// `last` (indexed by level number), with three stars; checks on the way
// that a weak flop never earns three stars and, in a level of five ninjas,
// loses.
struct Shares {
  std::vector<double> wins, threeStars;
};

void playWorldGrid(int world, int first, int last, Shares& out) {
  const LaunchGrid grid = loadLaunchGrid();
  ASSERT_EQ(grid.cells.size(), 24u) << "the grid file did not load, or its size changed: check kDifficultyTolerance";
  ASSERT_GT(grid.shots, 0);

  testkit::TempDir dir;
  std::vector<GridRun> runs;
  for (int level = first; level <= last; ++level) {
    for (size_t cell = 0; cell < grid.cells.size(); ++cell) runs.push_back({world, level, cell});
  }
  for (const GridRun& r : runs) ASSERT_TRUE(prepareGridRunStore(r, dir));
  std::atomic<size_t> next{0};
  const unsigned jobs = std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
  std::vector<std::thread> workers;
  for (unsigned j = 0; j < jobs; ++j) {
    workers.emplace_back([&] {
      for (size_t i = next++; i < runs.size(); i = next++) playGridRun(runs[i], grid, dir);
    });
  }
  for (std::thread& t : workers) t.join();

  out.wins.assign(last + 1, 0);
  out.threeStars.assign(last + 1, 0);
  for (const GridRun& r : runs) {
    const auto [angle, power] = grid.cells[r.cell];
    const std::string launch = fmt::format("level {}, angle {}, power {}", r.level, angle, power);
    ASSERT_TRUE(r.ran) << launch << ": the game binary gave no run summary; " << r.failure;
    out.wins[r.level] += r.won ? 1.0 / grid.cells.size() : 0;
    out.threeStars[r.level] += (r.won && r.stars == 3) ? 1.0 / grid.cells.size() : 0;
    if (power == grid.weakestPower) {
      EXPECT_FALSE(r.won && r.stars == 3) << launch << ": a flop earns three stars";
      if (r.level >= 4) {
        EXPECT_TRUE(r.lost) << launch << ": a flop does not lose a level of five ninjas";
      }
    }
  }
}

std::string shareTable(const Shares& s, int first, int last) {
  std::string table = "level  wins  3 stars\n";
  for (int level = first; level <= last; ++level) {
    table += fmt::format("{:>5} {:>5.0f}% {:>7.0f}%\n", level, s.wins[level] * 100, s.threeStars[level] * 100);
  }
  return table;
}

TEST(Difficulty, RisesFromLevelToLevelOnTheGridOfCoarseLaunches) {
  Shares s;
  playWorldGrid(1, 1, kWorldOneLevels, s);
  if (::testing::Test::HasFatalFailure()) return;
  std::vector<double>& wins = s.wins;
  std::vector<double>& threeStars = s.threeStars;

  SCOPED_TRACE(shareTable(s, 1, kWorldOneLevels));
  EXPECT_GT(wins[1], 0) << "the first level is won by some launches";
  EXPECT_GT(threeStars[1], 0) << "a good launch wins the first level with three stars";
  for (int level = 2; level <= kWorldOneLevels; ++level) {
    EXPECT_GT(wins[level], 0) << "level " << level << " is won by no launch of the grid";
    EXPECT_LE(wins[level], 0.5) << "level " << level << " is won by more than half the grid";
    EXPECT_LE(wins[level], wins[level - 1] + kDifficultyTolerance) << "level " << level << " is easier than the one before";
    EXPECT_LE(threeStars[level], threeStars[level - 1] + kDifficultyTolerance)
        << "level " << level << " gives three stars more easily than the one before";
  }
}

// The Village, the Mountain and Tech City start easy again after the world
// before and grow harder within themselves; every tenth level (60, 70; 110, 120; 10C) is a
// harder one, so it is won by no more of the grid than the level before it,
// and the level after it is measured against the level before it.
struct LaterWorld {
  int code, first, last;
};

class LaterWorldDifficulty : public ::testing::TestWithParam<LaterWorld> {};

TEST_P(LaterWorldDifficulty, RisesAcrossTheWorldWithAHarderTenthLevel) {
  const auto [world, first, last] = GetParam();
  Shares s;
  playWorldGrid(world, first, last, s);
  if (::testing::Test::HasFatalFailure()) return;
  SCOPED_TRACE(shareTable(s, first, last));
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
                         ::testing::Values(LaterWorld{2, 50, 74}, LaterWorld{3, 100, 124}, LaterWorld{999, 1, 10}),
                         [](const auto& info) {
                           return info.param.code == 2 ? "Village" : info.param.code == 3 ? "Mountain" : "TechCity";
                         });

}  // namespace
}  // namespace tarvolo
