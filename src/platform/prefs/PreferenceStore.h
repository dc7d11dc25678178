#pragma once
// The persistent key-value store: one flat namespace of case-sensitive text
// keys, each holding a 32-bit signed integer or a text. Every write is durable
// when the call returns; there is no save step. Changes that belong together
// (a victory's stars and best results, a purchase) go through one
// PreferenceBatch, so a crash leaves all of them or none.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace tarvolo {

class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  // A missing key (or one holding text) reads as 0 / the given default.
  virtual std::int32_t getInt(const std::string& key, std::int32_t defaultValue) const = 0;
  std::int32_t getInt(const std::string& key) const { return getInt(key, 0); }
  // A missing key (or one holding an integer) reads as "".
  virtual std::string getString(const std::string& key) const = 0;

  virtual void setInt(const std::string& key, std::int32_t value) = 0;
  virtual void setString(const std::string& key, const std::string& value) = 0;
  virtual void deleteKey(const std::string& key) = 0;
  virtual void deleteAll() = 0;

 protected:
  friend class PreferenceBatch;
  // Transaction steps, used through PreferenceBatch. Batches nest: only the
  // outermost commit writes; a rollback undoes the changes since its begin.
  virtual void beginBatch() = 0;
  virtual void commitBatch() = 0;
  virtual void rollbackBatch() = 0;
};

// One transaction over a store, for as long as it lives:
//   PreferenceBatch batch(prefs);
//   prefs.setInt(a, 1); prefs.setInt(b, 2);
//   batch.commit();
// Reads in between see the batch's own changes. Leaving the scope without
// commit() (an early return, an exception) rolls them back. A batch opened
// inside another joins it: its commit hands its changes to the outer batch,
// whose commit writes them all in one go.
class PreferenceBatch {
 public:
  explicit PreferenceBatch(PreferenceStore& store) : store_(&store) { store.beginBatch(); }
  ~PreferenceBatch() { rollback(); }
  PreferenceBatch(const PreferenceBatch&) = delete;
  PreferenceBatch& operator=(const PreferenceBatch&) = delete;

  void commit() {
    if (PreferenceStore* store = std::exchange(store_, nullptr)) store->commitBatch();
  }
  void rollback() {
    if (PreferenceStore* store = std::exchange(store_, nullptr)) store->rollbackBatch();
  }

 private:
  PreferenceStore* store_;  // null once committed or rolled back
};

// Keeps everything in memory; for tests and for a game whose disk store
// could not be opened at all.
std::unique_ptr<PreferenceStore> makeMemoryPreferenceStore();

// Opens (creating if needed) the SQLite store at `path`. A file that is not a
// readable store is moved aside to "<path>.corrupt-<timestamp>" with a log line
// and a fresh store is started. Falls back to memory (logged) when even a
// fresh file cannot be created.
std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& path);

// What the game starts on. Unlike openPreferenceStore it refuses, rather than
// playing from memory, a path that is not a regular file (a device such as
// /dev/null, a folder) and a store another running copy of the game has open:
// `store` is then null and `refusal` says why, for the player.
struct PreferenceOpening {
  std::unique_ptr<PreferenceStore> store;
  std::string refusal;
};
PreferenceOpening openPreferenceStoreForGame(const std::string& path);

// Why `path` cannot be a preference file (it exists and is not a regular
// file, after following links), or nothing. Checked before anything is
// created next to it.
std::optional<std::string> preferencePathProblem(const std::string& path);

// The store's default place: $XDG_DATA_HOME/tarvolo/prefs.sqlite, or
// ~/.local/share/tarvolo/prefs.sqlite (a relative XDG_DATA_HOME is ignored),
// or ./tarvolo-prefs.sqlite when there is no home folder either.
std::string defaultPreferencePath();

}  // namespace tarvolo
