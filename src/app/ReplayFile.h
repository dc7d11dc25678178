#pragma once
// A replay: everything a run depends on, so it can be played again exactly.
// The file is JSON lines: a header (how the run started: scene or level,
// seed, the clock's reading, the preference store as it was), then one line
// per frame with the frame's real time step and the pointer and key events
// the input applied in it, then a closing line. Every line is flushed as it
// is written, so a run that crashed leaves a replay of all it did.
#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Input.h"

namespace tarvolo {

struct ReplayHeader {
  std::string game;  // version of the game that recorded it
  bool headless = true;
  std::string scene;
  std::optional<int> level;
  int world = 1;
  std::uint64_t seed = 1;
  bool skipIntro = false;
  std::string clockStart;  // ISO 8601, offset included
  // The preference store file and its write-ahead log as they were before
  // the run (empty: there was none).
  std::string storeFile, storeLog;
};

struct ReplayFrame {
  float dt = 0;
  std::vector<PointerEvent> pointers;
  std::vector<Key> keys;
};

struct Replay {
  ReplayHeader header;
  std::vector<ReplayFrame> frames;
  bool complete = false;  // false when the recording stops without its closing line
};

class ReplayWriter {
 public:
  // Creates the file and writes the header; false with a reason in `error`.
  bool open(const std::string& path, const ReplayHeader& header, std::string& error);
  void frame(const ReplayFrame& frame);
  void close();
  bool isOpen() const { return out_.is_open(); }

 private:
  std::ofstream out_;
  std::uint64_t frames_ = 0;
};

// Reads a replay; false with "FILE line N: why" in `error` for a file that is
// not one.
bool readReplay(const std::string& path, Replay& out, std::string& error);

// Whole-file bytes for the header's store copies; empty for a missing file.
std::string readFileBytes(const std::string& path);

}  // namespace tarvolo
