// Renders the game's sound clips (assets/sounds/sounds.json) and prints, per
// clip, its length, peak and loudness; with --out it also writes each clip
// as a WAV file for listening. The game itself renders clips at start-up and
// needs none of these files.
#include <CLI/CLI.hpp>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/synth/Synth.h"
#include "platform/audio/synth/Wav.h"

// Loads the clip library, renders the chosen clips one after another with a table row for each,
// and ends with the total time. A clip that fails is counted and the rest still run. Once the
// options are parsed, the exit code is 2 if the library did not load, 1 if a clip was unknown or
// could not be written, and 0 otherwise.
int main(int argc, char** argv) {
  CLI::App app{"Renders the game's sound clips"};
  std::string assets, out;
  std::vector<std::string> only;
  app.add_option("--assets", assets, "game content folder (default: this checkout's assets/)");
  app.add_option("--out", out, "folder to write <clip>.wav files into");
  app.add_option("--clip", only, "render only these clips");
  CLI11_PARSE(app, argc, argv);

  tarvolo::ClipLibrary library(assets);
  if (!library.loaded()) {
    std::cerr << library.error() << "\n";
    return 2;
  }
  if (!out.empty()) std::filesystem::create_directories(out);
  std::vector<std::string> names = only.empty() ? library.names() : only;
  int failures = 0;
  double totalMs = 0;
  std::printf("%-28s %7s %7s %8s %8s  %s\n", "clip", "seconds", "peak", "rms dB", "ms", "hash");
  for (const auto& name : names) {
    auto start = std::chrono::steady_clock::now();
    auto pcm = library.pcm(name);
    // Covers the rendering call only, not the measuring or the writing of the file.
    double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    totalMs += ms;
    if (!pcm) {
      std::printf("%-28s unknown clip\n", name.c_str());
      ++failures;
      continue;
    }
    double sum = 0;
    int peak = 0;
    for (auto s : pcm->samples) {
      sum += static_cast<double>(s) * s;
      peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    // An empty clip would divide by zero, so it counts as silent. A steady level at half of 32767
    // gives 0.5, printed as about -6.0 dB; silence prints -999.0 because zero has no logarithm.
    double rms = pcm->samples.empty() ? 0 : std::sqrt(sum / pcm->samples.size()) / 32767.0;
    std::printf("%-28s %7.3f %7.3f %8.1f %8.1f  %016llx\n", name.c_str(), pcm->seconds(), peak / 32767.0,
                rms > 0 ? 20 * std::log10(rms) : -999.0, ms,
                static_cast<unsigned long long>(tarvolo::synth::hashSamples(*pcm)));
    if (!out.empty() && !tarvolo::synth::writeWav(out + "/" + name + ".wav", *pcm)) {
      std::cerr << "cannot write " << out << "/" << name << ".wav\n";
      ++failures;
    }
  }
  std::printf("%zu clips rendered in %.0f ms\n", names.size(), totalMs);
  return failures ? 1 : 0;
}
