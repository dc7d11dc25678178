// A new player's first level, end to end: from an empty preference store the
// game opens on the title, the player taps through it and accepts the terms,
// lands on the map of world 1 with only level 1 open, taps level 1, reads its
// mission, presses Play, wins the level with one launch, presses the victory
// page's "Map" and is back on the map on marker 2, with level 1's stars drawn
// and marker 2 open.
//
// Played twice: in this process with the pointer pressed where the player
// sees each button and marker, and by the game binary from an --input script
// holding the same presses in world units.
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "app/RunSummary.h"
#include "level/GameController.h"
#include "level/LevelIntroCamera.h"
#include "level/UIManager.h"
#include "ninja/Skull.h"
#include "platform/Camera.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/services/localisation/CsvLocalisation.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"
#include "testkit/UiKit.h"
#include "worldmap/LevelSelectUI.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapCamera.h"
#include "worldmap/MapLevel.h"
#include "worldmap/WaypointsMover.h"

namespace tarvolo {
namespace {

// The launch that wins level 1 with the first ninja (tests/levels/level_wins_test.cpp).
constexpr Vec2 kWinningDrag{-1.966f, 0.527f};
constexpr int kDragFrames = 10;
// Shown in the texts of this language, as the game binary is asked to.
constexpr const char* kLanguage = "en";

bool shown(const Ref<GameObject>& o) { return o && o->activeInHierarchy(); }

// Presses and releases where things are drawn, one frame apart, stepping the
// engine at the fixed frame time; keeps every event as a line of the game's
// --input script, in world units of the camera that shows that frame.
class Player {
 public:
  explicit Player(Engine& engine) : engine_(engine) {}

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step(testkit::kFrame);
  }
  // Steps until `done` (checked before each frame), at most `seconds`; false on time-out.
  bool waitFor(const std::function<bool()>& done, float seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) engine_.step(testkit::kFrame);
    return done();
  }

  void tapScreen(Vec2 screen) {
    send(PointerAction::Down, screen);
    frames(1);
    send(PointerAction::Up, screen);
    frames(1);
  }
  void tapWorld(Vec2 world) { tapScreen(engine_.worldToScreen(world)); }
  // Presses a button where it is drawn; true when the button took the press.
  bool pressButton(GameObject& buttonObject) {
    auto at = testkit::screenCenterOf(engine_, buttonObject);
    Button* button = buttonObject.getComponent<Button>();
    if (!at || !button) return false;
    const int before = button->clickCount();
    tapScreen(*at);
    return button->clickCount() == before + 1;
  }
  // Press at `from`, move to `from + by` over kDragFrames frames, release (world units).
  void drag(Vec2 from, Vec2 by) {
    send(PointerAction::Down, engine_.worldToScreen(from));
    frames(1);
    for (int i = 1; i <= kDragFrames; ++i) {
      send(PointerAction::Move, engine_.worldToScreen(from + by * (static_cast<float>(i) / kDragFrames)));
      frames(1);
    }
    send(PointerAction::Up, engine_.worldToScreen(from + by));
    frames(1);
  }
  void note(const std::string& what) { script_ << "# " << what << "\n"; }

  std::string script() const { return script_.str(); }

 private:
  void send(PointerAction action, Vec2 screen) {
    PointerEvent e;
    e.action = action;
    e.screen = screen;
    engine_.input().queue(e);
    // The script's event arrives in the frame about to run, converted with the
    // camera of that frame: the presses fall on frames without a scene load,
    // so that is the camera seen here.
    const Vec2 world = engine_.screenToWorld(screen);
    const char* name = action == PointerAction::Down ? "down" : action == PointerAction::Up ? "up" : "move";
    script_ << fmt::format("{} {} {} {}\n", engine_.time().frameCount() + 1, name, world.x, world.y);
  }

  Engine& engine_;
  std::ostringstream script_;
};

struct FirstLevelFlow : ::testing::Test {
  testkit::TempDir dir;
  std::unique_ptr<Engine> engine;
  std::unique_ptr<Player> player;

  // The game as it starts for a new player: an empty store on disk, the
  // title scene.
  void startTheGame() {
    EngineConfig config;
    config.prefs = openPreferenceStore(dir.file("prefs.sqlite"));
    ASSERT_NE(config.prefs, nullptr);
    ServiceSet services;
    services.localisation = std::make_unique<CsvLocalisation>(kLanguage);
    config.services = std::make_unique<Services>(std::move(services));
    engine = std::make_unique<Engine>(std::move(config));
    player = std::make_unique<Player>(*engine);
    ASSERT_TRUE(engine->scenes().loadSceneNow("Title"));
  }

  nlohmann::json summary() { return buildRunSummary(*engine, engine->time().frameCount()); }
  PreferenceStore& prefs() { return engine->prefs(); }
  GameObject* find(const std::string& path) {
    const size_t slash = path.find('/');
    GameObject* root = engine->find(path.substr(0, slash));
    if (!root || slash == std::string::npos) return root;
    Transform* t = root->transform().find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
  }
  LevelSelectUI* levelSelect() { return engine->findObjectOfType<LevelSelectUI>(); }
  LevelsMap* map() { return LevelsMap::Instance(*engine); }
  // The map is up: the level select with its world map added, and the
  // map's first frame run (markers drawn, the character placed).
  bool onTheMap() {
    LevelsMap* m = map();
    return m && levelSelect() && m->waypointsMover && m->characterLevelNumber() > 0;
  }
  void expectOnTheMapAt(int marker, const std::string& step) {
    SCOPED_TRACE(step);
    const nlohmann::json s = summary();
    EXPECT_EQ(s.value("scene", ""), "OverWorldUI") << s.dump();
    EXPECT_NE(engine->scenes().findScene("LevelSelect1"), nullptr) << "the map of world 1 is added";
    EXPECT_EQ(s.value("mapWorld", 0), 1) << s.dump();
    EXPECT_EQ(s.value("characterLevel", 0), marker) << s.dump();
    EXPECT_EQ(s.value("windowOpen", true), false) << s.dump();
    EXPECT_EQ(s.value("openWindow", "?"), "") << s.dump();
    // The character stands on the marker, and the camera shows it.
    MapLevel* m = map()->GetLevel(marker);
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->PathPivot);
    const Vec2 at = map()->waypointsMover->transform().position();
    const Vec2 pivot = m->PathPivot->transform().position();
    EXPECT_NEAR(at.x, pivot.x, 0.01f);
    EXPECT_NEAR(at.y, pivot.y, 0.01f);
    const Vec2 screen = engine->worldToScreen(m->transform().position());
    EXPECT_TRUE(screen.x > 0 && screen.x < engine->logicalWidth() && screen.y > 0 && screen.y < engine->logicalHeight())
        << "marker " << marker << " drawn at " << screen.x << "," << screen.y;
  }
  // The markers open exactly up to `lastOpen`, the stars as stored.
  void expectMarkers(int lastOpen, const std::string& step) {
    SCOPED_TRACE(step);
    const std::vector<MapLevel*> markers = map()->GetMapLevels();
    ASSERT_GE(markers.size(), 10u) << "world 1 has a marker for each of its levels";
    for (MapLevel* m : markers) {
      SCOPED_TRACE("marker " + std::to_string(m->Number));
      const bool open = m->Number <= lastOpen;
      EXPECT_EQ(m->IsLocked, !open);
      EXPECT_EQ(shown(m->Lock), !open) << "the lock picture";
      const SpriteRenderer* own = m->gameObject().getComponent<SpriteRenderer>();
      ASSERT_NE(own, nullptr);
      EXPECT_EQ(own->color, open ? Color::white() : MapLevel::kLockedTint);
      const int stars = static_cast<int>(prefs().getInt(keys::levelStars(m->Number, keys::StarFamily::Regular)));
      EXPECT_EQ(m->StarsCount, stars);
      const Ref<SpriteRenderer>* row[] = {&m->Star1, &m->Star2, &m->Star3};
      for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(*row[i]);
        EXPECT_EQ((*row[i])->gameObject().activeInHierarchy(), open) << "star " << i + 1 << " shown on open markers only";
        EXPECT_EQ((*row[i])->getSprite(), i < stars ? m->gotStarSprite : m->emptyStarSprite) << "star " << i + 1;
      }
    }
  }
  bool ninjaCanBeAimed() {
    GameController* gc = GameController::Instance(*engine);
    Skull* ninja = gc ? dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get()) : nullptr;
    if (!ninja || gc->GameOver() || !ninja->isAlive || ninja->isBallThrown || engine->time().timeScale() == 0) return false;
    Camera* cam = engine->mainCamera();
    LevelIntroCamera* intro = cam ? cam->gameObject().getComponent<LevelIntroCamera>() : nullptr;
    return !intro || intro->openingCameraPanComplete;
  }

  // The whole first level, asserting each step; the player's presses end up
  // in player->script().
  void playTheFirstLevel() {
    ASSERT_NO_FATAL_FAILURE(startTheGame());

    // The title: its intro plays, a tap anywhere asks for the terms.
    player->note("title: tap anywhere");
    player->frames(60);
    EXPECT_EQ(summary().value("scene", ""), "Title");
    GameObject* terms = find("UI/Canvas/TermsWindow");
    ASSERT_NE(terms, nullptr);
    EXPECT_FALSE(terms->activeInHierarchy());
    player->tapScreen({640, 430});
    ASSERT_TRUE(terms->activeInHierarchy()) << "a first start asks for the terms";
    player->frames(30);  // the player reads them
    player->note("terms: accept");
    GameObject* accept = find("UI/Canvas/TermsWindow/Panel/Accept");
    ASSERT_NE(accept, nullptr);
    ASSERT_TRUE(player->pressButton(*accept));
    EXPECT_EQ(prefs().getInt(keys::Agreement), 1);

    // The curtain, then the map of world 1 with level 1 open.
    ASSERT_TRUE(player->waitFor([&] { return onTheMap(); }, 3)) << "the level select with its map: " << summary().dump();
    player->frames(30);
    ASSERT_NO_FATAL_FAILURE(expectOnTheMapAt(1, "first visit"));
    ASSERT_NO_FATAL_FAILURE(expectMarkers(1, "first visit"));
    ASSERT_TRUE(map()->mapCamera);
    EXPECT_FALSE(map()->mapCamera->canMoveCamera) << "no dragging the map before level 1 is won";

    // Level 1's marker: the character walks there (it stands on it) and the
    // level window opens with the mission.
    player->note("map: tap marker 1");
    MapLevel* one = map()->GetLevel(1);
    ASSERT_NE(one, nullptr);
    player->tapWorld(one->transform().position());
    LevelSelectUI* screen = levelSelect();
    ASSERT_TRUE(player->waitFor([&] { return screen->windowOpen; }, 2)) << "the level window opens";
    player->frames(20);
    {
      const nlohmann::json s = summary();
      EXPECT_EQ(s.value("windowOpen", false), true) << s.dump();
      EXPECT_EQ(s.value("openWindow", ""), "level") << s.dump();
      EXPECT_EQ(s.value("characterLevel", 0), 1) << s.dump();
    }
    ASSERT_TRUE(screen->lvNumText);
    EXPECT_EQ(screen->lvNumText->getText(), "Mission: 1");
    EXPECT_TRUE(screen->lvNumText->enabled() && screen->lvNumText->gameObject().activeInHierarchy());
    // Level 1 asks for a score: its picture and caption, and no other.
    EXPECT_EQ(screen->levType, "SCORE");
    ASSERT_TRUE(shown(screen->scoreImage) && shown(screen->scoreObjectiveText)) << "the score objective";
    const Text* caption = screen->scoreObjectiveText->getComponentInChildren<Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(caption->getText().find("Score"), std::string::npos) << "the caption reads '" << caption->getText() << "'";
    for (const Ref<GameObject>* other : {&screen->orbImage, &screen->enemyImage, &screen->distanceImage, &screen->ringsImage,
                                         &screen->scrollObjectiveText, &screen->enemyObjectiveText,
                                         &screen->distanceObjectiveText, &screen->ringsObjectiveText}) {
      EXPECT_FALSE(shown(*other)) << (*other ? (*other)->name() : "?");
    }
    for (const Ref<Image>& star : screen->starsLvDisplayList) {
      ASSERT_TRUE(star);
      EXPECT_EQ(star->sprite, screen->grayStar) << "no star won yet";
    }

    // Play: the curtain closes and the level play scene opens level 1.
    player->note("level window: Play");
    ASSERT_TRUE(shown(screen->playLevelButton));
    ASSERT_TRUE(player->pressButton(*screen->playLevelButton));
    ASSERT_TRUE(player->waitFor([&] { return GameController::Instance(*engine) && GameController::Instance(*engine)->levelReady(); }, 3))
        << "the level play scene: " << summary().dump();
    EXPECT_EQ(summary().value("scene", ""), "Main");
    EXPECT_EQ(GameController::Instance(*engine)->levelSceneName(), "Level 1");
    EXPECT_EQ(prefs().getInt(keys::CurrentLvl), 1);

    // A first play shows the opening whole; then one launch wins the level.
    ASSERT_TRUE(player->waitFor([&] { return ninjaCanBeAimed(); }, 15)) << "the ninja can be aimed: " << summary().dump();
    player->note("level 1: the winning launch");
    GameController* gc = GameController::Instance(*engine);
    player->drag(gc->ourCurrentPlayerObj->transform().position(), kWinningDrag);
    UIManager* ui = UIManager::Instance(*engine);
    ASSERT_NE(ui, nullptr);
    ASSERT_TRUE(player->waitFor([&] { return shown(ui->victoryMenu); }, 25)) << "the victory page: " << summary().dump();
    {
      const nlohmann::json s = summary();
      EXPECT_EQ(s.value("won", false), true) << s.dump();
      EXPECT_EQ(s.value("stars", 0), 3) << s.dump();
    }
    EXPECT_EQ(prefs().getInt(keys::levelStars(1, keys::StarFamily::Regular)), 3);

    // The victory page's "Map": back on the map of world 1, on marker 2.
    player->frames(60);  // the player looks at the result
    player->note("victory: Map");
    Transform* mapButton = ui->victoryMenu->transform().find("Buttons/Map");
    ASSERT_NE(mapButton, nullptr);
    ASSERT_TRUE(player->pressButton(mapButton->gameObject()));
    ASSERT_TRUE(player->waitFor([&] { return onTheMap(); }, 3)) << "back on the map: " << summary().dump();
    // Standing on the next level is a quiet placement; but the first daily reward is due
    // and level 1 is won, so the calendar opens by itself. The player claims the day and closes it.
    player->frames(90);
    EXPECT_EQ(summary().value("openWindow", ""), "calendar") << summary().dump();
    player->note("calendar: claim, then close");
    for (const char* path : {"Claim", "RewardPanel/Close", "Close"}) {
      GameObject* calendarButton = find(std::string("LevelInfoCanvas/CalendarWindow/Panel/") + path);
      ASSERT_NE(calendarButton, nullptr) << path;
      ASSERT_TRUE(player->pressButton(*calendarButton)) << path;
      player->frames(20);
    }
    EXPECT_EQ(prefs().getInt(keys::LastReward), 1) << "day 1 of the calendar is claimed";
    ASSERT_NO_FATAL_FAILURE(expectOnTheMapAt(2, "after the win"));
    ASSERT_NO_FATAL_FAILURE(expectMarkers(2, "after the win"));
    ASSERT_TRUE(map()->mapCamera);
    EXPECT_TRUE(map()->mapCamera->canMoveCamera) << "the map can be dragged once level 1 is won";
  }
};

TEST_F(FirstLevelFlow, ANewPlayerWinsLevelOneAndComesBackToTheMapOnMarkerTwo) {
  ASSERT_NO_FATAL_FAILURE(playTheFirstLevel());
  EXPECT_LT(engine->time().frameCount(), 3000u) << "a bounded run";
  EXPECT_EQ(prefs().getInt(keys::CurrentLvl), 1);
  EXPECT_EQ(prefs().getInt(keys::CurrentWorld), 1);
  // All of it is in the store on disk.
  engine.reset();
  auto store = openPreferenceStore(dir.file("prefs.sqlite"));
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt(keys::Agreement), 1);
  EXPECT_EQ(store->getInt(keys::levelStars(1, keys::StarFamily::Regular)), 3);
  EXPECT_EQ(store->getInt(keys::levelStars(2, keys::StarFamily::Regular)), 0);
}

nlohmann::json summaryLine(const std::string& output) {
  for (size_t start = 0; start < output.size();) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    if (output[start] == '{') return nlohmann::json::parse(output.substr(start, end - start), nullptr, false);
    start = end + 1;
  }
  return nlohmann::json();
}

// The game binary, headless, from an empty store, fed the same presses as a
// script: it ends on the map on marker 2 with level 1 won in its store.
TEST_F(FirstLevelFlow, TheGameBinaryPlaysTheSameFlowFromAnInputScript) {
  ASSERT_NO_FATAL_FAILURE(playTheFirstLevel());
  const std::uint64_t frames = engine->time().frameCount();
  const std::string script = dir.file("first-level.txt");
  std::ofstream(script) << player->script();
  const std::string prefsFile = dir.file("binary.sqlite");
  testkit::ProgramRun run = testkit::runProgram(std::string(TARVOLO_BINARY) + " --headless --lang " + kLanguage +
                                                " --input " + script + " --frames " + std::to_string(frames) +
                                                " --prefs " + prefsFile + " --log " + dir.file("binary.log"));
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const nlohmann::json s = summaryLine(run.output);
  ASSERT_TRUE(s.is_object()) << run.output;
  EXPECT_EQ(s.value("scene", ""), "OverWorldUI") << s.dump() << "\nscript:\n" << player->script();
  EXPECT_EQ(s.value("frames", 0u), frames);
  EXPECT_EQ(s.value("mapWorld", 0), 1) << s.dump();
  EXPECT_EQ(s.value("characterLevel", 0), 2) << s.dump();
  EXPECT_EQ(s.value("windowOpen", true), false) << s.dump();
  EXPECT_EQ(s.value("openWindow", "?"), "") << s.dump();
  EXPECT_EQ(s, summary()) << "the binary and this process end alike";

  auto store = openPreferenceStore(prefsFile);
  ASSERT_NE(store, nullptr);
  EXPECT_EQ(store->getInt(keys::Agreement), 1);
  EXPECT_EQ(store->getInt(keys::levelStars(1, keys::StarFamily::Regular)), 3);
  EXPECT_EQ(store->getInt(keys::CurrentLvl), 1);
}

}  // namespace
}  // namespace tarvolo
