/*
 * Loads a map scene in a headless engine and drives it frame by frame, with a recording component
 * in place of the level select screen. SetUp makes the engine; openMap then fills `screen` and
 * `map`, and the helpers that read the map dereference it, so openMap has to succeed first. What
 * the map asks of the screen lands in `calls`, stamped with game time, and tests read it back
 * through `count` and `last`.
 */
#pragma once
// A world map scene opened as the level select opens it, under a stand-in
// level select screen that records what the map asks of it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneManager.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"
#include "worldmap/LevelSelectScreen.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapCamera.h"
#include "worldmap/MapLevel.h"
#include "worldmap/WaypointsMover.h"

namespace tarvolo::testing {

// What the map asked of the screen, with the game time of each call.
struct ScreenCall {
  // Two more values occur: "showLevelReward" and "payLevelReward".
  std::string what;  // "loadLevelDetails", "openLevelDetails", "openTravelDetails", "poof"
  // The level, the current world for a travel, or the amount for a reward; 0 for "poof".
  int number = 0;
  std::string sceneName;
  int stars = 0;
  bool travelingUp = false;
  double at = 0;
};

class RecordingLevelSelect : public Component, public LevelSelectScreen {
 public:
  // The open...Details calls are only recorded and leave this as it is; a test that needs an open
  // window sets it.
  bool windowOpen = false;
  GameObject* puff = nullptr;
  std::vector<ScreenCall> calls;

  bool isWindowOpen() const override { return windowOpen; }
  void setWindowOpen(bool open) override { windowOpen = open; }
  std::string openWindowName() const override { return windowOpen ? "Recorded" : ""; }
  void loadLevelDetails(int level) override { calls.push_back({"loadLevelDetails", level, "", 0, false, now()}); }
  void openLevelDetails(int levelNum, const std::string& sceneName, int stars) override {
    calls.push_back({"openLevelDetails", levelNum, sceneName, stars, false, now()});
  }
  void openTravelDetails(int currentWorld, bool travelingUp) override {
    calls.push_back({"openTravelDetails", currentWorld, "", 0, travelingUp, now()});
  }
  void playPoofSound() override { calls.push_back({"poof", 0, "", 0, false, now()}); }
  GameObject* characterAppearPuffTemplate() const override { return puff; }
  void showLevelReward(int amount) override { calls.push_back({"showLevelReward", amount, "", 0, false, now()}); }
  // Reports every payment as made and takes nothing from the store.
  bool payLevelReward(int amount) override {
    calls.push_back({"payLevelReward", amount, "", 0, false, now()});
    return true;
  }

  size_t count(const std::string& what) const {
    size_t n = 0;
    for (const auto& c : calls) n += c.what == what;
    return n;
  }
  // Searches from the newest call back; null when there is none. The pointer leads into `calls`,
  // so a later recorded call may leave it dangling.
  const ScreenCall* last(const std::string& what) const {
    for (auto it = calls.rbegin(); it != calls.rend(); ++it) {
      if (it->what == what) return &*it;
    }
    return nullptr;
  }

 private:
  double now() const { return engine().time().time(); }
};

class WorldMapTest : public ::testing::Test {
 protected:
  void SetUp() override { engine = testkit::makeHeadlessEngine(); }

  PreferenceStore& prefs() { return engine->prefs(); }
  void giveStars(int from, int to, int stars = 3, keys::StarFamily family = keys::StarFamily::Regular) {
    // Both ends are included; `from` above `to` stores nothing.
    for (int n = from; n <= to; ++n) prefs().setInt(keys::levelStars(n, family), stars);
  }

  // Opens the map scene as the level select would (the screen first), and
  // runs its first frame. `beforeStart` may change markers before the map starts.
  void openMap(const std::string& scene, const std::function<void()>& beforeStart = {}) {
    std::string error;
    ASSERT_TRUE(engine->scenes().loadSceneNow(scene, LoadSceneMode::Single, &error)) << error;
    // Made after the load, which in Single mode replaces what was there, and before the step
    // below, so that the screen exists in the map's first frame.
    GameObject* canvas = engine->createObject("LevelInfoCanvas");
    screen = canvas->addComponent<RecordingLevelSelect>();
    screen->puff = engine->findTemplate("worldmap/CharacterAppearPuff");
    map = LevelsMap::Instance(*engine);
    ASSERT_NE(map, nullptr);
    if (beforeStart) beforeStart();
    engine->step(testkit::kFrame);
  }

  MapLevel* marker(int number) { return map->GetLevel(number); }
  Vec2 pivot(int number) { return marker(number)->PathPivot->transform().position(); }
  Vec2 where(int number) { return marker(number)->transform().position(); }
  Vec2 cameraPosition() { return map->mapCamera->transform().position(); }
  WaypointsMover& mover() { return *map->waypointsMover; }

  void tap(Vec2 world) {
    testkit::Pointer pointer(*engine);
    pointer.down(world);
    // One frame passes with the pointer down and one after the release, so press and release fall
    // into separate frames.
    engine->step(testkit::kFrame);
    pointer.up(world);
    engine->step(testkit::kFrame);
  }
  // Steps until `done` or `seconds` of game time; false on time-out.
  bool runUntil(const std::function<bool()>& done, float seconds) {
    // Two seconds are 120 steps. `done` is asked before each step and once more after the last, so
    // a condition met by the last frame still counts.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
      if (done()) return true;
      engine->step(testkit::kFrame);
    }
    return done();
  }
  // Part frames are cut off: 0.99 seconds are 59.4 frames, so 59 run.
  void runFor(float seconds) { engine->runFrames(static_cast<int>(seconds * 60)); }

  std::unique_ptr<Engine> engine;
  RecordingLevelSelect* screen = nullptr;
  LevelsMap* map = nullptr;
};

}  // namespace tarvolo::testing
