#pragma once
// The level select scene "OverWorldUI" as the game opens it, without a map
// (the tests call the screen as the map would): hearts and gems in the
// store, then the scene; taps land on the screen's buttons as a player's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "level/GameController.h"
#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"
#include "progress/PlayerHeartsCounter.h"
#include "progress/SaveKeys.h"
#include "testkit/RenderTestkit.h"
#include "testkit/Testkit.h"
#include "testkit/UiTaps.h"
#include "worldmap/LevelSelectUI.h"
#include "worldmap/MapLevel.h"
#include "worldmap/LevelsMap.h"

namespace tarvolo::testkit {

struct LevelSelectFixture : UiTaps {
  LevelSelectUI* screen = nullptr;
  std::unique_ptr<TempDir> content_;
  // Run on the store just before the scene loads (keys a test starts from).
  std::function<void(PreferenceStore&)> beforeLoad;

  void open(int hearts = 3, int gems = 0, bool offscreen = false, HeadlessOptions options = {}) {
    engine = offscreen ? makeOffscreenEngine() : makeHeadlessEngine(options);
    ASSERT_NE(engine, nullptr);
    engine->prefs().setInt(keys::PlayerLives, hearts);
    engine->prefs().setInt(keys::FirstTimePlay, 1);
    engine->prefs().setInt(keys::PlayerTotalGems, gems);
    if (beforeLoad) beforeLoad(engine->prefs());
    ASSERT_TRUE(engine->scenes().loadSceneNow("OverWorldUI"));
    engine->runFrames(4);
    screen = engine->findObjectOfType<LevelSelectUI>();
    ASSERT_NE(screen, nullptr);
    // A refill period starts now, so no heart comes back during a test.
    if (PlayerHeartsCounter* counter = screen->levelHeartsCounter.get()) counter->setNewSavedTime();
    engine->prefs().setInt(keys::PlayerLives, hearts);
    seconds(1.05f);  // the top bar's next check shows the hearts set here
  }

  // The game's content with this text as the regular worlds' level table.
  void openWithLevelTable(const std::string& table) {
    namespace fs = std::filesystem;
    content_ = std::make_unique<TempDir>();
    fs::copy(TARVOLO_ASSET_DIR, content_->path(), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    std::ofstream(content_->file("tables/NinjaLevelData.csv"), std::ios::binary) << table;
    open(3, 0, false, {.assetRoot = content_->path()});
  }

  // A first visit's daily reward opens the calendar by itself: close it.
  void closeTheCalendarIfOpen() {
    if (screen->openWindowName() != "calendar") return;
    tap(part("CalendarWindow/Panel/Close"));
    seconds(0.5f);
  }

  // Presses a level's marker on the map as a player does and, once its window
  // shows, Play; the level play scene's controller (null, with a failure, if
  // the marker, the window or the scene is missing).
  GameController* playFromTheMarker(int level) {
    LevelsMap* map = LevelsMap::Instance(*engine);
    if (!map || !map->GetLevel(level)) {
      ADD_FAILURE() << "no map, or no marker of level " << level;
      return nullptr;
    }
    const Vec2 at = map->GetLevel(level)->transform().position();
    Pointer pointer(*engine);
    pointer.down(at);
    engine->step(kFrame);
    pointer.up(at);
    seconds(1.5f);
    if (!screen->isWindowOpen()) {
      ADD_FAILURE() << "the level window of level " << level << " did not open";
      return nullptr;
    }
    tap(screen->playLevelButton);
    seconds(2.0f);
    GameController* gc = GameController::Instance(*engine);
    if (!gc) ADD_FAILURE() << "the level play scene did not open";
    return gc;
  }

  // A part of the screen by its path below "LevelInfoCanvas" ("BottomBar/Shop").
  GameObject& part(const std::string& path) {
    Transform* t = screen->gameObject().transform().find(path);
    if (!t) ADD_FAILURE() << "no '" << path << "' on the screen";
    return t ? t->gameObject() : screen->gameObject();
  }
};

}  // namespace tarvolo::testkit
