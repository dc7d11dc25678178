// Where the store lives: a folder that takes no new files still saves, a
// second running copy of the game is told at start, and paths that are not
// regular files are refused before anything is created next to them.
#include <gtest/gtest.h>
#include <grp.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "testkit/StoreFile.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

namespace fs = std::filesystem;

constexpr int kCannotDropRoot = 77;

// Runs `work` in a child process that folder permissions apply to: root is
// not stopped by them, so as root the child first becomes "nobody". Returns
// the child's exit code, and what it wrote to the pipe in `said`.
int runUnprivileged(const std::function<std::string()>& work, std::string& said) {
  int channel[2];
  if (pipe(channel) != 0) return -1;
  const pid_t child = fork();
  if (child == 0) {
    close(channel[0]);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)) {
      _exit(kCannotDropRoot);
    }
    const std::string text = work();
    const bool written = write(channel[1], text.data(), text.size()) == static_cast<ssize_t>(text.size());
    _exit(written ? 0 : 1);
  }
  close(channel[1]);
  char buffer[4096];
  ssize_t n;
  while ((n = read(channel[0], buffer, sizeof buffer)) > 0) said.append(buffer, static_cast<size_t>(n));
  close(channel[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ReadOnlyFolderCase {
  const char* name;
  bool rollbackFileWithJournal;  // else: a WAL-mode store, as the game makes them
  const char* logged;
};

class PreferenceReadOnlyFolder : public ::testing::TestWithParam<ReadOnlyFolderCase> {};

// The folder refuses new files (no WAL, no journal can be created) but the
// store file itself is writable: the run's changes, a batch among them, must
// reach the file, and the log says which journal is used.
TEST_P(PreferenceReadOnlyFolder, KeepsSavingWithARollbackJournal) {
  testkit::TempDir dir;
  const fs::path folder = fs::path(dir.path()) / "store";
  fs::create_directory(folder);
  const std::string path = (folder / "prefs.sqlite").string();
  openPreferenceStore(path)->setInt("Coins", 1);
  if (GetParam().rollbackFileWithJournal) {
    testkit::runSqlOnStoreFile(path, "PRAGMA journal_mode=DELETE");
    std::ofstream(path + "-journal").flush();
    fs::permissions(path + "-journal", fs::perms(0666));
  }
  fs::permissions(dir.path(), fs::perms(0755));
  fs::permissions(path, fs::perms(0666));
  fs::permissions(folder, fs::perms(0555));

  std::string said;
  const int code = runUnprivileged(
      [&] {
        log::LogCapture log;
        {
          auto store = openPreferenceStore(path);
          store->setInt("Coins", 7);
          PreferenceBatch batch(*store);
          store->setInt("Stars", 3);
          store->setInt("Best", 450);
          batch.commit();
        }
        std::string text;
        for (const std::string& line : log.lines()) text += line + "\n";
        return text;
      },
      said);
  fs::permissions(folder, fs::perms(0755));
  if (code == kCannotDropRoot) GTEST_SKIP() << "cannot run a process without root here";
  ASSERT_EQ(code, 0) << said;

  EXPECT_NE(said.find(GetParam().logged), std::string::npos) << said;
  EXPECT_EQ(said.find("in memory for this run only"), std::string::npos) << said;
  EXPECT_EQ(said.find("Cannot save"), std::string::npos) << said;
  EXPECT_EQ(testkit::storeFileValue(path, "Coins"), 7);
  EXPECT_EQ(testkit::storeFileValue(path, "Stars"), 3);
  EXPECT_EQ(testkit::storeFileValue(path, "Best"), 450);
  // Back in a folder that takes files, the store returns to WAL.
  log::LogCapture log;
  EXPECT_EQ(openPreferenceStore(path)->getInt("Coins"), 7);
  EXPECT_FALSE(log.contains("journal")) << "WAL again once the folder takes its files";
}

INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceReadOnlyFolder,
    ::testing::Values(ReadOnlyFolderCase{"WalStoreNoJournalPossible", false, "the journal is kept in memory"},
                      ReadOnlyFolderCase{"RollbackStoreWithJournalFile", true, "rollback journal file"}),
    [](const auto& info) { return std::string(info.param.name); });

// Another process (a second copy of the game) holds the store.
class PreferenceHeldElsewhere : public ::testing::Test {
 protected:
  void SetUp() override {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    holder_ = fork();
    ASSERT_GE(holder_, 0);
    if (holder_ == 0) {
      close(ready[0]);
      auto store = openPreferenceStore(path);
      store->setInt("Coins", 5);
      if (write(ready[1], "r", 1) != 1) _exit(1);
      for (;;) pause();
    }
    close(ready[1]);
    char byte = 0;
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    close(ready[0]);
  }
  void TearDown() override {
    if (holder_ > 0) {
      kill(holder_, SIGKILL);
      waitpid(holder_, nullptr, 0);
    }
  }
  testkit::TempDir dir;
  const std::string path = dir.file("prefs.sqlite");
  pid_t holder_ = -1;
};

TEST_F(PreferenceHeldElsewhere, IsReportedAtOnceNotAtEachWrite) {
  const auto started = std::chrono::steady_clock::now();
  auto opened = SqlitePreferenceStore::open(path, std::chrono::seconds(5));
  EXPECT_EQ(opened.status, SqlitePreferenceStore::OpenStatus::InUse) << opened.reason;
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2)) << "no busy wait";

  const PreferenceOpening game = openPreferenceStoreForGame(path);
  EXPECT_EQ(game.store, nullptr);
  EXPECT_NE(game.refusal.find("in use"), std::string::npos) << game.refusal;

  // The same check from the game binary: a clear message and a failing exit.
  testkit::ProgramRun run = testkit::runProgram(std::string(TARVOLO_BINARY) + " --headless --frames 5 --prefs " +
                                                path + " --log " + dir.file("game.log"));
  EXPECT_NE(run.exitCode, 0);
  EXPECT_NE(run.output.find("is in use"), std::string::npos) << run.output;
  EXPECT_NE(run.output.find("Only one copy of the game"), std::string::npos) << run.output;

  // Once the other copy is gone, the store opens with what it saved.
  kill(holder_, SIGKILL);
  waitpid(holder_, nullptr, 0);
  holder_ = -1;
  const PreferenceOpening later = openPreferenceStoreForGame(path);
  ASSERT_NE(later.store, nullptr) << later.refusal;
  EXPECT_EQ(later.store->getInt("Coins"), 5);
}

// Paths that are not regular files: nothing is created next to them, and
// the game says why and does not start.
TEST(PreferencePathKind, NonRegularFilesAreRefused) {
  testkit::TempDir dir;
  const std::string fifo = dir.file("pipe");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  const bool devNullJournalBefore = fs::exists("/dev/null-journal");
  for (const std::string& path : {std::string("/dev/null"), dir.path(), fifo}) {
    SCOPED_TRACE(path);
    const PreferenceOpening game = openPreferenceStoreForGame(path);
    EXPECT_EQ(game.store, nullptr);
    EXPECT_NE(game.refusal.find("not a regular file"), std::string::npos) << game.refusal;
    EXPECT_EQ(SqlitePreferenceStore::open(path).status, SqlitePreferenceStore::OpenStatus::NotAFile);
    for (const char* suffix : {"-journal", "-wal", "-shm"}) EXPECT_FALSE(fs::exists(path + suffix)) << suffix;
  }
  testkit::ProgramRun run = testkit::runProgram(std::string(TARVOLO_BINARY) + " --headless --frames 5 --prefs /dev/null");
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.output.find("/dev/null is a device or other special file, not a regular file"), std::string::npos)
      << run.output;
  if (!devNullJournalBefore) {
    EXPECT_FALSE(fs::exists("/dev/null-journal"));
  }
  EXPECT_FALSE(fs::exists("/dev/tarvolo.log")) << "no log file is put next to a refused store";
}

}  // namespace
}  // namespace tarvolo
