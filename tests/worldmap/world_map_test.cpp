// The world map as a player meets it: where the character stands when the
// map opens, walking and teleporting to a tapped marker, the level window
// opening after it, the marker pictures, and dragging the map.
#include <cmath>

#include "WorldMapFixture.h"
#include "platform/Log.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "testkit/RenderTestkit.h"
#include "worldmap/WaypointsPath.h"

namespace tarvolo::testing {
namespace {

// Exercises an opened map scene through a shared fixture. A test puts stars and the current level
// into the preferences, calls openMap, then taps, drags or calls the map directly while the engine
// is stepped. Results are read from the markers, the mover, the camera and the screen, whose list
// of calls keeps the order and time of each window request. Records go in before openMap because
// the starting marker and the locks are worked out from them; after a later change,
// UpdateMapLevels redraws the markers. Two parameterized suites use the same fixture for the
// starting marker and the tints.
bool sameColor(Color a, Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f &&
         std::abs(a.a - b.a) < 1e-4f;
}

struct Placement {
  const char* what;
  int world;
  int currentLvl;      // -1: not stored
  int starsThrough;    // levels 1..n (or from the map's first) hold stars
  int expectedMarker;
};

// The fixture is already a gtest Test, so only the parameter interface is mixed in; TestWithParam
// would bring in a second Test base.
class PlacementTest : public WorldMapTest, public ::testing::WithParamInterface<Placement> {};

TEST_P(PlacementTest, CharacterStandsOnTheExpectedMarkerAndNoWindowOpens) {
  const Placement& p = GetParam();
  prefs().setInt(keys::CurrentWorld, p.world);
  // With -1 the key is left out altogether, so the fresh game is tested with a missing value and
  // not with a stored number.
  if (p.currentLvl >= 0) prefs().setInt(keys::CurrentLvl, p.currentLvl);
  // A chest of the level played is already open: only the placement is under test here.
  if (p.currentLvl >= 0) prefs().setInt(keys::levelReward(p.currentLvl, p.world), 1);
  giveStars(1, p.starsThrough);
  openMap("LevelSelect" + std::to_string(p.world));
  ASSERT_NE(map->CharacterLevel.get(), nullptr);
  EXPECT_EQ(map->characterLevelNumber(), p.expectedMarker);
  EXPECT_EQ(mover().transform().position(), pivot(p.expectedMarker));
  // The placement is quiet: no level window, even after the teleport delay.
  runFor(1.5f);
  // The list also takes loadLevelDetails and poof entries, so an empty one rules out a puff or an
  // early load as well as a window.
  EXPECT_TRUE(screen->calls.empty());
  EXPECT_FALSE(screen->windowOpen);
}

// With level 5 played and stars on 1 to 5, marker 6 is open and is taken; with stars on 1 to 4
// only, 6 is closed and the character stays on 5. A played level of 30 belongs to the first world,
// so world 2 falls back to its first marker, 50. The cases are named by index because gtest names
// can't hold the spaces and punctuation of the descriptions.
INSTANTIATE_TEST_SUITE_P(
    OnOpening, PlacementTest,
    ::testing::Values(
        Placement{"fresh game: level 1", 1, -1, 0, 1},
        Placement{"won level 5: on the next one", 1, 5, 5, 6},
        Placement{"lost level 5, the highest open: stays on it", 1, 5, 4, 5},
        Placement{"won level 49, the world's last: on the harbour", 1, 49, 49, 50},
        Placement{"replayed level 3 with later levels won: on 4", 1, 3, 8, 4},
        Placement{"world 2 while no level of it is open yet: its first marker", 2, 30, 49, 50},
        Placement{"the Cyber world, whose levels are all to come: its first marker", 999, 1, 0, 1}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(WorldMapTest, WhenTheLevelAfterThePlayedOneIsClosedTheCharacterStaysOnThePlayedOne) {
  // Level 3 was never won (levels 4 and 5 were skipped to): 4 is closed.
  giveStars(1, 2);
  // Leaves a gap at 3. Marker 4 is then locked although it holds a star itself, since the lock
  // depends on the level before it, and 6 is open because 5 is won.
  giveStars(4, 5);
  prefs().setInt(keys::CurrentLvl, 3);
  openMap("LevelSelect1");
  ASSERT_TRUE(marker(4)->IsLocked);
  ASSERT_FALSE(marker(6)->IsLocked);
  EXPECT_EQ(map->characterLevelNumber(), 3);
}

TEST_F(WorldMapTest, ArrivingInWorldTwoFromTheFirstStandsOnItsFirstMarker) {
  // "CurrentLvl" is still 30 from the first world; level 49 is won, so 50 is open.
  prefs().setInt(keys::CurrentWorld, 2);
  // The stored level is not one of this map's markers, so "the one after the played level" would
  // give 31, which can't be used here.
  prefs().setInt(keys::CurrentLvl, 30);
  giveStars(1, 49);
  // The callback runs when the markers exist but before their locks are settled. A marker without
  // a scene name stays locked whatever its stars, so 50 to 52 get names here and only the stars
  // decide.
  openMap("LevelSelect2", [&] {
    for (int n = 50; n <= 52; ++n) marker(n)->SceneName = "Level " + std::to_string(n);
  });
  // One less than the first number of this world, 50.
  EXPECT_EQ(map->getLevelsFudgeNum(), 49);
  EXPECT_FALSE(marker(50)->IsLocked);
  // It has a scene like 50, but level 50 holds no star.
  EXPECT_TRUE(marker(51)->IsLocked);
  EXPECT_EQ(map->characterLevelNumber(), 50);
}

TEST_F(WorldMapTest, ATappedNearMarkerIsWalkedToAndItsWindowOpensHalfASecondAfterArrival) {
  giveStars(1, 9, 2);
  // Level 2 was played and is won, so the character starts one further on, on marker 3.
  prefs().setInt(keys::CurrentLvl, 2);
  openMap("LevelSelect1");
  ASSERT_EQ(map->characterLevelNumber(), 3);
  // Guards the premise of the test: a marker farther away than this is reached by teleport and
  // there would be no walk to observe.
  ASSERT_LE(Vec2::distance(pivot(3), pivot(4)), LevelsMap::kWalkDistance);

  GameObject* pulse = mover().levelSelectPulse.get();
  ASSERT_NE(pulse, nullptr);
  // The pulse marks a standing character: it is on before the tap, off during the walk and on
  // again at arrival.
  EXPECT_TRUE(pulse->activeSelf());
  tap(where(4));
  engine->step(testkit::kFrame);
  EXPECT_TRUE(mover().isRunning());
  EXPECT_FALSE(pulse->activeSelf());
  EXPECT_EQ(screen->count("poof"), 0u);
  ASSERT_TRUE(runUntil([&] { return !mover().isRunning(); }, 5));
  const double arrived = engine->time().time();
  EXPECT_TRUE(pulse->activeSelf());
  EXPECT_EQ(map->characterLevelNumber(), 4);
  EXPECT_EQ(mover().transform().position(), pivot(4));
  // Reaching the marker must not open the window in the same frame; the delay measured below
  // starts here.
  EXPECT_TRUE(screen->calls.empty());

  ASSERT_TRUE(runUntil([&] { return screen->count("openLevelDetails") > 0; }, 2));
  const ScreenCall* open = screen->last("openLevelDetails");
  // The allowance is one and a half frames at 60 frames a second, about 0.025 s, since arrival and
  // opening are both seen only at frame ends.
  EXPECT_NEAR(open->at - arrived, LevelsMap::kWalkArrivalDelay, 1.5 / 60);
  EXPECT_EQ(open->number, 4);
  EXPECT_EQ(open->sceneName, "Level 4");
  EXPECT_EQ(open->stars, 2);
  // Exactly two calls in a fixed order: the details are loaded first and the window is opened
  // after them.
  ASSERT_EQ(screen->calls.size(), 2u);
  EXPECT_EQ(screen->calls[0].what, "loadLevelDetails");
  EXPECT_EQ(screen->calls[0].number, 4);
  EXPECT_TRUE(screen->windowOpen);
}

TEST_F(WorldMapTest, AFarMarkerIsReachedByTeleportWithAPuffAndItsWindowOpensAfterThreeQuarters) {
  giveStars(1, 9);
  prefs().setInt(keys::CurrentLvl, 0);
  openMap("LevelSelect1");
  ASSERT_EQ(map->characterLevelNumber(), 1);
  // The counterpart of the walking test: the distance has to be over the limit for the teleport to
  // be chosen.
  ASSERT_GT(Vec2::distance(pivot(1), pivot(8)), LevelsMap::kWalkDistance);
  const size_t objectsBefore = engine->objectCount();

  tap(where(8));
  const double tapped = engine->time().time();
  // No further frame is run after the tap, so the character has to be on marker 8 at once; only
  // the window waits.
  EXPECT_EQ(map->characterLevelNumber(), 8);
  EXPECT_FALSE(mover().isRunning());
  EXPECT_EQ(mover().transform().position(), pivot(8));
  EXPECT_EQ(screen->count("poof"), 1u);
  EXPECT_GT(engine->objectCount(), objectsBefore);  // the puff

  ASSERT_TRUE(runUntil([&] { return screen->count("openLevelDetails") > 0; }, 2));
  EXPECT_NEAR(screen->last("openLevelDetails")->at - tapped, LevelsMap::kTeleportArrivalDelay, 1.5 / 60);
  EXPECT_EQ(screen->last("openLevelDetails")->number, 8);
}

TEST_F(WorldMapTest, OnAStraightPathTheWalkTakesTheDistanceOverTheSpeed) {
  giveStars(1, 9);
  prefs().setInt(keys::CurrentLvl, 2);
  openMap("LevelSelect1");
  // On a curve the route need not be as long as the straight line between the two pivots, and the
  // expected time below would not hold.
  mover().Path->IsCurved = false;
  const double start = engine->time().time();
  tap(where(4));
  ASSERT_TRUE(runUntil([&] { return !mover().isRunning(); }, 5));
  // Distance in map units over units per second gives seconds.
  const double expected = Vec2::distance(pivot(3), pivot(4)) / mover().Speed;
  // The tap's release frame starts the walk; arrival is seen a frame later.
  EXPECT_NEAR(engine->time().time() - start, expected + 1.0 / 60, 2.0 / 60);
  EXPECT_EQ(mover().transform().position(), pivot(4));
}

TEST_F(WorldMapTest, OneFingerDragsTheMapAndTwoDoNot) {
  giveStars(1, 1);
  openMap("LevelSelect1");
  // Only queues the event. The engine handles it in the next step, so two calls without a step
  // between them arrive in the same frame.
  auto finger = [&](PointerAction a, int id, Vec2 screenPoint) {
    PointerEvent e;
    e.action = a;
    e.source = PointerSource::Touch;
    e.fingerId = id;
    e.screen = screenPoint;
    engine->input().queue(e);
  };
  const float start = cameraPosition().x;
  finger(PointerAction::Down, 1, {900, 60});
  engine->step(testkit::kFrame);
  finger(PointerAction::Move, 1, {700, 60});
  engine->step(testkit::kFrame);
  finger(PointerAction::Up, 1, {700, 60});
  engine->step(testkit::kFrame);
  const float moved = cameraPosition().x;
  // The view is 7.6 units tall on 720 pixels, so 200 pixels are about 2.11 units. The finger goes
  // left and the view goes right, hence the positive sign.
  EXPECT_NEAR(moved - start, 200 * 7.6f / 720, 0.02);

  finger(PointerAction::Down, 1, {900, 60});
  // Both fingers land in one frame, then the first repeats the very move that dragged the map
  // above; the second finger alone makes the difference.
  finger(PointerAction::Down, 2, {500, 300});
  engine->step(testkit::kFrame);
  finger(PointerAction::Move, 1, {700, 60});
  engine->step(testkit::kFrame);
  EXPECT_FLOAT_EQ(cameraPosition().x, moved);
}

TEST_F(WorldMapTest, APressOnAButtonOfTheScreenDoesNotDragTheMap) {
  giveStars(1, 1);
  openMap("LevelSelect1");
  // A bottom-bar button at the bottom right: x 1030..1250, y 600..700 on screen.
  GameObject* canvas = testkit::addCanvas(*engine);
  // Anchor and pivot are the bottom right corner. On a 1280x720 screen the right edge is 1280 - 30
  // = 1250 and the left 1250 - 220 = 1030; 20 up from the bottom with a height of 100 gives y 600
  // to 700, counted from the top.
  GameObject* b = testkit::addUiRect(*engine, *canvas, "ShopButton", {1, 0}, {1, 0}, {1, 0}, {-30, 20}, {220, 100});
  b->addComponent<Image>();
  b->addComponent<Button>();
  engine->step(testkit::kFrame);
  const Vec2 start = cameraPosition();
  // Mouse and touch are both tried, as a press on the button has to hold the map still for either.
  for (PointerSource source : {PointerSource::Mouse, PointerSource::Touch}) {
    auto send = [&](PointerAction a, Vec2 at) {
      PointerEvent e;
      e.action = a;
      e.source = source;
      e.screen = at;
      engine->input().queue(e);
      engine->step(testkit::kFrame);
    };
    send(PointerAction::Down, {1140, 650});
    send(PointerAction::Move, {900, 640});
    // The pointer is far off the button by now. What counts is where the press began, so the map
    // must still not follow.
    send(PointerAction::Move, {600, 640});
    send(PointerAction::Up, {600, 640});
    EXPECT_EQ(cameraPosition(), start) << (source == PointerSource::Mouse ? "mouse" : "finger");
  }
}

TEST_F(WorldMapTest, TheCharacterFacesTheWayItWalks) {
  giveStars(1, 9);
  prefs().setInt(keys::CurrentLvl, 4);
  openMap("LevelSelect1");
  ASSERT_EQ(map->characterLevelNumber(), 5);
  // Taken from the marker positions, so the test holds whichever way the path runs between 4 and
  // 5.
  const bool leftward = where(4).x < where(5).x;
  tap(where(4));
  // Long enough for the walk to begin and short enough to be still under way, which the next line
  // confirms.
  runFor(0.3f);
  ASSERT_TRUE(mover().isRunning());
  // A negative horizontal scale mirrors the character to face left.
  EXPECT_EQ(mover().transform().localScale().x < 0, leftward);
}

TEST_F(WorldMapTest, TapsAreIgnoredWhileAWindowCoversTheMap) {
  giveStars(1, 9);
  prefs().setInt(keys::CurrentLvl, 2);
  openMap("LevelSelect1");
  int selected = 0;
  // Counts the selection event itself, so a tap that is chosen but not followed by a walk would
  // show up too.
  map->onLevelSelected([&](const LevelReachedEventArgs&) { ++selected; });
  screen->windowOpen = true;
  const Vec2 cameraBefore = cameraPosition();

  tap(where(4));
  // Marker 9 is open as well, since level 8 is won; neither tap can be turned away by a lock.
  tap(where(9));
  testkit::Pointer(*engine).drag(where(3), where(3) + Vec2{-5, 0});
  runFor(1.5f);
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(map->characterLevelNumber(), 3);
  EXPECT_FALSE(mover().isRunning());
  EXPECT_EQ(cameraPosition(), cameraBefore);
  EXPECT_TRUE(screen->calls.empty());
  // Not even the hover or press scaling may reach a marker under the window.
  EXPECT_EQ(marker(4)->transform().localScale(), marker(4)->_originalScale);

  // Once the window closes the same tap works.
  screen->windowOpen = false;
  tap(where(4));
  EXPECT_EQ(selected, 1);
}

TEST_F(WorldMapTest, LockedAndComingSoonMarkersCannotBeReached) {
  giveStars(1, 40);
  // Level 39 was played and is won, so the character stands on 40, right before the first marker
  // without a scene.
  prefs().setInt(keys::CurrentLvl, 39);
  // Levels 41 and 42 stand for levels still to come: markers without a scene.
  openMap("LevelSelect1", [&] {
    marker(41)->SceneName = "";
    marker(42)->SceneName = "";
  });
  ASSERT_EQ(map->characterLevelNumber(), 40);
  log::LogCapture logs;
  tap(where(41));  // its predecessor is won, but level 41 has no scene yet
  runFor(1.5f);
  EXPECT_EQ(map->characterLevelNumber(), 40);
  EXPECT_TRUE(screen->calls.empty());
  EXPECT_TRUE(marker(41)->IsLocked);
  EXPECT_TRUE(marker(41)->comingSoonBadge->activeSelf());
  EXPECT_FALSE(marker(40)->comingSoonBadge->activeSelf());
  // Called directly, past the tap handling: the map refuses a locked marker by itself and logs the
  // reason. The walking call below has its own message.
  map->TeleportToLevelInternal(42, false);
  EXPECT_TRUE(logs.contains("Can't jump to locked level number 42."));
  map->WalkToLevelInternal(41);
  EXPECT_TRUE(logs.contains("Can't go to locked level number 41."));
  EXPECT_EQ(map->characterLevelNumber(), 40);
}

TEST_F(WorldMapTest, TheLevelWindowIsForTheMarkerOfThatNumberWhereverTheListStarts) {
  // Without marker 1 the list starts at 2: list position number - 1 would
  // take the harbour (50) for level 49.
  giveStars(1, 48);
  prefs().setInt(keys::CurrentLvl, 48);
  openMap("LevelSelect1", [&] {
    // Removed in the callback so that the map's list is built without it.
    engine->destroyImmediate(&marker(1)->gameObject());
    marker(49)->SceneName = "Level 49";
  });
  // Confirms the shifted list: position 49 - 1 = 48 now holds number 50, while marker 49 sits at
  // position 47.
  ASSERT_EQ(map->GetMapLevels().front()->Number, 2);
  ASSERT_EQ(map->characterLevelNumber(), 49);
  map->TeleportToLevelInternal(49, false);
  ASSERT_TRUE(runUntil([&] { return !screen->calls.empty(); }, 2));
  // A harbour would have asked for the travel window, so this is the call that a lookup by
  // position would produce.
  EXPECT_EQ(screen->count("openTravelDetails"), 0u);
  ASSERT_EQ(screen->count("openLevelDetails"), 1u);
  EXPECT_EQ(screen->last("openLevelDetails")->number, 49);
}

TEST_F(WorldMapTest, AHarbourOpensTheTravelWindowWithItsDirection) {
  // Level 49 is won, which opens the harbour at 50 by the same rule as a level.
  giveStars(1, 49);
  prefs().setInt(keys::CurrentWorld, 1);
  prefs().setInt(keys::CurrentLvl, 48);
  openMap("LevelSelect1");
  MapLevel* harbour = marker(50);
  ASSERT_TRUE(harbour->isTravelLevel);
  EXPECT_FALSE(harbour->IsLocked);
  EXPECT_TRUE(harbour->travelBoat->activeSelf());
  // An open harbour shows its boat in place of the flag, stars and coin tally that an open level
  // marker has.
  EXPECT_FALSE(harbour->levelFlag->gameObject().activeSelf());
  EXPECT_FALSE(harbour->Star1->gameObject().activeSelf());
  EXPECT_EQ(harbour->coinsFoundTxt->getText(), "");
  EXPECT_FALSE(harbour->coinsFoundTxt->gameObject().activeSelf());
  EXPECT_EQ(map->characterLevelNumber(), 49);  // the one after the played level

  map->TeleportToLevelInternal(50, false);
  ASSERT_TRUE(runUntil([&] { return !screen->calls.empty(); }, 2));
  const ScreenCall* travel = screen->last("openTravelDetails");
  ASSERT_NE(travel, nullptr);
  // The number here is the world's, 1, and not the marker's, 50.
  EXPECT_EQ(travel->number, 1);
  EXPECT_TRUE(travel->travelingUp);
  EXPECT_EQ(screen->count("openLevelDetails"), 0u);
  EXPECT_TRUE(screen->windowOpen);
}

struct TintCase {
  const char* what;
  int newGamePlus;
  int markerNumber;
  bool locked;
  Color marker, flag;
};

class MarkerTintTest : public WorldMapTest, public ::testing::WithParamInterface<TintCase> {};

TEST_P(MarkerTintTest, MarkerAndFlagTakeTheTintOfTheirState) {
  const TintCase& c = GetParam();
  prefs().setInt(keys::NewGamePlus, c.newGamePlus);
  // Stars go to the family of the mode under test, as the other family would not open any marker.
  // With levels 1 to 4 won, marker 3 is open and 7 is locked because 6 has no star.
  giveStars(1, 4, 2, c.newGamePlus ? keys::StarFamily::NewGamePlus : keys::StarFamily::Regular);
  // Coins are stored for the locked marker too, so its tally is hidden by the lock and not for
  // want of coins.
  prefs().setInt(keys::totalCoins(c.markerNumber, 1), 4);
  openMap("LevelSelect1");
  MapLevel* m = marker(c.markerNumber);
  EXPECT_EQ(m->IsLocked, c.locked);
  EXPECT_PRED2(sameColor, m->gameObject().getComponent<SpriteRenderer>()->color, c.marker);
  EXPECT_PRED2(sameColor, m->levelFlag->color, c.flag);
  EXPECT_EQ(m->coinsFoundTxt->gameObject().activeSelf(), !c.locked);
  EXPECT_EQ(m->Star1->gameObject().activeSelf(), !c.locked);
  EXPECT_EQ(m->Lock->activeSelf(), c.locked);
  if (!c.locked) {
    EXPECT_EQ(m->coinsFoundTxt->getText(), "4/5");
  }
}

constexpr Color kGrey = MapLevel::kLockedTint;
// New Game Plus changes the flag only: the marker itself stays grey when locked and white when
// open in both modes.
INSTANTIATE_TEST_SUITE_P(
    BothModes, MarkerTintTest,
    ::testing::Values(TintCase{"locked", 0, 7, true, kGrey, kGrey},
                      TintCase{"locked in New Game Plus: red flag", 1, 7, true, kGrey, MapLevel::kLockedNewGamePlusFlag},
                      TintCase{"open", 0, 3, false, Color::white(), Color::white()},
                      TintCase{"open in New Game Plus: pure red flag", 1, 3, false, Color::white(), Color{1, 0, 0, 1}}),
    [](const auto& info) { return "case" + std::to_string(info.index); });

TEST_F(WorldMapTest, StarsShowTheRecordOfTheFamilyInForce) {
  giveStars(1, 1, 3);
  giveStars(2, 2, 2);
  // Level 2 holds a different count in each family, 2 and 1, so reading the wrong one is noticed.
  giveStars(2, 2, 1, keys::StarFamily::NewGamePlus);
  openMap("LevelSelect1");
  MapLevel* m = marker(2);
  EXPECT_EQ(m->StarsCount, 2);
  EXPECT_EQ(m->Star1->getSprite(), m->gotStarSprite);
  EXPECT_EQ(m->Star2->getSprite(), m->gotStarSprite);
  EXPECT_EQ(m->Star3->getSprite(), m->emptyStarSprite);
  const Ref<GameObject>* solid[] = {&m->SolidStars0, &m->SolidStars1, &m->SolidStars2, &m->SolidStars3};
  // One of the four objects is active at a time, the one whose index equals the star count, here
  // 2.
  for (int i = 0; i < 4; ++i) EXPECT_EQ((*solid[i])->activeSelf(), i == 2) << "SolidStars" << i;

  prefs().setInt(keys::NewGamePlus, 1);
  // The stored mode alone changes nothing on markers already drawn; this call reads the records
  // again.
  map->UpdateMapLevels();
  EXPECT_EQ(m->StarsCount, 1);
  EXPECT_EQ(m->Star2->getSprite(), m->emptyStarSprite);
  EXPECT_TRUE(marker(2)->IsLocked);  // level 1 has no New Game Plus star
}

TEST_F(WorldMapTest, TheMapCannotBeDraggedBeforeLevelOneIsWon) {
  openMap("LevelSelect1");
  const Vec2 start = cameraPosition();
  // Six units to the left, a drag that would move the view if it were allowed.
  testkit::Pointer(*engine).drag(start + Vec2{4, 2.5f}, start + Vec2{-2, 2.5f}, 12);
  EXPECT_FALSE(map->mapCamera->canMoveCamera);
  EXPECT_EQ(cameraPosition(), start);
}

TEST_F(WorldMapTest, DraggingMovesTheViewWithTheFingerWithinTheBounds) {
  giveStars(1, 1);
  openMap("LevelSelect1");
  ASSERT_TRUE(map->mapCamera->canMoveCamera);
  const Vec2 start = cameraPosition();
  // Dragging leftwards by 3 units of the view moves the view 3 units right.
  testkit::ScreenPointer pointer(*engine);
  // About 94.7 pixels to a unit. The drag is given in pixels because the world point under the
  // finger shifts as the view moves.
  const float pixelsPerUnit = 720 / 7.6f;
  const Vec2 grab{900, 60};
  pointer.down(grab);
  engine->step(testkit::kFrame);
  // Six moves of half a unit, one frame each, add up to the 3 units checked below.
  for (int i = 1; i <= 6; ++i) {
    pointer.move(grab + Vec2{-0.5f * pixelsPerUnit * static_cast<float>(i), 0});
    engine->step(testkit::kFrame);
  }
  pointer.up(grab + Vec2{-3 * pixelsPerUnit, 0});
  engine->step(testkit::kFrame);
  EXPECT_NEAR(cameraPosition().x - start.x, 3, 0.05);
  EXPECT_NEAR(cameraPosition().y, 0, 1e-4);  // the view is as tall as the bounds
  EXPECT_EQ(map->characterLevelNumber(), 1);  // the drag chose nothing

  // Far past the end of the map, the view stops at the bounds.
  const float halfWidth = 3.8f * 1280 / 720;
  map->mapCamera->SetPosition({1000, 50});
  // The bounds run from -15 to 138 and half the view is 3.8 * 1280 / 720, about 6.76 units wide.
  // The centre therefore stops at about 131.24 on the right and -8.24 on the left.
  EXPECT_NEAR(cameraPosition().x, 138 - halfWidth, 1e-3);
  map->mapCamera->SetPosition({-1000, -50});
  EXPECT_NEAR(cameraPosition().x, -15 + halfWidth, 1e-3);
  // Setting a two-dimensional position must leave the camera's depth alone.
  EXPECT_FLOAT_EQ(map->mapCamera->transform().depth(), -10);
}

TEST_F(WorldMapTest, ADragThatEndsOnAMarkerDoesNotChooseIt) {
  giveStars(1, 9);
  prefs().setInt(keys::CurrentLvl, 2);
  openMap("LevelSelect1");
  int selected = 0;
  map->onLevelSelected([&](const LevelReachedEventArgs&) { ++selected; });
  // Press on marker 4, wander off and come back: a drag, not a tap.
  testkit::Pointer pointer(*engine);
  pointer.down(where(4));
  engine->step(testkit::kFrame);
  // One and a half units away with the button held, which turns the press into a drag.
  pointer.move(where(4) + Vec2{0, 1.5f});
  engine->step(testkit::kFrame);
  map->mapCamera->canMoveCamera = false;  // keep the marker under the pointer
  pointer.move(where(4));
  engine->step(testkit::kFrame);
  pointer.up(where(4));
  engine->step(testkit::kFrame);
  // Press and release are both on marker 4, so comparing the two end points alone would take this
  // for a tap.
  EXPECT_EQ(selected, 0);
}

TEST_F(WorldMapTest, HoverAndPressScaleAMarkerAndLeavingRestoresIt) {
  giveStars(1, 9);
  openMap("LevelSelect1");
  MapLevel* m = marker(2);
  const Vec2 original = m->_originalScale;
  testkit::Pointer pointer(*engine);
  pointer.move(where(2));
  engine->step(testkit::kFrame);
  EXPECT_EQ(m->transform().localScale(), original * m->OverScale);
  pointer.down(where(2));
  engine->step(testkit::kFrame);
  // Press scaling starts from the original size and does not multiply with the hover scale already
  // applied.
  EXPECT_EQ(m->transform().localScale(), original * m->ClickScale);
  // The pointer leaves with the button still down; the size has to come back without a release.
  pointer.move(where(2) + Vec2{0, -3});
  engine->step(testkit::kFrame);
  EXPECT_EQ(m->transform().localScale(), original);
}

TEST_F(WorldMapTest, ClearAllProgressClearsTheMapsRegularRecordsOnly) {
  giveStars(1, 5);
  // A second family on the same levels shows whether clearing goes further than the regular
  // records.
  giveStars(1, 5, 2, keys::StarFamily::Cyber);
  prefs().setInt(keys::CurrentLvl, 5);
  openMap("LevelSelect1");
  map->ClearAllProgress();
  EXPECT_EQ(prefs().getInt(keys::levelStars(3, keys::StarFamily::Regular)), 0);
  EXPECT_EQ(prefs().getInt(keys::levelStars(3, keys::StarFamily::Cyber)), 2);
  EXPECT_TRUE(marker(2)->IsLocked);
  // Clearing also moves the character back to the start, although level 5 was the one played.
  EXPECT_EQ(map->characterLevelNumber(), 1);
}

TEST_F(WorldMapTest, CompleteLevelKeepsTheBestCountAndRefusesBadCalls) {
  giveStars(1, 3, 2);
  openMap("LevelSelect1");
  log::LogCapture logs;
  // Marker 4 is open, so these two calls are refused for the count alone: 0 and 4 lie just outside
  // the valid 1 to 3.
  map->CompleteLevel(4, 0);
  map->CompleteLevel(4, 4);
  EXPECT_EQ(logs.count("Can't complete level 4. Invalid stars count"), 2u);
  // Level 5 has no star, so 6 is locked and a valid count does not help.
  map->CompleteLevel(6, 3);
  EXPECT_TRUE(logs.contains("Can't complete locked level 6."));
  // One star is fewer than the 2 already stored, so the record stays.
  map->CompleteLevel(3, 1);
  EXPECT_EQ(prefs().getInt(keys::levelStars(3, keys::StarFamily::Regular)), 2);
  // Without a count the level is completed with 3 stars.
  map->CompleteLevel(4);
  EXPECT_EQ(prefs().getInt(keys::levelStars(4, keys::StarFamily::Regular)), 3);
  EXPECT_FALSE(marker(5)->IsLocked);  // the map is redrawn
}

}  // namespace
}  // namespace tarvolo::testing

namespace tarvolo::testing {
namespace {

// Records kept elsewhere than in the preference store: every level won with one star.
class EveryLevelWon : public IMapProgressManager {
 public:
  // Answers 1 for every number asked, while the other families answer 0, so only the regular mode
  // sees the levels as won.
  std::int32_t LoadLevelStarsCount(std::int32_t) override { return 1; }
  std::int32_t LoadLevelStarsCountNGP(std::int32_t) override { return 0; }
  std::int32_t LoadLevelStarsCountCYBER(std::int32_t) override { return 0; }
  std::int32_t LoadLevelStarsCountCYBER_NGP(std::int32_t) override { return 0; }
  std::int32_t LoadLevelStarsCountALIEN(std::int32_t) override { return 0; }
  std::int32_t LoadLevelStarsCountALIEN_NGP(std::int32_t) override { return 0; }
  // Saving and clearing are dropped here and below; the answers stay the same whatever the map
  // stores.
  void SaveLevelStarsCount(std::int32_t, std::int32_t) override {}
  void SaveLevelStarsCountNGP(std::int32_t, std::int32_t) override {}
  void SaveLevelStarsCountCYBER(std::int32_t, std::int32_t) override {}
  void SaveLevelStarsCountCYBER_NGP(std::int32_t, std::int32_t) override {}
  void SaveLevelStarsCountALIEN(std::int32_t, std::int32_t) override {}
  void SaveLevelStarsCountALIEN_NGP(std::int32_t, std::int32_t) override {}
  void ClearLevelProgress(std::int32_t) override {}
};

TEST_F(WorldMapTest, AnotherProgressManagerDrivesTheMarkers) {
  // Level 41 loses its scene so that it must stay locked even when the manager reports every level
  // won.
  openMap("LevelSelect1", [&] { marker(41)->SceneName = ""; });
  EXPECT_TRUE(marker(5)->IsLocked);
  EveryLevelWon records;
  map->OverrideMapProgressManager(&records);
  // Handing over the manager is followed by a redraw, which makes the markers ask it for their
  // stars.
  map->UpdateMapLevels();
  EXPECT_FALSE(marker(5)->IsLocked);
  EXPECT_EQ(marker(5)->StarsCount, 1);
  EXPECT_TRUE(marker(41)->IsLocked);  // still to come
  // A null manager brings the preference store back, where no star is stored, so marker 5 locks
  // again. It also lets go of the local object before it ends with the test.
  map->OverrideMapProgressManager(nullptr);
  map->UpdateMapLevels();
  EXPECT_TRUE(marker(5)->IsLocked);
}

}  // namespace
}  // namespace tarvolo::testing
