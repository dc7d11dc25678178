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

}  // namespace

std::unique_ptr<PreferenceStore> openPreferenceStore(const std::string& path) {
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
  if (opened.status != Status::Opened) return memoryFallback(path, opened.reason);
  return std::move(opened.store);
}

}  // namespace tarvolo
