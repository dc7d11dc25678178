#pragma once
// Starting and running the game from its command-line options.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tarvolo {

struct GameOptions {
  bool headless = false;
  std::string scene = "Title";  // the title screen; "Sandbox" is the engine demo
  std::string prefsPath;  // empty: the user's data folder
  std::optional<int> frames;
  std::uint64_t seed = 1;
  std::string inputFile;
  std::string screenshotPath;
  std::string assetRoot;
  std::string logFile;  // empty: next to the preference store
  // Opens this level through "Main" (stores "CurrentLvl" / "CurrentWorld").
  std::optional<int> level;
  int world = 1;
  std::vector<std::string> shots;  // "DX,DY@F"
  bool skipIntro = false;
  // Ends the run a second after the level is won or lost (within --frames):
  // the outcome, stars and score are settled by then, and the frames after
  // it change none of them.
  bool untilDecided = false;
  // Language code of the shown texts ("fr", "pt-BR"); empty: the stored
  // choice, then the user's locale, then English. Same headless and windowed.
  std::string language;
  // Size of the window (and of a headless screenshot) in pixels, "WxH";
  // empty: 1280x720. A phone held sideways is wider: 1170x540.
  std::string windowSize;
  // Headless frames take these real times (seconds) in turn instead of
  // 1/60 s each, as a window's frames vary; empty: 1/60 s.
  std::vector<float> frameTimes;
  // Writes a replay of the run here (ReplayFile.h).
  std::string recordFile;
  // Plays this replay instead of live input; the run starts as the recorded
  // one did (scene or level, seed, clock, preference store).
  std::string replayFile;
};

// Runs the game; returns the process exit code.
int runGame(const GameOptions& options);

}  // namespace tarvolo
