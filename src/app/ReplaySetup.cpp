/*
 * Carries the preference store and the options of a recorded run over into a replay. Before
 * recording, takeStoreCopy reads the store and its log into the header; before a replay, prepare
 * writes those bytes to a store file and optionsOfReplay lays the header's values over the given
 * options. A ReplayStore must outlive the run that uses its path, because its destructor deletes a
 * temporary store.
 */
#include "app/ReplaySetup.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "app/GameApp.h"

namespace tarvolo {

namespace fs = std::filesystem;

namespace {
constexpr const char* kLogSuffix = "-wal";
constexpr const char* kSideSuffixes[] = {"-wal", "-shm", "-journal"};

bool writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  // Flushing before the test makes buffered bytes that fail to reach the file count as a failure,
  // as a failed open does.
  return static_cast<bool>(out.flush());
}
}  // namespace

ReplayStore::~ReplayStore() {
  if (!temporary_) return;
  // Removal reports through ec, so a missing file neither throws from the destructor nor stops the
  // later removals.
  std::error_code ec;
  fs::remove(path_, ec);
  for (const char* suffix : kSideSuffixes) fs::remove(path_ + suffix, ec);
}

bool ReplayStore::prepare(const std::string& requested, const ReplayHeader& header, std::string& error) {
  std::error_code ec;
  if (requested.empty()) {
    // The process id separates processes running at once; the counter separates stores within one
    // process.
    static std::atomic<int> counter{0};
    path_ = (fs::temp_directory_path(ec) / ("tarvolo-replay-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(counter++) + ".sqlite"))
                .string();
    temporary_ = true;
  } else {
    path_ = requested;
    // A replay overwrites the store it plays into: never one with progress in it.
    if (fs::exists(path_, ec) && fs::file_size(path_, ec) > 0) {
      error = "--prefs " + path_ + " already holds a store; a replay starts from the recorded one, so give a new file";
      return false;
    }
  }
  // A log left beside this path by an earlier store could otherwise be read as part of the new
  // one.
  for (const char* suffix : kSideSuffixes) fs::remove(path_ + suffix, ec);
  if ((!header.storeFile.empty() && !writeBytes(path_, header.storeFile)) ||
      (!header.storeLog.empty() && !writeBytes(path_ + kLogSuffix, header.storeLog))) {
    error = "cannot write the recorded store to " + path_;
    return false;
  }
  return true;
}

void takeStoreCopy(const std::string& prefsPath, ReplayHeader& header) {
  header.storeFile = readFileBytes(prefsPath);
  header.storeLog = readFileBytes(prefsPath + kLogSuffix);
}

GameOptions optionsOfReplay(const GameOptions& given, const ReplayHeader& header) {
  // Starting from the given options keeps those the header does not hold; shots and input file are
  // cleared because the replay brings its own events.
  GameOptions o = given;
  o.scene = header.scene;
  o.level = header.level;
  o.world = header.world;
  o.seed = header.seed;
  o.skipIntro = header.skipIntro;
  o.shots.clear();
  o.inputFile.clear();
  o.recordFile.clear();
  return o;
}

}  // namespace tarvolo
