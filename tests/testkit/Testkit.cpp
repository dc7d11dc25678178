/*
 * Gives tests an engine whose preferences live in memory, a scripted pointer, a way to run other
 * programs and a scratch folder. The pointer queues events on the engine's input, and its drag
 * steps the engine itself so that each event gets its own frame.
 */
#include "testkit/Testkit.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <filesystem>

#include "platform/prefs/PreferenceStore.h"
#include "platform/services/Services.h"
#include "platform/services/localisation/CsvLocalisation.h"

namespace tarvolo::testkit {

std::unique_ptr<Engine> makeHeadlessEngine(HeadlessOptions options) {
  EngineConfig config;
  config.seed = options.seed;
  config.assetRoot = options.assetRoot;
  config.prefs = makeMemoryPreferenceStore();
  return std::make_unique<Engine>(std::move(config));
}

std::unique_ptr<Engine> makeHeadlessEngineIn(const std::string& language, HeadlessOptions options) {
  EngineConfig config;
  config.seed = options.seed;
  config.assetRoot = options.assetRoot;
  config.prefs = makeMemoryPreferenceStore();
  ServiceSet services;
  services.localisation = std::make_unique<CsvLocalisation>(language);
  config.services = std::make_unique<Services>(std::move(services));
  return std::make_unique<Engine>(std::move(config));
}

void Pointer::send(PointerAction a, Vec2 world) {
  PointerEvent e;
  e.action = a;
  // Converted when the event is queued, so later camera movement does not shift it.
  e.screen = engine_.worldToScreen(world);
  engine_.input().queue(e);
}

void Pointer::down(Vec2 world) { send(PointerAction::Down, world); }
void Pointer::move(Vec2 world) { send(PointerAction::Move, world); }
void Pointer::up(Vec2 world) { send(PointerAction::Up, world); }

void Pointer::drag(Vec2 from, Vec2 to, int frames) {
  down(from);
  engine_.step(kFrame);
  // Starts at 1 so that the last move lands exactly on the target. Ten frames move a tenth of the
  // way each, and with press and release the drag takes 12 steps.
  for (int i = 1; i <= frames; ++i) {
    move(Vec2::lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    engine_.step(kFrame);
  }
  up(to);
  engine_.step(kFrame);
}

ProgramRun runProgram(const std::string& command) {
  ProgramRun r;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buf{};
  size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), pipe)) > 0) r.output.append(buf.data(), n);
  int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "tarvolo-test-XXXXXX").string();
  // mkdtemp writes the chosen name over the X characters in the buffer; on failure path_ stays
  // empty and the destructor removes nothing.
  if (char* made = mkdtemp(pattern.data())) path_ = made;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The error code overload reports a failed removal through ec instead of throwing from the
  // destructor.
  if (!path_.empty()) std::filesystem::remove_all(path_, ec);
}

}  // namespace tarvolo::testkit
