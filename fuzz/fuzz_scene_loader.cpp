// libFuzzer target: a scene file as the loader reads it from the assets
// folder. The input becomes scenes/Fuzz.json in a scratch copy of the game's
// content (every other folder linked to the real one, so templates resolve);
// the loader must either build the scene or refuse it with a message.
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"

namespace fs = std::filesystem;

namespace {

// The scratch assets folder beside the program, laid anew at start (a run
// that crashes leaves it for the rerun of its input).
const fs::path& scratchAssets() {
  static const fs::path root = [] {
    const fs::path dir = fs::read_symlink("/proc/self/exe").string() + ".assets";
    fs::remove_all(dir);
    fs::create_directories(dir / "scenes");
    const fs::path real(tarvolo::Assets::defaultRoot());
    for (const auto& entry : fs::directory_iterator(real)) {
      if (entry.path().filename() != "scenes") fs::create_symlink(fs::absolute(entry.path()), dir / entry.path().filename());
    }
    tarvolo::log::setConsoleLevel(tarvolo::log::Level::Error);
    return dir;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fs::path& root = scratchAssets();
  {
    std::ofstream out(root / "scenes" / "Fuzz.json", std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  }
  // A fresh engine each time: the assets keep parsed files in a cache.
  tarvolo::EngineConfig config;
  config.assetRoot = root.string();
  config.prefs = tarvolo::makeMemoryPreferenceStore();
  tarvolo::Engine engine(std::move(config));
  std::string error;
  engine.scenes().loadSceneNow("Fuzz", tarvolo::LoadSceneMode::Single, &error);
  return 0;
}
