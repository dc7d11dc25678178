// Chooses the store the game runs on: the SQLite file when it can be used, a
// fresh file when the old one is broken (kept aside, never deleted), and the
// memory store when no file can be used at all.
#include <fmt/chrono.h>

#include <ctime>
#include <filesystem>
#include <optional>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/prefs/SqlitePreferenceStore.h"

namespace tarvolo {

namespace {

namespace fs = std::filesystem;

// SQLite's side files travel with the database: a WAL left next to a fresh
// file could otherwise be replayed into it.
constexpr const char* kSideFileSuffixes[] = {"-wal", "-shm", "-journal"};

bool nameIsFree(const std::string& name) {
  std::error_code ec;
  if (fs::exists(fs::symlink_status(name, ec))) return false;
  for (const char* suffix : kSideFileSuffixes) {
    if (fs::exists(fs::symlink_status(name + suffix, ec))) return false;
  }
  return true;
}

// Renames `path` and its side files to "<path>.corrupt-<local time>" (with
// "-2", "-3", ... when that name is taken). Returns the new name, or nullopt
// with `error` set.
std::optional<std::string> moveAside(const std::string& path, std::string& error) {
  const std::string stem =
      fmt::format("{}.corrupt-{:%Y%m%d-%H%M%S}", path, fmt::localtime(std::time(nullptr)));
  std::string aside = stem;
  for (int n = 2; !nameIsFree(aside); ++n) {
    if (n > 1000) {
      error = "no free name next to it";
      return std::nullopt;
    }
    aside = fmt::format("{}-{}", stem, n);
  }
  std::error_code ec;
  fs::rename(path, aside, ec);
  if (ec) {
    error = ec.message();
    return std::nullopt;
  }
  for (const char* suffix : kSideFileSuffixes) {
    const std::string side = path + suffix;
    if (!fs::exists(fs::symlink_status(side, ec))) continue;
    fs::rename(side, aside + suffix, ec);
    if (ec) {
      error = fmt::format("cannot move {}: {}", side, ec.message());
      return std::nullopt;
    }
  }
  return aside;
}

std::unique_ptr<PreferenceStore> memoryFallback(const std::string& path, const std::string& why) {
  log::error("Cannot use the preference file {}: {}. Preferences are kept in memory for this run only", path,
             why);
  return makeMemoryPreferenceStore();
}

// Opens the store. With `statusOut`, reports how the file fared and returns
// null, instead of a memory store, for a path the game refuses.
std::unique_ptr<PreferenceStore> openStore(const std::string& path, SqlitePreferenceStore::OpenStatus* statusOut,
                                           std::string* reasonOut) {
  using Status = SqlitePreferenceStore::OpenStatus;
  if (path.empty()) return memoryFallback(path, "no file name given");

  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec)
      return memoryFallback(path,
                            fmt::format("cannot create the folder {}: {}", folder.string(), ec.message()));
  }

  auto opened = SqlitePreferenceStore::open(path);
  if (opened.status == Status::NotAStore) {
    std::string error;
    const auto aside = moveAside(path, error);
    if (!aside) {
      return memoryFallback(path,
                            fmt::format("it is not a readable preference store ({}) and cannot be moved "
                                        "aside ({})",
                                        opened.reason, error));
    }
    log::warn(
        "Preference file {} is corrupt or not a preference store ({}); moved it aside to {} and "
        "started a fresh store",
        path, opened.reason, *aside);
    opened = SqlitePreferenceStore::open(path);
  }
  if (statusOut) *statusOut = opened.status;
  if (reasonOut) *reasonOut = opened.reason;
  const bool refusable = opened.status == Status::NotAFile || opened.status == Status::InUse;
  if (refusable && statusOut) return nullptr;  // the caller refuses the path
  if (opened.status != Status::Opened) return memoryFallback(path, opened.reason);
  return std::move(opened.store);
}

}  // namespace

std::optional<std::string> preferencePathProblem(const std::string& path) {
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);  // follows links: a link to a store is fine
  if (!fs::exists(status) || fs::is_regular_file(status)) return std::nullopt;
  return fmt::format("the preference file {} is {}, not a regular file; give the path of a file (it is created "
                     "if missing)",
                     path, fs::is_directory(status) ? "a folder" : "a device or other special file");
}

PreferenceOpening openPreferenceStoreForGame(const std::string& path) {
  using Status = SqlitePreferenceStore::OpenStatus;
  PreferenceOpening opening;
  if (auto problem = preferencePathProblem(path)) {
    opening.refusal = *problem;
    return opening;
  }
  Status status = Status::Opened;
  std::string reason;
  opening.store = openStore(path, &status, &reason);
  if (status == Status::NotAFile) {
    opening.refusal = fmt::format("the preference file {} is not a regular file", path);
  } else if (status == Status::InUse) {
    opening.refusal = fmt::format(
        "the preference file {} is in use: {}. Only one copy of the game can play on a store; close the other "
        "one first",
        path, reason);
  }
  return opening;
}

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& path) {
  return openStore(path, nullptr, nullptr);
}

}  // namespace tarvolo
