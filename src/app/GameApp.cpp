#include "app/GameApp.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/RunSummary.h"
#include "app/ScriptedShots.h"
#include "app/Version.h"
#include "frontend/PlatformOverlays.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/Renderer.h"
#include "platform/services/Services.h"
#include "platform/services/localisation/CsvLocalisation.h"
#include "platform/scene/SceneManager.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 600;

bool readScript(const std::string& path, std::vector<ScriptedPointerEvent>& out) {
  std::ifstream in(path);
  if (!in) {
    std::cerr << "tarvolo: cannot read input file " << path << "\n";
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string error;
  if (!Input::parseScript(text.str(), out, error)) {
    std::cerr << "tarvolo: bad input file " << path << ": " << error << "\n";
    return false;
  }
  return true;
}

}  // namespace

int runGame(const GameOptions& options) {
  std::vector<ScriptedPointerEvent> script;
  if (!options.inputFile.empty() && !readScript(options.inputFile, script)) return 2;
  std::vector<ScriptedShot> shots;
  for (const auto& text : options.shots) {
    ScriptedShot shot;
    std::string error;
    if (!parseShot(text, shot, error)) {
      std::cerr << "tarvolo: bad --shot: " << error << "\n";
      return 2;
    }
    shots.push_back(shot);
  }
  if (options.level && *options.level < 1) {
    std::cerr << "tarvolo: --level must be 1 or more\n";
    return 2;
  }

  const std::string prefsPath = options.prefsPath.empty() ? defaultPreferencePath() : options.prefsPath;
  // Checked before the log file, which goes next to the store by default.
  if (auto problem = preferencePathProblem(prefsPath)) {
    std::cerr << "tarvolo: " << *problem << "\n";
    return 2;
  }
  std::string logFile = options.logFile;
  if (logFile.empty()) logFile = (std::filesystem::path(prefsPath).parent_path() / "tarvolo.log").string();
  log::openFile(logFile);
  log::info("Tarvolo {} starting (seed {}, {})", gameVersion(), options.seed, options.headless ? "headless" : "window");

  EngineConfig config;
  config.assetRoot = options.assetRoot;
  config.seed = options.seed;
  PreferenceOpening prefs = openPreferenceStoreForGame(prefsPath);
  if (!prefs.store) {
    // A second copy would wait out the lock on every save, on the main thread.
    log::error("Not starting: {}", prefs.refusal);
    std::cerr << "tarvolo: " << prefs.refusal << "\n";
    return 5;
  }
  config.prefs = std::move(prefs.store);
  if (!options.headless) {
    // Headless runs keep the scripted services so they repeat exactly.
    DesktopServicesConfig desktop;
    desktop.language = options.language;
    desktop.statsPath = (std::filesystem::path(prefsPath).parent_path() / "stats.jsonl").string();
    config.services = makeDesktopServices(desktop);
  } else {
    // Scripted, except the language: it is chosen as in a window, so a
    // headless picture shows the texts a player would read.
    ServiceSet headless;
    headless.localisation = std::make_unique<CsvLocalisation>(options.language);
    config.services = std::make_unique<Services>(std::move(headless));
  }
  bool wantImage = !options.screenshotPath.empty();
  config.renderer = options.headless && !wantImage ? makeNullRenderer() : makeSdlRenderer(!options.headless, config.logicalWidth, config.logicalHeight);
  if (!config.renderer) {
    std::cerr << "tarvolo: no display could be opened (use --headless)\n";
    return 3;
  }
  Engine engine(std::move(config));
  log::info("Assets from {}", engine.assets().root());
  if (!options.headless) {
    // The desktop services draw their house advert and share confirmation here.
    engine.createObject("PlatformOverlays")->addComponent<PlatformOverlays>();
  }
  engine.input().setScript(std::move(script));

  std::string scene = options.scene;
  if (options.level) {
    // As the level select does: remember the choice, then open the level play scene.
    PreferenceBatch choice(engine.prefs());
    engine.prefs().setInt(keys::CurrentLvl, *options.level);
    engine.prefs().setInt(keys::CurrentWorld, options.world);
    choice.commit();
    scene = "Main";
  }
  std::string error;
  if (!engine.scenes().loadSceneNow(scene, LoadSceneMode::Single, &error)) {
    std::cerr << "tarvolo: scene '" << scene << "' failed to load: " << error << "\n";
    return 2;
  }
  ShotDriver driver(std::move(shots));
  driver.setSkipIntro(options.skipIntro);

  const int frames = options.frames.value_or(options.headless ? kDefaultHeadlessFrames : -1);
  std::uint64_t ran = 0;
  auto last = std::chrono::steady_clock::now();
  while (!engine.quitRequested() && (frames < 0 || ran < static_cast<std::uint64_t>(frames))) {
    float dt = kFixedFrame;
    if (!options.headless) {  // a window runs on the wall clock
      auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    }
    driver.beforeFrame(engine);
    engine.step(dt);
    ++ran;
  }
  if (wantImage && !engine.renderer().saveScreenshot(options.screenshotPath)) {
    std::cerr << "tarvolo: screenshot not written to " << options.screenshotPath << "\n";
    return 4;
  }
  if (options.headless) std::cout << buildRunSummary(engine, ran).dump() << std::endl;
  log::info("Tarvolo stopping after {} frames", ran);
  return 0;
}

}  // namespace tarvolo
