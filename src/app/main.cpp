// The game binary: parses the command line and runs the game.
#include <CLI/CLI.hpp>

#include "app/GameApp.h"

int main(int argc, char** argv) {
  tarvolo::GameOptions o;
  CLI::App app{"Tarvolo: fling the ninja, bounce, break, win."};
  app.add_flag("--headless", o.headless, "Run without a window (null renderer and audio)");
  app.add_option("--scene", o.scene, "Scene to start in")->capture_default_str();
  app.add_option("--prefs", o.prefsPath, "Preference store file (default: the user's data folder)");
  app.add_option("--frames", o.frames, "Run this many frames of 1/60 s, then exit")->check(CLI::NonNegativeNumber);
  app.add_option("--seed", o.seed, "Seed of the random numbers")->capture_default_str();
  app.add_option("--input", o.inputFile, "Scripted pointer: lines '<frame> down|move|up <x> <y>' in world units")
      ->check(CLI::ExistingFile);
  app.add_option("--screenshot", o.screenshotPath, "Write the last frame as a PNG to this path");
  app.add_option("--assets", o.assetRoot, "Game content folder")->check(CLI::ExistingDirectory);
  app.add_option("--log", o.logFile, "Log file (default: next to the preference store)");
  CLI11_PARSE(app, argc, argv);
  return tarvolo::runGame(o);
}
