#pragma once
// The parts of a run that --record and --replay add: what the recording's
// header takes down before the run starts, and the preference store a replay
// starts from (a copy of the recorded one, never the player's own store).
#include <optional>
#include <string>

#include "app/ReplayFile.h"

namespace tarvolo {

struct GameOptions;

// The store a replay plays into: `requested` (--prefs), which must not hold
// a store yet, or else a new file in the temporary folder, removed when this
// goes. The recorded store copy is written there.
class ReplayStore {
 public:
  ReplayStore() = default;
  ReplayStore(const ReplayStore&) = delete;
  ReplayStore& operator=(const ReplayStore&) = delete;
  ~ReplayStore();
  bool prepare(const std::string& requested, const ReplayHeader& header, std::string& error);
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  bool temporary_ = false;
};

// Copies the store file (and its write-ahead log) into the header as it is
// before the run opens it.
void takeStoreCopy(const std::string& prefsPath, ReplayHeader& header);

// The options of a replayed run: those of the recording, with what the
// replay itself was given (window or not, frames, screenshot, files).
GameOptions optionsOfReplay(const GameOptions& given, const ReplayHeader& header);

}  // namespace tarvolo
