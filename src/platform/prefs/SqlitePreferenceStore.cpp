#include "platform/prefs/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <mutex>
#include <utility>

#include "platform/Log.h"

namespace tarvolo {

namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " value ANY NOT NULL"
    ") STRICT, WITHOUT ROWID";
// Keys and values are always bound as parameters, never written into SQL.
constexpr const char* kSelect = "SELECT value FROM prefs WHERE key = ?1";
constexpr const char* kUpsert =
    "INSERT INTO prefs (key, value) VALUES (?1, ?2)"
    " ON CONFLICT (key) DO UPDATE SET value = excluded.value";
constexpr const char* kDelete = "DELETE FROM prefs WHERE key = ?1";
constexpr const char* kDeleteAll = "DELETE FROM prefs";

bool isDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

std::string describe(sqlite3* db, int rc) {
  return fmt::format("{} (SQLite code {})", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc), rc);
}

// Makes a prepared statement reusable once the caller is done with its row.
// Resetting also ends the read transaction a SELECT holds open in WAL mode.
struct ResetGuard {
  sqlite3_stmt* statement;
  ~ResetGuard() {
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
  }
};

void bindText(sqlite3_stmt* statement, int index, const std::string& text) {
  sqlite3_bind_text64(statement, index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

// Outcome of one of the fixed set-up statements.
struct Outcome {
  int rc = SQLITE_OK;
  std::string message;     // set when rc is not SQLITE_OK
  std::string firstValue;  // first column of the first row, if any
  bool ok() const { return rc == SQLITE_OK; }
};

Outcome runFixed(sqlite3* db, const char* sql) {
  Outcome outcome;
  sqlite3_stmt* statement = nullptr;
  outcome.rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (outcome.rc != SQLITE_OK) {
    outcome.message = describe(db, outcome.rc);
    return outcome;
  }
  bool first = true;
  int rc;
  while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
    if (first) {
      const unsigned char* text = sqlite3_column_text(statement, 0);
      if (text) outcome.firstValue = reinterpret_cast<const char*>(text);
      first = false;
    }
  }
  if (rc != SQLITE_DONE) {
    outcome.rc = rc;
    outcome.message = describe(db, rc);
  }
  sqlite3_finalize(statement);
  return outcome;
}

SqlitePreferenceStore::OpenResult failure(SqlitePreferenceStore::OpenStatus status, std::string reason) {
  SqlitePreferenceStore::OpenResult result;
  result.status = status;
  result.reason = std::move(reason);
  return result;
}

std::string systemError(int error) { return std::strerror(error); }

bool sideFileExists(const std::string& fileName, const char* suffix) {
  std::error_code ec;
  return std::filesystem::exists(std::filesystem::symlink_status(fileName + suffix, ec));
}

// Writes a page (the header's user version, to its own value) and rolls it
// back: fails when the journal this mode needs cannot be made.
Outcome probeWrite(sqlite3* db) {
  Outcome begun = runFixed(db, "BEGIN IMMEDIATE");
  if (!begun.ok()) return begun;
  Outcome version = runFixed(db, "PRAGMA user_version");
  if (version.ok()) {
    const std::string set = "PRAGMA user_version = " + std::to_string(std::atoll(version.firstValue.c_str()));
    version = runFixed(db, set.c_str());
  }
  runFixed(db, "ROLLBACK");
  return version;
}

}  // namespace

// --- The file lock ----------------------------------------------------------

struct PreferenceFileLock {
  int fd = -1;
  ~PreferenceFileLock() {
    if (fd >= 0) ::close(fd);
  }
};

namespace {

struct LockRegistry {
  std::mutex mutex;
  std::map<std::pair<dev_t, ino_t>, std::weak_ptr<PreferenceFileLock>> held;
};

LockRegistry& lockRegistry() {
  static LockRegistry registry;
  return registry;
}

struct LockResult {
  std::shared_ptr<PreferenceFileLock> lock;
  std::optional<SqlitePreferenceStore::OpenResult> refused;
};

// Opens (creating an empty one if needed) and flock()s the store file before
// SQLite touches it. A path that is not a regular file is refused here, so
// SQLite never puts side files next to a device ("/dev/null-journal").
LockResult lockStoreFile(const std::string& fileName) {
  using enum SqlitePreferenceStore::OpenStatus;
  LockResult result;
  LockRegistry& registry = lockRegistry();
  std::lock_guard guard(registry.mutex);
  struct stat st {};
  if (::stat(fileName.c_str(), &st) == 0) {
    if (!S_ISREG(st.st_mode)) {
      result.refused = failure(NotAFile, "it is not a regular file");
      return result;
    }
    // A store of this process already holds the file: share its lock. A new
    // descriptor here would, once closed, drop that store's SQLite locks.
    auto known = registry.held.find({st.st_dev, st.st_ino});
    if (known != registry.held.end()) {
      if (auto lock = known->second.lock()) {
        result.lock = std::move(lock);
        return result;
      }
    }
  } else if (errno != ENOENT) {
    result.refused = failure(Failed, systemError(errno));
    return result;
  }

  int fd = ::open(fileName.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM)) {
    const int createError = errno;
    fd = ::open(fileName.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) errno = createError;
  }
  if (fd < 0) {
    result.refused = failure(Failed, systemError(errno));
    return result;
  }
  auto lock = std::make_shared<PreferenceFileLock>();
  lock->fd = fd;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    result.refused = failure(NotAFile, "it is not a regular file");
    return result;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    if (errno == EWOULDBLOCK) {
      result.refused = failure(InUse, "another running copy of the game (or another program) has it open");
      return result;
    }
    // A file system without flock(): the store works, unguarded.
    log::warn("Preference store {} cannot be locked ({}); a second copy of the game would not be noticed",
              fileName, systemError(errno));
  }
  std::erase_if(registry.held, [](const auto& entry) { return entry.second.expired(); });
  registry.held[{st.st_dev, st.st_ino}] = lock;
  result.lock = std::move(lock);
  return result;
}

// A WAL-mode file whose folder takes no new files cannot even be read: SQLite
// must create the WAL's side files first. With no WAL beside it, everything
// is in the file itself, and marking its header as rollback mode (the two
// format bytes, as PRAGMA journal_mode=DELETE would after a checkpoint) makes
// it usable. False, with `error` set, when that is not safely possible.
bool leaveWalMode(const PreferenceFileLock& lock, const std::string& fileName, std::string& error) {
  if (sideFileExists(fileName, "-wal") || sideFileExists(fileName, "-shm")) {
    error = "its WAL files exist";
    return false;
  }
  unsigned char header[20] = {};
  if (::pread(lock.fd, header, sizeof header, 0) != static_cast<ssize_t>(sizeof header) ||
      std::memcmp(header, "SQLite format 3", 16) != 0 || header[18] != 2 || header[19] != 2) {
    error = "it is not a WAL-mode database";
    return false;
  }
  const unsigned char rollbackMode[2] = {1, 1};
  if (::pwrite(lock.fd, rollbackMode, 2, 18) != 2 || ::fsync(lock.fd) != 0) {
    error = systemError(errno);
    return false;
  }
  return true;
}

}  // namespace

void SqlitePreferenceStore::CloseDatabase::operator()(sqlite3* db) const { sqlite3_close_v2(db); }
void SqlitePreferenceStore::FinalizeStatement::operator()(sqlite3_stmt* statement) const {
  sqlite3_finalize(statement);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::open(const std::string& path,
                                                              std::chrono::milliseconds busyTimeout) {
  return openOnce(path, busyTimeout, true);
}

SqlitePreferenceStore::OpenResult SqlitePreferenceStore::openOnce(const std::string& path,
                                                                  std::chrono::milliseconds busyTimeout,
                                                                  bool mayLeaveWal) {
  using enum OpenStatus;
  if (path.empty()) return failure(Failed, "no file name given");
  // An absolute name is never taken for a "file:" URI or for ":memory:".
  std::error_code ec;
  const std::string fileName = std::filesystem::absolute(path, ec).string();
  if (ec) return failure(Failed, ec.message());

  // Declared before the connection, so it is closed after it.
  LockResult locked = lockStoreFile(fileName);
  if (locked.refused) return std::move(*locked.refused);

  sqlite3* raw = nullptr;
  const int rc = sqlite3_open_v2(fileName.c_str(), &raw,
                                 SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  Database db(raw);
  if (rc != SQLITE_OK) return failure(Failed, describe(raw, rc));
  sqlite3_extended_result_codes(raw, 1);
  sqlite3_busy_timeout(raw, static_cast<int>(busyTimeout.count()));
  // Until the file has passed the checks, closing must not checkpoint a WAL
  // into it: a damaged file is moved aside exactly as it was found.
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

  auto statusOf = [](const Outcome& outcome) { return isDamage(outcome.rc) ? NotAStore : Failed; };
  const Outcome check = runFixed(raw, "PRAGMA quick_check");
  const int checkPrimary = check.rc & 0xff;
  if (!check.ok() && mayLeaveWal && (checkPrimary == SQLITE_READONLY || checkPrimary == SQLITE_CANTOPEN) &&
      locked.lock->fd >= 0) {
    db.reset();
    std::string why;
    if (leaveWalMode(*locked.lock, fileName, why)) {
      log::warn("Preference store {} was in WAL mode but its folder takes no new files ({}); switched it to a "
                "rollback journal",
                fileName, check.message);
      return openOnce(path, busyTimeout, false);
    }
    return failure(Failed, fmt::format("{}; it cannot leave WAL mode: {}", check.message, why));
  }
  if (!check.ok()) return failure(statusOf(check), check.message);
  if (check.firstValue != "ok") return failure(NotAStore, "integrity check: " + check.firstValue);

  const bool readOnly = sqlite3_db_readonly(raw, "main") == 1;
  const Outcome existing =
      runFixed(raw, "SELECT 1 FROM sqlite_schema WHERE type = 'table' AND name = 'prefs'");
  if (!existing.ok()) return failure(statusOf(existing), existing.message);
  const bool hasTable = existing.firstValue == "1";

  Statement statements[4];
  // Preparing reads the schema only, so an existing table is checked before
  // anything writes to the file.
  auto prepareAll = [&]() -> std::optional<OpenResult> {
    const char* sqls[4] = {kSelect, kUpsert, kDelete, kDeleteAll};
    for (int i = 0; i < 4; ++i) {
      sqlite3_stmt* statement = nullptr;
      const int prepared =
          sqlite3_prepare_v3(raw, sqls[i], -1, SQLITE_PREPARE_PERSISTENT, &statement, nullptr);
      statements[i].reset(statement);
      if (prepared == SQLITE_OK) continue;
      const std::string message = describe(raw, prepared);
      // A plain SQL error here means a "prefs" table of some other layout.
      if (isDamage(prepared) || (prepared & 0xff) == SQLITE_ERROR) {
        return failure(NotAStore, "unexpected prefs table: " + message);
      }
      return failure(Failed, message);
    }
    return std::nullopt;
  };
  if (hasTable) {
    if (auto failed = prepareAll()) return std::move(*failed);
  } else if (readOnly) {
    return failure(Failed, "the file is read-only and holds no preferences");
  }

  if (!readOnly) {
    const Outcome wal = runFixed(raw, "PRAGMA journal_mode=WAL");
    if (isDamage(wal.rc)) return failure(NotAStore, wal.message);
    if (!wal.ok() || wal.firstValue != "wal") {
      const std::string walWhy = wal.ok() ? "the file system keeps it in \"" + wal.firstValue + "\" mode" : wal.message;
      // A rollback journal file with full sync is as durable as WAL, only
      // slower. TRUNCATE empties the journal instead of deleting it, so a
      // journal file that already exists serves a folder that takes no new files.
      const Outcome truncate = runFixed(raw, "PRAGMA journal_mode=TRUNCATE");
      Outcome probe = truncate.ok() ? probeWrite(raw) : truncate;
      if (probe.ok()) {
        log::warn("Preference store {} cannot use write-ahead logging ({}); saving with a rollback journal "
                  "file instead (as safe, slower)",
                  fileName, walWhy);
      } else {
        const Outcome memory = runFixed(raw, "PRAGMA journal_mode=MEMORY");
        const Outcome memoryProbe = memory.ok() ? probeWrite(raw) : memory;
        if (!memoryProbe.ok()) {
          return failure(statusOf(memoryProbe), fmt::format("cannot write to it: {}", memoryProbe.message));
        }
        log::warn("Preference store {}: its folder takes neither a WAL nor a journal file ({}); the journal is "
                  "kept in memory. Saving goes on and each save is synced, but a crash in the middle of a save "
                  "can damage the file",
                  fileName, probe.message);
      }
    }
    const Outcome sync = runFixed(raw, "PRAGMA synchronous=FULL");
    if (!sync.ok()) return failure(statusOf(sync), sync.message);
  }
  if (!hasTable) {
    const Outcome created = runFixed(raw, kCreateTable);
    if (!created.ok()) return failure(statusOf(created), created.message);
    if (auto failed = prepareAll()) return std::move(*failed);
  }
  sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);

  if (readOnly) {
    log::error("Preference store {} is read-only: changes made in this run are kept in memory and not saved",
               fileName);
  }
  OpenResult result;
  result.status = Opened;
  result.store.reset(new SqlitePreferenceStore(std::move(locked.lock), std::move(db), fileName));
  result.store->select_ = std::move(statements[0]);
  result.store->upsert_ = std::move(statements[1]);
  result.store->delete_ = std::move(statements[2]);
  result.store->deleteAll_ = std::move(statements[3]);
  return result;
}

SqlitePreferenceStore::SqlitePreferenceStore(std::shared_ptr<PreferenceFileLock> lock, Database db, std::string path)
    : lock_(std::move(lock)), db_(std::move(db)), path_(std::move(path)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
  // Statements are finalized before the connection closes (member order).
  if (!batchStarts_.empty() && !batch_.empty()) {
    log::error("Closing preference store {} inside a batch: its {} changes are dropped", path_, batch_.count());
  }
  if (hasUnsavedChanges()) {
    log::error("Closing preference store {} with {} changes that could not be saved", path_, unsaved_.count());
  }
}

void SqlitePreferenceStore::Changes::add(const Changes& newer) {
  if (newer.clearedAll) {
    values.clear();
    clearedAll = true;
  }
  for (const auto& [key, value] : newer.values) values[key] = value;
}

// --- Reads -----------------------------------------------------------------

const SqlitePreferenceStore::UnsavedValue* SqlitePreferenceStore::findChanged(const std::string& key) const {
  static const UnsavedValue kDeleted;
  for (const Changes* changes : {&batch_, &unsaved_}) {
    auto it = changes->values.find(key);
    if (it != changes->values.end()) return &it->second;
    if (changes->clearedAll) return &kDeleted;
  }
  return nullptr;
}

bool SqlitePreferenceStore::findRow(const std::string& key) const {
  bindText(select_.get(), 1, key);
  const int rc = sqlite3_step(select_.get());
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) {
    log::error("Cannot read preference \"{}\" from {}: {}", key, path_, describe(db_.get(), rc));
  }
  return false;
}

void SqlitePreferenceStore::warnUnreadable(const std::string& key, const char* what) const {
  if (warnedKeys_.insert(key).second) {
    log::warn("Preference \"{}\" in {} holds {}; it reads as missing", key, path_, what);
  }
}

std::int32_t SqlitePreferenceStore::getInt(const std::string& key, std::int32_t defaultValue) const {
  if (const UnsavedValue* unsaved = findChanged(key)) {
    const std::int32_t* number = *unsaved ? std::get_if<std::int32_t>(&**unsaved) : nullptr;
    return number ? *number : defaultValue;
  }
  ResetGuard guard{select_.get()};
  if (!findRow(key)) return defaultValue;
  switch (sqlite3_column_type(select_.get(), 0)) {
    case SQLITE_INTEGER: {
      const sqlite3_int64 value = sqlite3_column_int64(select_.get(), 0);
      if (value >= std::numeric_limits<std::int32_t>::min() &&
          value <= std::numeric_limits<std::int32_t>::max()) {
        return static_cast<std::int32_t>(value);
      }
      warnUnreadable(key, "an integer wider than 32 bits");
      return defaultValue;
    }
    case SQLITE_TEXT:
      return defaultValue;
    default:
      warnUnreadable(key, "a value that is neither an integer nor a text");
      return defaultValue;
  }
}

std::string SqlitePreferenceStore::getString(const std::string& key) const {
  if (const UnsavedValue* unsaved = findChanged(key)) {
    const std::string* text = *unsaved ? std::get_if<std::string>(&**unsaved) : nullptr;
    return text ? *text : std::string();
  }
  ResetGuard guard{select_.get()};
  if (!findRow(key)) return {};
  switch (sqlite3_column_type(select_.get(), 0)) {
    case SQLITE_TEXT: {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select_.get(), 0));
      return std::string(text, static_cast<size_t>(sqlite3_column_bytes(select_.get(), 0)));
    }
    case SQLITE_INTEGER:
      return {};
    default:
      warnUnreadable(key, "a value that is neither an integer nor a text");
      return {};
  }
}

// --- Writes ----------------------------------------------------------------

bool SqlitePreferenceStore::step(sqlite3_stmt* statement) {
  ResetGuard guard{statement};
  const int rc = sqlite3_step(statement);
  if (rc == SQLITE_DONE) return true;
  lastError_ = describe(db_.get(), rc);
  return false;
}

bool SqlitePreferenceStore::writeInt(const std::string& key, std::int32_t value) {
  bindText(upsert_.get(), 1, key);
  sqlite3_bind_int(upsert_.get(), 2, value);
  return step(upsert_.get());
}

bool SqlitePreferenceStore::writeString(const std::string& key, const std::string& value) {
  bindText(upsert_.get(), 1, key);
  bindText(upsert_.get(), 2, value);
  return step(upsert_.get());
}

bool SqlitePreferenceStore::writeDelete(const std::string& key) {
  bindText(delete_.get(), 1, key);
  return step(delete_.get());
}

bool SqlitePreferenceStore::writeDeleteAll() { return step(deleteAll_.get()); }

bool SqlitePreferenceStore::execFixed(const char* sql) {
  char* message = nullptr;
  const int rc = sqlite3_exec(db_.get(), sql, nullptr, nullptr, &message);
  if (rc != SQLITE_OK)
    lastError_ = fmt::format("{} (SQLite code {})", message ? message : sqlite3_errstr(rc), rc);
  sqlite3_free(message);
  return rc == SQLITE_OK;
}

bool SqlitePreferenceStore::saveUnsaved() {
  // One transaction, so the file holds either all of them or none.
  bool ok = execFixed("BEGIN IMMEDIATE");
  if (ok && unsaved_.clearedAll) ok = writeDeleteAll();
  for (auto it = unsaved_.values.begin(); ok && it != unsaved_.values.end(); ++it) {
    const auto& [key, value] = *it;
    if (!value) {
      ok = writeDelete(key);
    } else if (const auto* number = std::get_if<std::int32_t>(&*value)) {
      ok = writeInt(key, *number);
    } else {
      ok = writeString(key, std::get<std::string>(*value));
    }
  }
  if (ok) ok = execFixed("COMMIT");
  if (ok) {
    unsaved_ = {};
    return true;
  }
  if (!sqlite3_get_autocommit(db_.get())) {
    const std::string error = lastError_;
    execFixed("ROLLBACK");
    lastError_ = error;
  }
  return false;
}

void SqlitePreferenceStore::reportSaveAttempt(bool saved, const std::string& what) {
  if (saved) {
    log::info("Saved the preference changes held in memory to {}", path_);
  } else {
    log::error("Cannot save {} to {}: {}; {} changes are kept in memory and saved with the next change", what,
               path_, lastError_, unsaved_.count());
  }
}

template <typename Write, typename Record>
void SqlitePreferenceStore::change(const std::string& what, Write write, Record record) {
  if (!batchStarts_.empty()) {
    record(batch_);
    return;
  }
  if (hasUnsavedChanges()) {
    record(unsaved_);
    reportSaveAttempt(saveUnsaved(), what);
    return;
  }
  if (write()) return;
  record(unsaved_);
  log::error("Cannot save {} to {}: {}; it is kept in memory and saved with the next change", what, path_,
             lastError_);
}

void SqlitePreferenceStore::setInt(const std::string& key, std::int32_t value) {
  change(
      fmt::format("preference \"{}\"", key), [&] { return writeInt(key, value); },
      [&](Changes& changes) { changes.values[key] = value; });
}

void SqlitePreferenceStore::setString(const std::string& key, const std::string& value) {
  change(
      fmt::format("preference \"{}\"", key), [&] { return writeString(key, value); },
      [&](Changes& changes) { changes.values[key] = value; });
}

void SqlitePreferenceStore::deleteKey(const std::string& key) {
  change(
      fmt::format("the deletion of preference \"{}\"", key), [&] { return writeDelete(key); },
      [&](Changes& changes) { changes.values[key] = std::nullopt; });
}

void SqlitePreferenceStore::deleteAll() {
  change(
      "the deletion of all preferences", [&] { return writeDeleteAll(); },
      [&](Changes& changes) { changes = Changes{.values = {}, .clearedAll = true}; });
}

// --- Batches ---------------------------------------------------------------
// A batch's changes stay in memory until the outermost commit, then go to the
// file in the one transaction that also saves any earlier unsaved changes. So
// no write lock is held while game code runs, and a failed save keeps the
// batch whole among the unsaved changes.

void SqlitePreferenceStore::beginBatch() { batchStarts_.push_back(batch_); }

void SqlitePreferenceStore::commitBatch() {
  if (batchStarts_.empty()) return;
  batchStarts_.pop_back();
  if (!batchStarts_.empty() || batch_.empty()) return;
  const size_t count = batch_.count();
  const bool hadUnsaved = hasUnsavedChanges();
  unsaved_.add(batch_);
  batch_ = {};
  const bool saved = saveUnsaved();
  if (saved && !hadUnsaved) return;
  reportSaveAttempt(saved, fmt::format("a batch of {} preference changes", count));
}

void SqlitePreferenceStore::rollbackBatch() {
  if (batchStarts_.empty()) return;
  batch_ = std::move(batchStarts_.back());
  batchStarts_.pop_back();
}

}  // namespace tarvolo
