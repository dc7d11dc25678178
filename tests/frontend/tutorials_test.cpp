// The two tutorials as a new player meets them: the map's pointing finger on
// level 1, then on the play button, and on the harbour once the first world
// is won; and the first level's launch hint, sliding until the first launch.
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "frontend/TutorialMngrInLv.h"
#include "frontend/TutorialMngrLvSel.h"
#include "level/GameController.h"
#include "level/LevelIntroCamera.h"
#include "platform/Camera.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "testkit/Testkit.h"
#include "worldmap/LevelSelectFixture.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapLevel.h"

namespace tarvolo {
namespace {

using testkit::LevelSelectFixture;

bool shown(const GameObject* o) { return o && o->activeInHierarchy(); }
int regularStarsKey(PreferenceStore& p, int level) { return p.getInt(keys::levelStars(level, keys::StarFamily::Regular)); }

// The point the finger's tip is drawn at, in screen pixels (the holder's pivot).
std::optional<Vec2> fingertip(Engine& engine, GameObject& holder) {
  Canvas* canvas = holder.getComponentInParent<Canvas>();
  auto* rect = holder.getComponent<RectTransform>();
  if (!canvas || !rect) return std::nullopt;
  const float w = static_cast<float>(engine.logicalWidth()), h = static_cast<float>(engine.logicalHeight());
  float scale = 1;
  const UiRect root = ui::canvasRect(*canvas, w, h, &scale);
  std::optional<Vec2> at;
  forEachUiObject(canvas->gameObject(), root, [&](GameObject& o, const UiRect& r) {
    if (&o == &holder) at = Vec2{r.pointAt(rect->pivot).x * scale, h - r.pointAt(rect->pivot).y * scale};
  });
  return at;
}

struct MapFinger : LevelSelectFixture {
  TutorialMngrLvSel* tutorial = nullptr;

  void openOnWorld(int world, int starsThrough = 0) {
    beforeLoad = [=](PreferenceStore& p) {
      p.setInt(keys::CurrentWorld, world);
      for (int n = 1; n <= starsThrough; ++n) p.setInt(keys::levelStars(n, keys::StarFamily::Regular), 3);
    };
    ASSERT_NO_FATAL_FAILURE(open());
    tutorial = part("TutorialMngrLvSel").getComponent<TutorialMngrLvSel>();
    ASSERT_NE(tutorial, nullptr);
  }
  GameObject& finger() { return part("TutorialMngrLvSel/FingerHolder"); }
  GameObject& marker(int number) {
    LevelsMap* map = LevelsMap::Instance(*engine);
    EXPECT_NE(map, nullptr) << "the map scene of the world is loaded";
    MapLevel* m = map ? map->GetLevel(number) : nullptr;
    EXPECT_NE(m, nullptr) << "marker " << number;
    return m ? m->gameObject() : screen->gameObject();
  }
  // The finger's tip lies on the marker's disc (0.55 units across its centre) as drawn now.
  void expectPointingAt(GameObject& target) {
    ASSERT_TRUE(shown(&finger()));
    auto tip = fingertip(*engine, finger());
    ASSERT_TRUE(tip.has_value());
    const Vec2 at = engine->mainCamera()->screenToWorld(*tip);
    EXPECT_LT((at - target.transform().position()).length(), 0.55f) << target.name();
  }
  int layerIndex() { return part("TutorialMngrLvSel").transform().siblingIndex(); }
  int lastLayer() { return static_cast<int>(screen->transform().childCount()) - 1; }
  void tapWorld(Vec2 at) {
    testkit::Pointer pointer(*engine);
    pointer.down(at);
    engine->step(testkit::kFrame);
    pointer.up(at);
    engine->step(testkit::kFrame);
  }
  bool waitFor(const std::function<bool()>& done, float s) {
    for (int i = 0; i < static_cast<int>(s * 60) && !done(); ++i) engine->step(testkit::kFrame);
    return done();
  }
};

TEST_F(MapFinger, AFirstGamePointsAtLevelOneThenAtPlayWhileTheLevelWindowIsOpen) {
  ASSERT_NO_FATAL_FAILURE(openOnWorld(1));
  EXPECT_TRUE(tutorial->lv1Tut);
  EXPECT_FALSE(tutorial->boatTut);
  ASSERT_NO_FATAL_FAILURE(expectPointingAt(marker(1)));
  EXPECT_EQ(layerIndex(), 0) << "behind the windows while it points at the map";
  ASSERT_TRUE(tutorial->fingerAnimController);
  EXPECT_TRUE(tutorial->fingerAnimController->getBool("Click"));

  // The player taps level 1: once the level window opens the finger moves to Play, in front of it.
  tapWorld(marker(1).transform().position());
  ASSERT_TRUE(waitFor([&] { return shown(screen->playLevelButton.get()); }, 2)) << "the level window opens";
  engine->step(testkit::kFrame);
  // On the button, in its lower right (the caption stays readable).
  auto tip = fingertip(*engine, finger());
  ASSERT_TRUE(tip.has_value());
  EXPECT_EQ(ui::hitTest(*engine, *tip), screen->playLevelButton.get());
  EXPECT_EQ(layerIndex(), lastLayer()) << "drawn over the level window";

  // Closing the window sends it back to the marker; Play puts it away.
  tap(part("LevelWindow/LevelDisplay/Close"));
  engine->step(testkit::kFrame);
  ASSERT_NO_FATAL_FAILURE(expectPointingAt(marker(1)));
  EXPECT_EQ(layerIndex(), 0);
  tapWorld(marker(1).transform().position());
  ASSERT_TRUE(waitFor([&] { return shown(screen->playLevelButton.get()); }, 2));
  tap(*screen->playLevelButton);
  EXPECT_FALSE(shown(&finger())) << "the level select hides the finger as the level starts";
}

TEST_F(MapFinger, AfterLevelOneIsWonTheFingerStaysAwayUntilTheHarbourIsDue) {
  ASSERT_NO_FATAL_FAILURE(openOnWorld(1, 12));
  seconds(2);
  EXPECT_FALSE(tutorial->lv1Tut);
  EXPECT_FALSE(tutorial->boatTut);
  EXPECT_FALSE(shown(&finger()));
}

TEST_F(MapFinger, WithTheFirstWorldWonItPointsAtTheHarbourUntilTheTravelWindowShows) {
  // Every level of the first world is won; level 50, past the harbour, is not.
  ASSERT_NO_FATAL_FAILURE(openOnWorld(1, 49));
  EXPECT_FALSE(tutorial->lv1Tut);
  ASSERT_TRUE(tutorial->boatTut);
  GameObject& harbour = marker(50);
  ASSERT_TRUE(harbour.getComponent<MapLevel>()->isTravelLevel);
  ASSERT_NO_FATAL_FAILURE(expectPointingAt(harbour));
  EXPECT_EQ(layerIndex(), 0);

  // The character stands on the harbour; a tap opens the travel window, and the finger gives way.
  tapWorld(harbour.transform().position());
  ASSERT_TRUE(waitFor([&] { return shown(screen->travelWindow.get()); }, 2)) << "the travel window opens";
  engine->step(testkit::kFrame);
  EXPECT_FALSE(shown(&finger()));
  // Closed without travelling: the finger comes back to the harbour, tapping.
  tutorial->fingerAnimController->setBool("Click", false);
  log::LogCapture logs;
  tap(part("TravelWindow/Panel/Close"));
  engine->step(testkit::kFrame);
  ASSERT_NO_FATAL_FAILURE(expectPointingAt(harbour));
  EXPECT_TRUE(tutorial->fingerAnimController->getBool("Click"));
  EXPECT_TRUE(logs.contains("taps again at the harbour"));
}

TEST_F(MapFinger, InAnyOtherWorldTheMapTutorialIsOff) {
  for (int world : {2, 3, 999, 998}) {
    SCOPED_TRACE(world);
    // Level 1 not won and the first world's harbour due: either would show it in world 1.
    ASSERT_NO_FATAL_FAILURE(openOnWorld(world));
    engine->prefs().setInt(keys::levelStars(49, keys::StarFamily::Regular), 3);
    seconds(1);
    EXPECT_FALSE(tutorial->gameObject().activeSelf());
    EXPECT_FALSE(shown(&finger()));
  }
}

TEST_F(MapFinger, AStarCountOutOfRangeIsLoggedAndLeftAsItIs) {
  struct Case {
    int stored;
    bool fingerOnLevelOne;
  };
  for (const Case c : {Case{-3, true}, Case{7, false}}) {
    SCOPED_TRACE(c.stored);
    log::LogCapture logs;
    beforeLoad = [&](PreferenceStore& p) { p.setInt(keys::levelStars(1, keys::StarFamily::Regular), c.stored); };
    ASSERT_NO_FATAL_FAILURE(open());
    tutorial = part("TutorialMngrLvSel").getComponent<TutorialMngrLvSel>();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->lv1Tut, c.fingerOnLevelOne);
    EXPECT_TRUE(logs.contains("\"Level.0001.StarsCount\" holds " + std::to_string(c.stored) + ", not 0 to 3 stars"));
    EXPECT_EQ(regularStarsKey(engine->prefs(), 1), c.stored) << "nothing is rewritten";
  }
}

// ---------------------------------------------------------------------------
// The first level's launch hint.

struct LaunchHint : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  TutorialMngrInLv* hint = nullptr;
  LevelIntroCamera* intro = nullptr;

  void open(int level, bool levelOneWon) {
    engine->prefs().setInt(keys::PlayerLives, 3);
    engine->prefs().setInt(keys::FirstTimePlay, 1);
    if (levelOneWon) engine->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);
    engine->prefs().setInt(keys::CurrentLvl, level);
    ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));
    engine->runFrames(3);
    ASSERT_NE(GameController::Instance(*engine), nullptr);
    hint = engine->findObjectOfType<TutorialMngrInLv>();
    ASSERT_NE(hint, nullptr);
    intro = engine->mainCamera()->gameObject().getComponent<LevelIntroCamera>();
    ASSERT_NE(intro, nullptr);
  }
  GameObject& holder() { return *hint->fingerObjectHolder; }
  Vec2 ninja() { return engine->find("Skull")->transform().position(); }
  void waitForThePan() {
    for (int i = 0; i < 60 * 12 && !intro->openingCameraPanComplete; ++i) engine->step(testkit::kFrame);
    ASSERT_TRUE(intro->openingCameraPanComplete);
  }
};

TEST_F(LaunchHint, AFirstGameSlidesTheFingerFromTheNinjaEveryTwoSecondsUntilTheLaunch) {
  ASSERT_NO_FATAL_FAILURE(open(1, false));
  ASSERT_TRUE(hint->fingerObjectHolder);
  EXPECT_FALSE(shown(&holder())) << "not during the opening";
  ASSERT_NO_FATAL_FAILURE(waitForThePan());
  ASSERT_TRUE(shown(&holder())) << "the pan's end starts the hint";
  const Vec2 start = ninja() + Vec2{1, 1};
  const Vec2 end = start - Vec2{2, 2};
  EXPECT_NEAR(holder().transform().position().x, start.x, 0.05f);
  EXPECT_NEAR(holder().transform().position().y, start.y, 0.05f);
  ASSERT_TRUE(hint->fingerAnimController);
  EXPECT_TRUE(hint->fingerAnimController->getBool("Drag"));

  engine->runFrames(60);  // halfway through a slide
  EXPECT_NEAR(holder().transform().position().x, (start.x + end.x) / 2, 0.05f);
  EXPECT_NEAR(holder().transform().position().y, (start.y + end.y) / 2, 0.05f);
  engine->runFrames(55);  // near the end of the slide
  EXPECT_NEAR(holder().transform().position().x, end.x, 0.1f);
  engine->runFrames(10);  // the next slide has begun at the ninja
  EXPECT_NEAR(holder().transform().position().x, start.x, 0.1f);
  EXPECT_NEAR(holder().transform().position().y, start.y, 0.1f);

  // The player launches the ninja: the hint ends for good.
  testkit::Pointer(*engine).drag(ninja(), ninja() + Vec2{-1.966f, 0.527f});
  engine->step(testkit::kFrame);
  EXPECT_FALSE(hint->shootNinjaTut);
  EXPECT_FALSE(shown(&holder()));
  engine->runFrames(120);
  EXPECT_FALSE(shown(&holder()));
}

TEST_F(LaunchHint, OnceLevelOneIsWonNoLevelShowsIt) {
  for (int level : {1, 2}) {
    SCOPED_TRACE(level);
    engine = testkit::makeHeadlessEngine();
    ASSERT_NO_FATAL_FAILURE(open(level, true));
    testkit::ScreenPointer(*engine).tap({1280 - 24 - 100, 720 - 24 - 40});  // the skip button
    ASSERT_NO_FATAL_FAILURE(waitForThePan());
    engine->runFrames(30);
    EXPECT_FALSE(hint->shootNinjaTut);
    EXPECT_FALSE(shown(&holder()));
  }
}

}  // namespace
}  // namespace tarvolo
