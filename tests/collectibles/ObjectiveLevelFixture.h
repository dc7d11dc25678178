#pragma once
// The level play scene "Main" opening one of the test levels of the touched
// objectives (tests/assets/levels, written by
// tools/content/make_objective_test_levels.py): the game's assets folder with
// those levels added beside its own scenes, a returning player (the opening
// can be skipped), and launches played as a player plays them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/ScriptedShots.h"
#include "level/GameController.h"
#include "ninja/Skull.h"
#include "platform/Assets.h"
#include "platform/Engine.h"
#include "platform/audio/NullAudio.h"
#include "platform/scene/SceneManager.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo::testkit {

// The game's assets folder with the test levels among its scenes: links in a
// scratch folder that lives as long as the test program.
inline const std::string& objectiveLevelAssets() {
  namespace fs = std::filesystem;
  static TempDir dir;
  static const std::string root = [] {
    const fs::path game = Assets::defaultRoot();
    const fs::path levels = fs::path(__FILE__).parent_path().parent_path() / "assets" / "levels";
    const fs::path out = fs::path(dir.path()) / "assets";
    fs::create_directories(out / "scenes");
    for (const auto& entry : fs::directory_iterator(game)) {
      if (entry.path().filename() == "scenes") continue;
      fs::create_symlink(entry.path(), out / entry.path().filename());
    }
    for (const fs::path& folder : {game / "scenes", levels}) {
      for (const auto& entry : fs::directory_iterator(folder)) fs::create_symlink(entry.path(), out / "scenes" / entry.path().filename());
    }
    return out.string();
  }();
  return root;
}

struct ObjectiveLevelFixture : ::testing::Test {
  std::unique_ptr<Engine> engine;
  NullAudio* audio = nullptr;
  int frame = 0;

  // Opens "Main" on test level `level` (New Game Plus when asked) and runs
  // until the level scene is open.
  void open(int level, bool newGamePlus = false) {
    engine = makeHeadlessEngine({.seed = 1, .assetRoot = objectiveLevelAssets()});
    engine->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
    engine->prefs().setInt(keys::CurrentLvl, level);
    engine->prefs().setInt(keys::CurrentWorld, 1);
    if (newGamePlus) engine->prefs().setInt(keys::NewGamePlus, 1);
    audio = NullAudio::of(engine->audio());
    ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
    for (int i = 0; i < 30 && !(gc() && gc()->levelReady()); ++i) step();
    ASSERT_NE(gc(), nullptr);
    ASSERT_TRUE(gc()->levelReady()) << "Level " << level << " did not open";
  }

  GameController* gc() const { return GameController::Instance(*engine); }
  bool won() const { return gc() && gc()->GameOver() && gc()->EnemyAmount() <= 0; }
  bool victoryShown() const { return gc() && gc()->victoryShown(); }
  size_t plays(const std::string& clip) const { return audio ? audio->countPlays(clip) : 0; }
  // The ninja in play: the newest live one.
  Skull* ninja() const {
    Skull* found = nullptr;
    for (Skull* s : engine->findObjectsOfType<Skull>()) {
      if (s->isAlive) found = s;
    }
    return found;
  }

  void step(int frames = 1) {
    for (int i = 0; i < frames; ++i, ++frame) engine->step(kFrame);
  }

  // Plays the launches (pointer drags from the ninja, as --shot does), one
  // as soon as the ninja can be aimed, and runs until `done` or the limit.
  template <typename Done>
  bool play(const std::vector<Vec2>& drags, int frameLimit, Done done) {
    std::vector<ScriptedShot> shots;
    for (Vec2 d : drags) shots.push_back({d, 0});
    ShotDriver driver(shots);
    driver.setSkipIntro(true);
    for (int i = 0; i < frameLimit; ++i) {
      if (done()) return true;
      driver.beforeFrame(*engine);
      step();
    }
    return done();
  }
};

}  // namespace tarvolo::testkit
