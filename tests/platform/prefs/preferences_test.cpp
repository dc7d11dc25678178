/*
 * Checks the preference store by what it gives back, both for the in-memory store and for the
 * SQLite file. Shared cases play a list of changes into a store and compare typed reads, then do
 * so again after the file is reopened. The later tests disturb the file from outside: they kill a
 * writer, damage the bytes, block the path or hold the write lock, and then look at the reads, the
 * log and the files left behind. Tests that need files make their own temporary folder, and
 * closing a store before its file is touched or reopened is part of several checks.
 */
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sqlite3.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <variant>
#include <vector>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"
#include "testkit/StoreFile.h"

namespace tarvolo {
namespace {

namespace fs = std::filesystem;

// A fresh, empty folder for one test, removed afterwards.
struct FreshDir {
  fs::path root;
  FreshDir() {
    std::string pattern = (fs::temp_directory_path() / "tarvolo-prefs-XXXXXX").string();
    // mkdtemp overwrites the X characters with the name it picked, which is why it needs a
    // writable string and not a constant.
    root = mkdtemp(pattern.data());
  }
  ~FreshDir() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, and an exception leaving
    // a destructor would end the whole test run.
    fs::remove_all(root, ec);
  }
  std::string file(const std::string& name = "prefs.sqlite") const { return (root / name).string(); }
};

// Binary mode keeps the bytes exact for comparison. A file that cannot be opened reads as an empty
// string.
std::string readBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeBytes(const std::string& path, const std::string& bytes) {
  // Replaces what the file held. The temporary stream closes at the end of the statement, so the
  // bytes are written out before the caller goes on.
  std::ofstream(path, std::ios::binary) << bytes;
}

std::string randomBytes(size_t size, unsigned seed) {
  // The same seed gives the same bytes on each run, so a failure can be repeated. Each draw keeps
  // only its low eight bits.
  std::mt19937 rng(seed);
  std::string bytes(size, '\0');
  for (char& c : bytes) c = static_cast<char>(rng());
  return bytes;
}

// Names in `dir` that start with `prefix`.
std::vector<std::string> entriesStartingWith(const fs::path& dir, const std::string& prefix) {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    // Searching backwards from position 0 can only match at the very start of the name, so this is
    // a prefix test.
    if (name.rfind(prefix, 0) == 0) names.push_back(name);
  }
  return names;
}

// --- Semantics shared by both stores ----------------------------------------

struct Op {
  // The kind decides which fields count: number goes with SetInt, text with SetText, and DeleteAll
  // uses not even the key.
  enum Kind { SetInt, SetText, Delete, DeleteAll } kind;
  std::string key;
  std::int32_t number = 0;
  std::string text;
};
Op setInt(std::string key, std::int32_t v) { return {Op::SetInt, std::move(key), v, {}}; }
Op setText(std::string key, std::string v) { return {Op::SetText, std::move(key), 0, std::move(v)}; }
Op del(std::string key) { return {Op::Delete, std::move(key), 0, {}}; }
Op delAll() { return {Op::DeleteAll, {}, 0, {}}; }

// Marks a key that must read as absent, which neither the number 0 nor an empty text could express
// in the variant.
struct Missing {};
using Holds = std::variant<Missing, std::int32_t, std::string>;
struct Expect {
  std::string key;
  Holds holds;
};

// The ops run in order on an empty store, and the expectations are checked only after the last
// one.
struct SemanticsCase {
  const char* name;
  std::vector<Op> ops;
  std::vector<Expect> expect;
};

// Test parameters print as their case name.
template <typename Case>
requires requires(const Case& c) { c.name; }
// GoogleTest finds this overload through the namespace of the case type. The constraint limits it
// to types with a name member, so other parameter types keep their default printing.
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
// If a store pasted keys into its SQL text, the quote would end the literal and the rest would run
// as a statement. Treated as plain data, it is a key like the others.
const std::string kInjection = "x'); DELETE FROM prefs; --";
// Mixes UTF-8 sequences of two, three and four bytes with plain ASCII, and serves as both key and
// value.
const std::string kUnicode = "Ninja \xE5\xBF\x8D\xE8\x80\x85 \xC3\xBC\xE2\x9C\x93 \xF0\x9F\xA5\xB7";
const std::string kLongText(200000, 'z');

// Must stay below the strings it copies: objects at namespace scope in one source file are
// initialised in the order they are defined.
const std::vector<SemanticsCase> kSemanticsCases = {
    {"MissingKeysReadDefaults", {}, {{"PlayerTotalCoins", Missing{}}, {"", Missing{}}}},
    {"TextReplacesInt", {setInt("k", 5), setText("k", "five")}, {{"k", std::string("five")}}},
    {"IntReplacesText", {setText("k", "five"), setInt("k", 5)}, {{"k", 5}}},
    {"LastWriteWins",
     {setInt("k", 1), setInt("k", 2), setText("t", "a"), setText("t", "b")},
     {{"k", 2}, {"t", std::string("b")}}},
    {"EmptyTextIsStillText", {setInt("k", 9), setText("k", "")}, {{"k", std::string("")}}},
    {"DeleteKeyRemovesOnlyThatKey",
     {setInt("a", 1), setText("b", "two"), del("a"), del("neverSet")},
     {{"a", Missing{}}, {"b", std::string("two")}}},
    {"DeleteAllThenWrite",
     {setInt("a", 1), setText("b", "two"), delAll(), setInt("c", 3)},
     {{"a", Missing{}}, {"b", Missing{}}, {"c", 3}}},
    {"ThirtyTwoBitExtremes",
     {setInt("min", kMin), setInt("max", kMax), setInt("zero", 0), setInt("neg", -1)},
     {{"min", kMin}, {"max", kMax}, {"zero", 0}, {"neg", -1}}},
    {"KeysAreCaseSensitive",
     {setInt("Coins", 1), setInt("coins", 2)},
     {{"Coins", 1}, {"coins", 2}, {"COINS", Missing{}}}},
    {"KeysWithQuotesAndUnicode",
     {setInt("it's", 1), setInt("\"quoted\"", 2), setInt(kInjection, 3), setText(kUnicode, kUnicode),
      setInt("", 4), setInt("with space\t", 5)},
     {{"it's", 1}, {"\"quoted\"", 2}, {kInjection, 3}, {kUnicode, kUnicode}, {"", 4}, {"with space\t", 5}}},
    {"LongTextRoundTrips", {setText("big", kLongText)}, {{"big", kLongText}}},
};

// Reads each key as both types, because a value of one type must look absent to the other getter.
// For k holding "five", getInt gives the passed default, or 0 without one, and getString gives the
// text.
void checkExpectations(const PreferenceStore& store, const std::vector<Expect>& expectations) {
  // No case stores -77, so getting it back shows that the default was used and not a saved number.
  constexpr std::int32_t kDefault = -77;
  for (const Expect& e : expectations) {
    SCOPED_TRACE("key \"" + e.key + "\"");
    if (const auto* number = std::get_if<std::int32_t>(&e.holds)) {
      EXPECT_EQ(store.getInt(e.key, kDefault), *number);
      EXPECT_EQ(store.getInt(e.key), *number);
      EXPECT_EQ(store.getString(e.key), "");
    } else if (const auto* text = std::get_if<std::string>(&e.holds)) {
      EXPECT_EQ(store.getInt(e.key, kDefault), kDefault);
      EXPECT_EQ(store.getInt(e.key), 0);
      EXPECT_EQ(store.getString(e.key), *text);
    } else {
      EXPECT_EQ(store.getInt(e.key, kDefault), kDefault);
      EXPECT_EQ(store.getInt(e.key), 0);
      EXPECT_EQ(store.getString(e.key), "");
    }
  }
}

enum class StoreKind { Memory, Sqlite };

class PreferenceSemantics : public ::testing::TestWithParam<std::tuple<StoreKind, SemanticsCase>> {
 protected:
  FreshDir dir;
};

TEST_P(PreferenceSemantics, ReadsMatchWrites) {
  // The memory store never uses the path; only the SQLite branch and the reopening below do.
  const auto& [kind, c] = GetParam();
  const std::string path = dir.file();
  auto store = kind == StoreKind::Memory ? makeMemoryPreferenceStore() : openPreferenceStore(path);
  for (const Op& op : c.ops) {
    switch (op.kind) {
      case Op::SetInt:
        store->setInt(op.key, op.number);
        break;
      case Op::SetText:
        store->setString(op.key, op.text);
        break;
      case Op::Delete:
        store->deleteKey(op.key);
        break;
      case Op::DeleteAll:
        store->deleteAll();
        break;
    }
  }
  checkExpectations(*store, c.expect);
  if (kind == StoreKind::Sqlite) {
    SCOPED_TRACE("after reopening the file");
    // Closes the first store before the file is opened again, so the second round of checks
    // depends on what was saved and not on the state of the old object.
    store.reset();
    checkExpectations(*openPreferenceStore(path), c.expect);
  }
}

// Combine pairs both stores with the 11 cases, which makes 22 tests.
INSTANTIATE_TEST_SUITE_P(BothStores, PreferenceSemantics,
                         ::testing::Combine(::testing::Values(StoreKind::Memory, StoreKind::Sqlite),
                                            ::testing::ValuesIn(kSemanticsCases)),
                         [](const auto& info) {
                           // Each case name occurs once per store, so the prefix is needed to keep
                           // the test names unique.
                           return std::string(std::get<0>(info.param) == StoreKind::Memory ? "Memory_"
                                                                                           : "Sqlite_") +
                                  std::get<1>(info.param).name;
                         });

// --- Durability ---------------------------------------------------------------

TEST(PreferenceFile, WriteSurvivesTheWriterBeingKilled) {
  FreshDir dir;
  const std::string path = dir.file();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  // The fork comes before this process opens the store, since an SQLite connection must not be
  // carried into a child process.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    close(ready[0]);
    auto store = openPreferenceStore(path);
    store->setInt("PlayerTotalCoins", 10);
    store->setInt("PlayerTotalCoins", 1234);
    store->setString("LastRewardTime", "2019-02-12T10:00:00.0000000+01:00");
    // Tell the parent the calls have returned, then wait to be killed.
    if (write(ready[1], "w", 1) != 1) _exit(1);
    // Never returning keeps the destructor of the store from running, so nothing gets a chance to
    // be flushed or tidied at close.
    for (;;) pause();
  }
  // With the parent's copy of the write end closed, a child that dies early ends the pipe. poll
  // then returns at once, read gives 0 bytes and wrote becomes false, without waiting out the 30
  // seconds.
  close(ready[1]);
  pollfd wait{ready[0], POLLIN, 0};
  const bool signalled = poll(&wait, 1, 30000) == 1;
  char byte = 0;
  const bool wrote = signalled && read(ready[0], &byte, 1) == 1;
  close(ready[0]);
  // The child is killed and reaped before the first ASSERT below, because a failing ASSERT leaves
  // the test and would leave the child behind.
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  ASSERT_TRUE(wrote) << "the writer did not report its writes";
  // Tells a child ended by the signal from one that left through _exit, which would not count as a
  // killed writer.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
  // The killed writer never closed the file: its writes live only in the WAL.
  ASSERT_TRUE(fs::exists(path + "-wal"));

  auto store = openPreferenceStore(path);
  EXPECT_EQ(store->getInt("PlayerTotalCoins"), 1234);
  EXPECT_EQ(store->getString("LastRewardTime"), "2019-02-12T10:00:00.0000000+01:00");
}

// --- Broken files ---------------------------------------------------------------

struct CorruptCase {
  const char* name;
  // Gets the path in an empty folder and must leave a closed, broken file there, since its bytes
  // are read right afterwards.
  std::function<void(const std::string& path)> make;
  bool withStaleWal;  // a -wal side file next to it must travel along
};

const std::vector<CorruptCase> kCorruptCases = {
    {"RandomBytes", [](const std::string& path) { writeBytes(path, randomBytes(8192, 7)); }, true},
    {"TruncatedStore",
     [](const std::string& path) {
       {
         // The inner block closes the store before the file is cut. The 40 texts of 900 bytes come
         // to 36,000 bytes, so halving the file takes real content away.
         auto store = openPreferenceStore(path);
         for (int i = 0; i < 40; ++i)
           store->setString("Level." + std::to_string(i), std::string(900, 'a' + i % 26));
       }
       fs::resize_file(path, fs::file_size(path) / 2);
     },
     false},
    {"ForeignPrefsTable",
     [](const std::string& path) {
       // SQLite can read this file without trouble; only the columns of its prefs table differ. It
       // shows that the check covers the table's shape as well as damaged bytes.
       testkit::runSqlOnStoreFile(path, "CREATE TABLE prefs(name TEXT, amount REAL); INSERT INTO prefs VALUES('gold', 1.5);");
     },
     false},
};

class PreferenceCorruption : public ::testing::TestWithParam<CorruptCase> {
 protected:
  FreshDir dir;
};

TEST_P(PreferenceCorruption, FileIsMovedAsideAndAFreshStoreStarts) {
  const std::string path = dir.file();
  GetParam().make(path);
  const std::string original = readBytes(path);
  // Another seed than the one for the store file, so the two contents cannot be mistaken for each
  // other.
  const std::string staleWal = randomBytes(4096, 11);
  if (GetParam().withStaleWal) writeBytes(path + "-wal", staleWal);

  log::LogCapture log;
  auto store = openPreferenceStore(path);

  std::vector<std::string> aside;
  for (const std::string& name : entriesStartingWith(dir.root, "prefs.sqlite.corrupt-")) {
    // Side files moved along share the prefix, so they are left out to count only main files.
    if (!name.ends_with("-wal") && !name.ends_with("-shm")) aside.push_back(name);
  }
  ASSERT_EQ(aside.size(), 1u);
  // Comparing inside EXPECT_TRUE keeps a failure from printing kilobytes of binary data.
  EXPECT_TRUE(readBytes(dir.file(aside[0])) == original) << "the broken file must be kept as found";
  if (GetParam().withStaleWal) {
    // The suffix comes after the complete new name, because SQLite looks for a WAL under the
    // database name plus "-wal".
    EXPECT_TRUE(readBytes(dir.file(aside[0] + "-wal")) == staleWal) << "its WAL must travel with it";
  }
  EXPECT_TRUE(log.contains("corrupt"));
  EXPECT_TRUE(log.contains(aside[0]));

  // Level.0 was written in the truncated case, so this also shows that no remains of the old file
  // are taken over.
  EXPECT_EQ(store->getInt("Level.0", -1), -1);
  EXPECT_EQ(store->getString("Level.0"), "");
  store->setInt("PlayerLives", 3);
  store.reset();
  // The first opening logged "corrupt", so the log has to be emptied before the check on the
  // second opening means anything.
  log.clear();
  EXPECT_EQ(openPreferenceStore(path)->getInt("PlayerLives"), 3);
  EXPECT_FALSE(log.contains("corrupt")) << "the fresh store must pass its own check";
}

INSTANTIATE_TEST_SUITE_P(Files, PreferenceCorruption, ::testing::ValuesIn(kCorruptCases),
                         [](const auto& info) { return std::string(info.param.name); });

struct UnusableCase {
  const char* name;
  std::function<std::string(const FreshDir& dir)> make;  // returns the store path
};

const std::vector<UnusableCase> kUnusableCases = {
    {"FolderBlockedByAFile",
     [](const FreshDir& dir) {
       // A regular file stands where a parent folder is needed. Unlike folder permissions, this
       // stops root as well.
       writeBytes(dir.file("blocker"), "not a folder");
       return dir.file("blocker/tarvolo/prefs.sqlite");
     }},
    {"PathIsAFolder",
     [](const FreshDir& dir) {
       fs::create_directory(dir.file("prefs.sqlite"));
       return dir.file("prefs.sqlite");
     }},
};

class PreferenceFallback : public ::testing::TestWithParam<UnusableCase> {
 protected:
  FreshDir dir;
};

TEST_P(PreferenceFallback, UnusableLocationFallsBackToMemory) {
  const std::string path = GetParam().make(dir);
  log::LogCapture log;
  auto store = openPreferenceStore(path);
  ASSERT_NE(store, nullptr);
  EXPECT_TRUE(log.contains("in memory")) << "expected a log line about the memory fallback";
  EXPECT_TRUE(log.contains(path));
  EXPECT_TRUE(entriesStartingWith(dir.root, "prefs.sqlite.corrupt-").empty()) << "nothing is moved aside";

  // The fallback must still work as a store for the rest of the run, not just be non-null.
  store->setInt("PlayerLives", 2);
  store->setString("SavedHeartTime", "638000000000000000");
  EXPECT_EQ(store->getInt("PlayerLives"), 2);
  EXPECT_EQ(store->getString("SavedHeartTime"), "638000000000000000");
}

INSTANTIATE_TEST_SUITE_P(Locations, PreferenceFallback, ::testing::ValuesIn(kUnusableCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Values written by hand with the sqlite3 shell that the game cannot read.
TEST(PreferenceFile, UnreadableValuesReadAsMissingWithOneWarning) {
  FreshDir dir;
  const std::string path = dir.file();
  // Opened and dropped at once, only so that the prefs table exists for the INSERT.
  openPreferenceStore(path);
  // 5000000000 is above the 32-bit maximum of 2147483647, and the next two have types that neither
  // getter returns. Ok shows that a readable row beside them is unaffected.
  testkit::runSqlOnStoreFile(path, "INSERT INTO prefs VALUES ('Wide', 5000000000), ('Real', 1.5), ('Blob', x'00ff'), ('Ok', 8);");

  log::LogCapture log;
  auto store = openPreferenceStore(path);
  EXPECT_EQ(store->getInt("Wide", -1), -1);
  // The repeated read is deliberate: the count of 1 below holds only if the second read adds no
  // further warning.
  EXPECT_EQ(store->getInt("Wide", -1), -1);
  EXPECT_EQ(store->getInt("Real", -1), -1);
  EXPECT_EQ(store->getString("Blob"), "");
  EXPECT_EQ(store->getInt("Ok"), 8);
  EXPECT_EQ(log.count("\"Wide\""), 1u);
  EXPECT_EQ(log.count("\"Real\""), 1u);
  EXPECT_EQ(log.count("\"Blob\""), 1u);
}

// --- Writes that fail while the game runs ----------------------------------------

// Another program holding the write lock makes every write fail, as a full
// disk would; the session must go on seeing its own changes and save them
// once writing works again.
TEST(PreferenceWriteFailure, FailedChangesAreKeptAndSavedLater) {
  FreshDir dir;
  const std::string path = dir.file();
  // The short wait of 20 ms lets the blocked writes below fail quickly.
  auto opened = SqlitePreferenceStore::open(path, std::chrono::milliseconds(20));
  ASSERT_EQ(opened.status, SqlitePreferenceStore::OpenStatus::Opened) << opened.reason;
  SqlitePreferenceStore& store = *opened.store;
  store.setInt("Old", 1);
  store.setInt("Kept", 2);

  sqlite3* locker = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &locker), SQLITE_OK);
  // IMMEDIATE takes the write lock at once; a plain BEGIN would take none until its first
  // statement needed one.
  ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  log::LogCapture log;
  store.setInt("Coins", 7);
  store.deleteKey("Old");
  EXPECT_TRUE(log.contains("Cannot save preference \"Coins\""));
  EXPECT_TRUE(store.hasUnsavedChanges());
  EXPECT_EQ(store.getInt("Coins"), 7);
  // The file still holds Old at this point, so the pending delete has to hide the saved value.
  EXPECT_EQ(store.getInt("Old", -1), -1);
  EXPECT_EQ(store.getInt("Kept"), 2);
  sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);

  // This write finds the lock free and must carry the earlier changes with it: Coins, the delete
  // of Old, and Gems itself.
  store.setInt("Gems", 3);
  EXPECT_FALSE(store.hasUnsavedChanges());
  EXPECT_TRUE(log.contains("Saved the preference changes"));
  {
    // A second store on the same file shows what was really saved, as the first one could answer
    // from its pending changes.
    auto reopened = openPreferenceStore(path);
    EXPECT_EQ(reopened->getInt("Coins"), 7);
    EXPECT_EQ(reopened->getInt("Gems"), 3);
    EXPECT_EQ(reopened->getInt("Old", -1), -1);
    EXPECT_EQ(reopened->getInt("Kept"), 2);
  }

  // A delete-all that fails hides every saved key from this run until saved.
  ASSERT_EQ(sqlite3_exec(locker, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  store.deleteAll();
  // The order of pending changes matters here: Name is set after the delete-all, so it must
  // survive when both are saved, while Kept and Coins go.
  store.setString("Name", "ninja");
  EXPECT_EQ(store.getInt("Kept", -1), -1);
  EXPECT_EQ(store.getString("Name"), "ninja");
  sqlite3_exec(locker, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(locker);
  store.setInt("Lives", 3);
  EXPECT_FALSE(store.hasUnsavedChanges());
  auto reopened = openPreferenceStore(path);
  EXPECT_EQ(reopened->getInt("Kept", -1), -1);
  EXPECT_EQ(reopened->getInt("Coins", -1), -1);
  EXPECT_EQ(reopened->getString("Name"), "ninja");
  EXPECT_EQ(reopened->getInt("Lives"), 3);
}

// --- Default location ---------------------------------------------------------------

struct PathCase {
  const char* name;
  // An empty optional means the variable is not set at all, which differs from one set to an empty
  // string.
  std::optional<std::string> dataHome, home;
  std::string expected;
};

class PreferencePath : public ::testing::TestWithParam<PathCase> {
 protected:
  // The environment belongs to the whole process, so both variables are recorded here and put back
  // in TearDown, also after a failed check.
  void SetUp() override {
    for (const char* name : {"XDG_DATA_HOME", "HOME"}) {
      const char* value = std::getenv(name);
      // Copies the text, because the pointer from getenv may no longer be valid once the variable
      // is changed.
      saved_.emplace_back(name, value ? std::optional<std::string>(value) : std::nullopt);
    }
  }
  void TearDown() override {
    for (const auto& [name, value] : saved_) set(name, value);
  }
  static void set(const char* name, const std::optional<std::string>& value) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

TEST_P(PreferencePath, FollowsTheDataFolderRules) {
  set("XDG_DATA_HOME", GetParam().dataHome);
  set("HOME", GetParam().home);
  EXPECT_EQ(defaultPreferencePath(), GetParam().expected);
}

// An absolute XDG_DATA_HOME wins; an empty or relative one gives way to .local/share under HOME.
// With neither variable set, the result is a file with another name in the current folder.
INSTANTIATE_TEST_SUITE_P(
    Environments, PreferencePath,
    ::testing::Values(PathCase{"DataHome", "/data/u", "/home/u", "/data/u/tarvolo/prefs.sqlite"},
                      PathCase{"EmptyDataHome", "", "/home/u", "/home/u/.local/share/tarvolo/prefs.sqlite"},
                      PathCase{"RelativeDataHomeIgnored", "rel/data", "/home/u",
                               "/home/u/.local/share/tarvolo/prefs.sqlite"},
                      PathCase{"NoHome", std::nullopt, std::nullopt, "./tarvolo-prefs.sqlite"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tarvolo
