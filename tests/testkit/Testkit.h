#pragma once
// Shared by tests, benchmarks and the sandbox: an engine with null backends
// and an in-memory store, scene loading and a scripted pointer.
#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/SceneManager.h"

namespace tarvolo::testkit {

constexpr float kFrame = 1.0f / 60.0f;

struct HeadlessOptions {
  std::uint64_t seed = 1;
  std::string assetRoot;  // empty: the game's assets
};

std::unique_ptr<Engine> makeHeadlessEngine(HeadlessOptions options = {});
// The same, with the texts read in `language` from the game's translation
// tables (the scripted localisation shows every term as written).
std::unique_ptr<Engine> makeHeadlessEngineIn(const std::string& language, HeadlessOptions options = {});

// Drives the primary pointer as a player would, in world units.
class Pointer {
 public:
  explicit Pointer(Engine& engine) : engine_(engine) {}
  void down(Vec2 world);
  void move(Vec2 world);
  void up(Vec2 world);
  // Press at `from`, move to `to` over `frames` frames, release; steps frames.
  void drag(Vec2 from, Vec2 to, int frames = 10);

 private:
  void send(PointerAction a, Vec2 world);
  Engine& engine_;
};

// Runs a shell command and collects its stdout and stderr together.
struct ProgramRun {
  int exitCode = -1;  // -1 when it did not exit normally
  std::string output;
};
ProgramRun runProgram(const std::string& command);

// A scratch folder removed again when the object goes.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace tarvolo::testkit
