// A won level run killed (SIGKILL) at many points while it writes its
// progress: each time, the store must pass SQLite's integrity check, every
// key must hold its value from before the run or from after it, and the
// victory's records (stars and the five best results) must be all old or
// all new. The kill points follow the store's write-ahead log: the run is
// killed as its log reaches each frame, at a few delays after it.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

namespace fs = std::filesystem;

using Value = std::variant<long long, std::string>;
using Snapshot = std::map<std::string, Value>;

// Opens the file as another program would (replaying its WAL), checks it and
// reads every key.
Snapshot readStore(const std::string& path, std::string& integrity) {
  Snapshot snapshot;
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    integrity = "cannot open: " + std::string(sqlite3_errmsg(db));
    sqlite3_close(db);
    return snapshot;
  }
  sqlite3_stmt* statement = nullptr;
  integrity = "no answer";
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
      sqlite3_step(statement) == SQLITE_ROW) {
    integrity = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  if (sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr) == SQLITE_OK) {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
      if (sqlite3_column_type(statement, 1) == SQLITE_INTEGER) {
        snapshot[key] = static_cast<long long>(sqlite3_column_int64(statement, 1));
      } else {
        snapshot[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(statement, 1)));
      }
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return snapshot;
}

std::optional<Value> valueOf(const Snapshot& snapshot, const std::string& key) {
  auto it = snapshot.find(key);
  return it == snapshot.end() ? std::nullopt : std::optional<Value>(it->second);
}

std::string show(const std::optional<Value>& value) {
  if (!value) return "missing";
  if (const auto* number = std::get_if<long long>(&*value)) return std::to_string(*number);
  return '"' + std::get<std::string>(*value) + '"';
}

// The victory's records of level 1.
std::vector<std::string> outcomeKeys() {
  using keys::PersonalBest;
  std::vector<std::string> names = {keys::levelStars(1, keys::StarFamily::Regular)};
  for (PersonalBest which : {PersonalBest::Score, PersonalBest::Time, PersonalBest::Distance, PersonalBest::Combo,
                             PersonalBest::NinjaLost}) {
    names.push_back(keys::personalBest(1, which));
  }
  return names;
}

// A player who has won level 1 before with a poor result, so this run's
// victory changes every record.
void seedStore(const std::string& path) {
  auto store = openPreferenceStore(path);
  using keys::PersonalBest;
  store->setInt(keys::FirstTimePlay, 1);
  store->setInt(keys::PlayerLives, 3);
  store->setInt(keys::levelStars(1, keys::StarFamily::Regular), 1);
  store->setInt(keys::personalBest(1, PersonalBest::Score), 10);
  store->setInt(keys::personalBest(1, PersonalBest::Time), 100000);
  store->setInt(keys::personalBest(1, PersonalBest::Distance), 1);
  store->setInt(keys::personalBest(1, PersonalBest::Combo), 1);
  store->setInt(keys::personalBest(1, PersonalBest::NinjaLost), 6);
}

struct Trial {
  bool reached = false;  // the WAL held the frames asked for
  bool killed = false;
  int exitCode = -1;
};

// Runs the game on `prefs`; kills it `delay` after its WAL first holds
// `halfFrames` / 2 frames, unless it ends before.
Trial runAndKill(const std::string& prefs, const std::string& logFile, long halfFrames,
                 std::chrono::microseconds delay) {
  const std::string binary = TARVOLO_BINARY;
  std::vector<std::string> args = {binary, "--headless", "--level", "1", "--shot=-2.125,0.28@0", "--frames", "1300",
                                   "--prefs", prefs, "--log", logFile};
  const pid_t child = fork();
  if (child == 0) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execv(binary.c_str(), argv.data());
    _exit(127);
  }
  // A WAL is a 32-byte header, then frames of a 24-byte header and a page.
  constexpr long kPage = 4096;
  const long threshold = 32 + halfFrames * (24 + kPage) / 2;
  const std::string wal = prefs + "-wal";
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  Trial trial;
  std::optional<std::chrono::steady_clock::time_point> killAt;
  for (;;) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      trial.reached = killAt.has_value();
      trial.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      return trial;
    }
    const auto now = std::chrono::steady_clock::now();
    struct stat st {};
    if (!killAt && stat(wal.c_str(), &st) == 0 && st.st_size >= threshold) killAt = now + delay;
    if ((killAt && now >= *killAt) || now > giveUp) break;
    const timespec pause{0, 20'000};
    nanosleep(&pause, nullptr);
  }
  trial.reached = killAt.has_value();
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  trial.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
  if (!trial.killed) trial.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return trial;
}

TEST(StoreKill, AWonRunKilledWhileWritingLeavesOldOrNewValuesAndNoHalfOutcome) {
  testkit::TempDir dir;
  const std::string seed = dir.file("seed.sqlite");
  seedStore(seed);
  std::string integrity;
  const Snapshot before = readStore(seed, integrity);

  // The run left alone gives the new values.
  const std::string whole = dir.file("whole.sqlite");
  fs::copy_file(seed, whole);
  const Trial reference = runAndKill(whole, dir.file("whole.log"), 1'000'000, {});
  ASSERT_FALSE(reference.killed);
  ASSERT_EQ(reference.exitCode, 0) << "the run itself must succeed";
  const Snapshot after = readStore(whole, integrity);
  ASSERT_EQ(integrity, "ok");
  for (const std::string& key : outcomeKeys()) {
    ASSERT_NE(show(valueOf(before, key)), show(valueOf(after, key))) << key << ": the victory must change it";
  }
  std::vector<std::string> allKeys;
  for (const Snapshot* s : {&before, &after}) {
    for (const auto& [key, value] : *s) allKeys.push_back(key);
  }

  // Kill points: each frame the WAL reaches, at a few delays after it. A
  // frame count the run never reaches ends the series.
  // The longest delays reach past the last write, into the closing
  // checkpoint that copies the WAL into the file.
  using std::chrono::microseconds;
  const microseconds delays[] = {microseconds(0),    microseconds(100),  microseconds(500),
                                 microseconds(2000), microseconds(8000), microseconds(30000)};
  int kills = 0, trials = 0, newOutcomes = 0;
  bool reachedEnd = false;
  for (long halfFrames = 1; !reachedEnd && halfFrames <= 80; ++halfFrames) {
    for (microseconds delay : delays) {
      SCOPED_TRACE("killed " + std::to_string(delay.count()) + " us after the WAL held " +
                   std::to_string(halfFrames / 2.0) + " frames");
      const std::string path = dir.file("trial-" + std::to_string(trials) + ".sqlite");
      fs::copy_file(seed, path);
      const Trial trial = runAndKill(path, dir.file("trial-" + std::to_string(trials) + ".log"), halfFrames, delay);
      ++trials;
      if (trial.killed) {
        ++kills;
      } else {
        EXPECT_EQ(trial.exitCode, 0);
        reachedEnd = !trial.reached;
      }
      const Snapshot found = readStore(path, integrity);
      ASSERT_EQ(integrity, "ok");
      for (const std::string& key : allKeys) {
        const std::string value = show(valueOf(found, key));
        EXPECT_TRUE(value == show(valueOf(before, key)) || value == show(valueOf(after, key)))
            << key << " holds " << value << ", neither " << show(valueOf(before, key)) << " nor "
            << show(valueOf(after, key));
      }
      int outcomeNew = 0;
      std::string outcome;
      for (const std::string& key : outcomeKeys()) {
        const bool isNew = show(valueOf(found, key)) == show(valueOf(after, key));
        outcomeNew += isNew ? 1 : 0;
        outcome += key + "=" + show(valueOf(found, key)) + " ";
      }
      EXPECT_TRUE(outcomeNew == 0 || outcomeNew == static_cast<int>(outcomeKeys().size()))
          << "half a victory stored: " << outcome;
      if (outcomeNew > 0) ++newOutcomes;
      fs::remove(path);
      if (reachedEnd) break;
    }
  }
  EXPECT_TRUE(reachedEnd) << "the series of kill points must cover all the run's writes";
  EXPECT_GE(kills, 6) << "too few kills to mean anything";
  EXPECT_GT(newOutcomes, 0) << "some kill must come after the victory was stored";
  std::cout << trials << " trials, " << kills << " kills, " << newOutcomes << " with the victory stored\n";
}

}  // namespace
}  // namespace tarvolo
