#include "app/GameApp.h"
#include "app/WindowSize.h"

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "app/LevelChoice.h"
#include "app/ReplayFile.h"
#include "app/ReplaySetup.h"
#include "app/RunSummary.h"
#include "app/ScriptedShots.h"
#include "app/Version.h"
#include "frontend/PlatformOverlays.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/MessageBox.h"
#include "platform/render/Renderer.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"
#include "platform/services/localisation/CsvLocalisation.h"
#include "platform/services/clock/SystemClock.h"
#include "platform/scene/SceneManager.h"
#include "progress/SaveKeys.h"
#include "worldmap/WorldNumbering.h"

namespace tarvolo {

namespace {

constexpr float kFixedFrame = 1.0f / 60.0f;
constexpr int kDefaultHeadlessFrames = 600;
constexpr float kLongestFrameTime = 1.0f;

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

int runGame(const GameOptions& given) {
  Replay replay;
  const bool replaying = !given.replayFile.empty();
  if (replaying) {
    std::string error;
    if (!readReplay(given.replayFile, replay, error)) {
      std::cerr << "tarvolo: not a replay this game can play: " << error << "\n";
      return 2;
    }
    if (replay.header.game != gameVersion())
      std::cerr << "tarvolo: " << given.replayFile << " was recorded by version " << replay.header.game << ", this is "
                << gameVersion() << "; it may play differently\n";
    if (!replay.complete)
      std::cerr << "tarvolo: " << given.replayFile << " stops without its closing line (the run did not end); playing its "
                << replay.frames.size() << " frames\n";
  }
  const GameOptions options = replaying ? optionsOfReplay(given, replay.header) : given;
  const bool recording = !options.recordFile.empty();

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
  for (float t : options.frameTimes) {
    if (!std::isfinite(t) || t <= 0 || t > kLongestFrameTime) {
      std::cerr << "tarvolo: --frame-times takes seconds above 0 and up to " << kLongestFrameTime << ", got " << t << "\n";
      return 2;
    }
  }
  if (!worlds::isWorldCode(options.world)) {
    std::cerr << "tarvolo: --world " << options.world << " is not a world (1 to 10, 999 Cyber, 998 Alien)\n";
    return 2;
  }
  std::optional<std::pair<int, int>> windowSize;
  if (!options.windowSize.empty()) {
    windowSize = parseWindowSize(options.windowSize);
    if (!windowSize) {
      std::cerr << "tarvolo: --window '" << options.windowSize << "' is not WIDTHxHEIGHT with each side from "
                << kMinWindowSide << " to " << kMaxWindowSide << " pixels\n";
      return 2;
    }
  }
  std::optional<int> level = options.level;
  if (level) {
    if (auto problem = levelChoiceProblem(*level, options.world, Assets(options.assetRoot))) {
      // Headless (and a replay, which must start as recorded) stops here,
      // before anything is stored; a window says why and opens the start scene.
      if (options.headless || replaying) {
        std::cerr << "tarvolo: " << *problem << "\n";
        return 2;
      }
      std::cerr << "tarvolo: " << *problem << "; opening " << options.scene << " instead\n";
      showErrorMessage("Tarvolo", "This level cannot be opened: " + *problem + ".");
      level.reset();
    }
  }

  ReplayStore replayStore;
  if (replaying) {
    std::string error;
    if (!replayStore.prepare(options.prefsPath, replay.header, error)) {
      std::cerr << "tarvolo: " << error << "\n";
      return 2;
    }
  }
  const std::string prefsPath =
      replaying ? replayStore.path() : options.prefsPath.empty() ? defaultPreferencePath() : options.prefsPath;
  // Checked before the log file, which goes next to the store by default.
  if (auto problem = preferencePathProblem(prefsPath)) {
    std::cerr << "tarvolo: " << *problem << "\n";
    return 2;
  }
  ReplayHeader recordHeader;
  if (recording) takeStoreCopy(prefsPath, recordHeader);
  std::string logFile = options.logFile;
  if (logFile.empty()) logFile = (std::filesystem::path(prefsPath).parent_path() / "tarvolo.log").string();
  log::openFile(logFile);
  log::info("Tarvolo {} starting (seed {}, {})", gameVersion(), options.seed, options.headless ? "headless" : "window");

  EngineConfig config;
  config.assetRoot = options.assetRoot;
  config.seed = options.seed;
  if (windowSize) {
    config.logicalWidth = windowSize->first;
    config.logicalHeight = windowSize->second;
  }
  PreferenceOpening prefs = openPreferenceStoreForGame(prefsPath);
  if (!prefs.store) {
    // A second copy would wait out the lock on every save, on the main thread.
    log::error("Not starting: {}", prefs.refusal);
    std::cerr << "tarvolo: " << prefs.refusal << "\n";
    return 5;
  }
  config.prefs = std::move(prefs.store);
  if (replaying) {
    // A replay runs on the scripted services (no adverts, links or usage
    // events reach the outside), their clock set to the recorded start.
    auto services = makeScriptedServices();
    services->scripted()->clock().set(*DateTime::parseIso8601(replay.header.clockStart).value);  // checked when read
    config.services = std::move(services);
  } else if (!options.headless) {
    // Headless runs keep the scripted services so they repeat exactly.
    DesktopServicesConfig desktop;
    desktop.language = options.language;
    desktop.statsPath = (std::filesystem::path(prefsPath).parent_path() / "stats.jsonl").string();
    // A recorded window run reads its clock from the frame times, which the
    // replay has too.
    if (recording) desktop.frameClockStart = SystemClock().now();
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
  // A replay of a window run builds the same objects as that run did.
  if (replaying ? !replay.header.headless : !options.headless) {
    // The desktop services draw their house advert and share confirmation here.
    engine.createObject("PlatformOverlays")->addComponent<PlatformOverlays>();
  }
  engine.input().setScript(std::move(script));

  std::string scene = options.scene;
  ReplayWriter recorder;
  if (recording) {
    recordHeader.game = gameVersion();
    recordHeader.headless = options.headless;
    recordHeader.scene = options.scene;
    recordHeader.level = level;
    recordHeader.world = options.world;
    recordHeader.seed = options.seed;
    recordHeader.skipIntro = options.skipIntro;
    recordHeader.clockStart = engine.services().clock().now().toIso8601();
    std::string error;
    if (!recorder.open(options.recordFile, recordHeader, error)) {
      std::cerr << "tarvolo: --record: " << error << "\n";
      return 2;
    }
  }
  if (replaying) engine.input().setPlayback(true);

  if (level) {
    // As the level select does: remember the choice, then open the level play scene.
    PreferenceBatch choice(engine.prefs());
    engine.prefs().setInt(keys::CurrentLvl, *level);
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
  constexpr int kDecidedFrames = 60;  // --until-decided: a second after the outcome
  driver.setSkipIntro(options.skipIntro);

  // A replay runs all its frames unless --frames asks for fewer.
  const int frames = options.frames.value_or(options.headless && !replaying ? kDefaultHeadlessFrames : -1);
  std::uint64_t ran = 0;
  size_t nextReplayed = 0;
  int decidedFrames = 0;  // frames run since the level was decided
  bool replayedQueued = false;
  auto last = std::chrono::steady_clock::now();
  while (!engine.quitRequested() && (frames < 0 || ran < static_cast<std::uint64_t>(frames))) {
    float dt = kFixedFrame;
    if (replaying) {
      if (nextReplayed >= replay.frames.size()) break;
      const ReplayFrame& f = replay.frames[nextReplayed];
      if (!replayedQueued) engine.input().queueRecorded(f.pointers, f.keys);
      replayedQueued = true;
      dt = f.dt;
      if (!options.headless) {  // in a window at the recorded pace
        last += std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<float>(dt));
        std::this_thread::sleep_until(last);
      }
    } else if (!options.headless) {  // a window runs on the wall clock
      auto now = std::chrono::steady_clock::now();
      dt = std::chrono::duration<float>(now - last).count();
      last = now;
    } else if (!options.frameTimes.empty()) {
      dt = options.frameTimes[ran % options.frameTimes.size()];
    }
    const std::uint64_t before = engine.time().frameCount();
    driver.beforeFrame(engine);
    engine.step(dt);
    if (engine.time().frameCount() == before) continue;  // in the background: no frame ran
    ++ran;
    if (replaying) {
      ++nextReplayed;
      replayedQueued = false;
    }
    if (recording) recorder.frame({dt, engine.input().pointerEventsThisFrame(), engine.input().keysThisFrame()});
    if (options.untilDecided && ShotDriver::levelDecided(engine) && ++decidedFrames >= kDecidedFrames) break;
  }
  recorder.close();
  if (wantImage && !engine.renderer().saveScreenshot(options.screenshotPath)) {
    std::cerr << "tarvolo: screenshot not written to " << options.screenshotPath << "\n";
    return 4;
  }
  // Recordings and replays print theirs in a window too, to set side by side.
  if (options.headless || recording || replaying) std::cout << buildRunSummary(engine, ran).dump() << std::endl;
  log::info("Tarvolo stopping after {} frames", ran);
  return 0;
}

}  // namespace tarvolo
