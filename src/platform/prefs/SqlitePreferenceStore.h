#pragma once
// The preference store on disk: one SQLite table
//   prefs(key TEXT PRIMARY KEY, value ANY)   -- STRICT, WITHOUT ROWID
// where a value is stored as an INTEGER or a TEXT, so writing one kind
// replaces the other. The file runs in WAL mode with synchronous=FULL: every
// write is its own transaction, synced before the call returns, and the
// changes of a PreferenceBatch are held back and written in one transaction
// when it commits. It can be
// inspected with `sqlite3 prefs.sqlite 'SELECT key, value FROM prefs'`.
//
// Game code gets a store from openPreferenceStore(), which also handles
// broken files; this class is the SQLite part of it.
#include <chrono>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "platform/prefs/PreferenceStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace tarvolo {

struct PreferenceFileLock;  // an open descriptor of the file holding its flock()

class SqlitePreferenceStore final : public PreferenceStore {
 public:
  enum class OpenStatus {
    Opened,
    NotAStore,  // not an SQLite database, damaged, or a foreign "prefs" table
    Failed,     // could not be opened or set up (permissions, locks, I/O)
    NotAFile,   // the path names a device, a folder or other non-regular file
    InUse,      // another running program has the store open
  };
  struct OpenResult {
    std::unique_ptr<SqlitePreferenceStore> store;  // set when Opened
    OpenStatus status = OpenStatus::Failed;
    std::string reason;  // why it is not Opened, for the caller's log line
  };

  // How long a read or write waits for another process holding the file.
  static constexpr std::chrono::milliseconds kDefaultBusyTimeout{1000};

  // Opens or creates the store at `path` and checks it (PRAGMA quick_check).
  // Moves nothing and logs nothing on failure: openPreferenceStore decides.
  // The parent folder must exist.
  //
  // The store holds an exclusive flock() on the file while it is open, so a
  // second running copy of the game gets InUse at once instead of waiting
  // out the busy timeout on each write; stores of one process share it.
  // Journal: WAL; where the folder cannot take the WAL's side files, a
  // rollback journal file (TRUNCATE, so an existing journal file is reused);
  // where it takes no journal file either, a journal in memory (each save
  // still synced, but a crash in the middle of one can damage the file). A
  // WAL-mode file in such a folder, with no WAL beside it, is switched to
  // rollback mode first. Each fallback is logged.
  static OpenResult open(const std::string& path,
                         std::chrono::milliseconds busyTimeout = kDefaultBusyTimeout);

  ~SqlitePreferenceStore() override;
  SqlitePreferenceStore(const SqlitePreferenceStore&) = delete;
  SqlitePreferenceStore& operator=(const SqlitePreferenceStore&) = delete;

  using PreferenceStore::getInt;
  std::int32_t getInt(const std::string& key, std::int32_t defaultValue) const override;
  std::string getString(const std::string& key) const override;
  void setInt(const std::string& key, std::int32_t value) override;
  void setString(const std::string& key, const std::string& value) override;
  void deleteKey(const std::string& key) override;
  void deleteAll() override;

  // True while changes whose write failed are held in memory. Reads see them;
  // every later write tries to save them all again in one transaction.
  bool hasUnsavedChanges() const { return !unsaved_.empty(); }

 protected:
  void beginBatch() override;
  void commitBatch() override;
  void rollbackBatch() override;

 private:
  struct CloseDatabase {
    void operator()(sqlite3* db) const;
  };
  struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
  };
  using Database = std::unique_ptr<sqlite3, CloseDatabase>;
  using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
  // nullopt marks a key deleted in memory only.
  using UnsavedValue = std::optional<std::variant<std::int32_t, std::string>>;
  // Changes not (yet) in the file, newest on top of the file's values.
  struct Changes {
    std::map<std::string, UnsavedValue> values;
    bool clearedAll = false;  // a deleteAll() comes before `values`
    bool empty() const { return !clearedAll && values.empty(); }
    size_t count() const { return values.size() + (clearedAll ? 1 : 0); }
    // `newer` happened after these changes.
    void add(const Changes& newer);
  };

  SqlitePreferenceStore(std::shared_ptr<PreferenceFileLock> lock, Database db, std::string path);
  static OpenResult openOnce(const std::string& path, std::chrono::milliseconds busyTimeout, bool mayLeaveWal);

  // Points `select_` at the key's row. False when the key has no row or the
  // read failed (logged). The caller resets `select_` (SelectGuard).
  bool findRow(const std::string& key) const;
  // The key's value among the batch's or the unsaved changes, if it is there.
  const UnsavedValue* findChanged(const std::string& key) const;
  void warnUnreadable(const std::string& key, const char* what) const;

  bool writeInt(const std::string& key, std::int32_t value);
  bool writeString(const std::string& key, const std::string& value);
  bool writeDelete(const std::string& key);
  bool writeDeleteAll();
  bool step(sqlite3_stmt* statement);
  bool execFixed(const char* sql);  // constant SQL only (transaction control)

  // Runs `write` against the file; when it fails, records the change in
  // memory instead. While unsaved changes exist, records first and then
  // tries to save all of them. Inside a batch, only records it there.
  template <typename Write, typename Record>
  void change(const std::string& what, Write write, Record record);
  bool saveUnsaved();
  void reportSaveAttempt(bool saved, const std::string& what);

  // Closed after the connection: closing any descriptor of the file drops
  // the process's POSIX locks on it, SQLite's included.
  std::shared_ptr<PreferenceFileLock> lock_;
  Database db_;
  std::string path_;
  Statement select_, upsert_, delete_, deleteAll_;
  Changes unsaved_;
  Changes batch_;                     // changes of the open batch
  std::vector<Changes> batchStarts_;  // `batch_` as each open batch level found it
  std::string lastError_;    // why the last write failed, for the log line
  mutable std::set<std::string> warnedKeys_;
};

}  // namespace tarvolo
