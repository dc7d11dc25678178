// The game binary: parses the command line and runs the game.
#include <CLI/CLI.hpp>

#include "app/GameApp.h"

// Binds each flag to a field of GameOptions, lets CLI11 fill them in, and hands the result to
// runGame, whose return value becomes the exit code. The file, folder and range checks run during
// parsing, so a bad path or frame count ends the program before the game starts.
int main(int argc, char** argv) {
  tarvolo::GameOptions o;
  CLI::App app{"Tarvolo: fling the ninja, bounce, break, win."};
  app.add_flag("--headless", o.headless, "Run without a window (null renderer and audio)");
  // capture_default_str takes the field's present value for the help text, so the defaults must
  // already be in `o` here. The returned pointer is kept for the --replay exclusion below.
  auto* scene = app.add_option("--scene", o.scene, "Scene to start in")->capture_default_str();
  app.add_option("--prefs", o.prefsPath, "Preference store file (default: the user's data folder)");
  app.add_option("--frames", o.frames, "Run this many frames of 1/60 s, then exit")->check(CLI::Range(0, 100'000'000));
  auto* seed = app.add_option("--seed", o.seed, "Seed of the random numbers")->capture_default_str();
  auto* input = app.add_option("--input", o.inputFile,
                               "Scripted input: lines '<frame> down|move|up <x> <y>' in world units, '<frame> key escape|back'")
                    ->check(CLI::ExistingFile);
  app.add_option("--screenshot", o.screenshotPath, "Write the last frame as a PNG to this path");
  app.add_option("--assets", o.assetRoot, "Game content folder")->check(CLI::ExistingDirectory);
  app.add_option("--log", o.logFile, "Log file (default: next to the preference store)");
  auto* level = app.add_option("--level", o.level, "Open this level directly (through the level play scene)");
  auto* world = app.add_option("--world", o.world, "World of --level: 1 to 10, 999 Cyber, 998 Alien")->capture_default_str();
  auto* shot = app.add_option("--shot", o.shots, "Play a launch: DX,DY@F drags the ninja by (DX, DY) at frame F (repeatable)");
  auto* skip = app.add_flag("--skip-intro", o.skipIntro, "Press the intro's skip button when it shows");
  auto* decided = app.add_flag("--until-decided", o.untilDecided,
                               "End the run a second after the level is won or lost (within --frames)");
  // With the comma as delimiter, one argument such as 0.016,0.04 gives two separate times.
  auto* frameTimes = app.add_option("--frame-times", o.frameTimes,
                                    "Headless frames take these times in turn, in seconds (for example 0.016,0.04,0.008)")
                        ->delimiter(',');
  auto* record = app.add_option("--record", o.recordFile, "Write a replay of this run to this file");
  // A replay brings its own start and input.
  app.add_option("--replay", o.replayFile, "Play a replay written by --record (the run starts as recorded)")
      ->check(CLI::ExistingFile)
      ->excludes(scene, seed, input, level, world, shot, skip, decided, frameTimes, record);
  app.add_option("--lang", o.language, "Language of the texts (en, fr, de, es, ...); default: the stored choice, "
                 "then the locale");
  app.add_option("--window", o.windowSize, "Window size WxH in pixels, e.g. 1170x540 for a phone held sideways "
                 "(default 1280x720; headless screenshots take it too)");
  // Returns from main by itself on a parse error or after --help, so runGame only sees options
  // that parsed.
  CLI11_PARSE(app, argc, argv);
  return tarvolo::runGame(o);
}
