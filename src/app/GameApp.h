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
  // Language code of the shown texts ("fr", "pt-BR"); empty: the stored
  // choice, then the user's locale, then English. Same headless and windowed.
  std::string language;
};

// Runs the game; returns the process exit code.
int runGame(const GameOptions& options);

}  // namespace tarvolo
