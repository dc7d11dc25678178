// Aiming and launching the ninja as a player does: the launch square, the
// drag limit, the force and its angle, the launch itself, and the moments
// the aim must be ignored (no press, paused game, decided level).
#include <cmath>

#include "NinjaFixture.h"
#include "frontend/LevelTutorial.h"
#include "objects/ShootStation.h"
#include "platform/anim/Animator.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/LineRenderer.h"

namespace tarvolo {
namespace {

using AimFixture = NinjaFixture;

// Stands in for the in-level tutorial: counts the ends of its shooting step.
class ShootStepRecorder : public Component, public LevelTutorial {
 public:
  int ends = 0;
  // Only counts, so a test can tell one call from two.
  void EndShootNinjaTutorial() override { ++ends; }
};

// Each case in a fresh world (one level play at a time: its controller and
// sound manager are the singletons).
TEST(NinjaAim, APressStartsAnAimOnlyInsideTheLaunchSquareEdgeIncluded) {
  const float r = 1.5f, out = r + 0.025f;  // the launch area of ninja/LongBow is 3.6 wide; two pixels past the edge
  struct Case {
    Vec2 offset;
    bool aims;
  };
  // The corner case {r, -0.8} lies 1.7 from the centre, farther than 1.5, yet must start an aim:
  // the area is a square, and a test by distance would fail here. The misses leave it over one
  // side at a time.
  const Case cases[] = {{{r, 0}, true},     {{-r, 0}, true},     {{r, -0.8f}, true}, {{out, 0}, false},
                        {{-out, 0}, false}, {{0.3f, out}, false}, {{0, -out}, false}};
  for (const Case& c : cases) {
    testkit::NinjaWorld fresh = testkit::makeNinjaWorld();
    ASSERT_NE(fresh.ninja, nullptr);
    // The offsets are built from r, so they only lie on the edge while the controller's radius has
    // the same value.
    ASSERT_FLOAT_EQ(fresh.controller->RadiusPull(), r);
    Skull& n = *fresh.ninja;
    const Vec2 p = n.center + c.offset;
    if (c.aims) {
      // The press travels through screen pixels and back. If that rounded x by a hair, an edge
      // press could land outside and the case would fail for the wrong reason, hence the exact
      // comparison.
      ASSERT_EQ(fresh.engine->screenToWorld(fresh.engine->worldToScreen(p)).x, p.x) << "the edge must reach the game unchanged";
    }
    testkit::Pointer finger(*fresh.engine);
    finger.down(p);
    fresh.step();
    SCOPED_TRACE(::testing::Message() << "press at offset (" << c.offset.x << ", " << c.offset.y << ")");
    EXPECT_EQ(n.isPressed, c.aims);
    EXPECT_EQ(fresh.audio->countPlays("ninjaLineStretch"), c.aims ? 1u : 0u) << "the band's stretch sound";
    finger.up(p);
    fresh.step();
    EXPECT_EQ(n.isBallThrown, c.aims) << "a release launches exactly the aims that began";
  }
}

// The pull is 0.7 of the drag, cut to radius(). Three drags along one diagonal check it beyond, at
// and inside the limit.
TEST_F(AimFixture, TheDragIsScaledAndLimitedToTheAimRadius) {
  const Vec2 dir = Vec2{1, 1}.normalized();
  press(anchor());
  // Unlimited, this drag would give a pull of 6 * 0.7 = 4.2.
  dragTo(anchor() + dir * 6);  // far beyond the limit
  const Vec2 farPull = ninja->tempPos;
  const Vec2 farDot = dot(4)->transform().position();
  EXPECT_NEAR((farPull - anchor()).length(), radius(), 1e-4f);

  // Dividing by 0.7 undoes the scaling, so the pull comes out at exactly radius() and must match
  // the one that was cut.
  dragTo(anchor() + dir * (radius() / 0.7f));  // exactly at the limit
  EXPECT_NEAR(ninja->tempPos.x, farPull.x, 1e-4f);
  EXPECT_NEAR(ninja->tempPos.y, farPull.y, 1e-4f);
  EXPECT_NEAR(dot(4)->transform().position().x, farDot.x, 1e-3f) << "same force, same preview";
  EXPECT_NEAR(dot(4)->transform().position().y, farDot.y, 1e-3f);

  dragTo(anchor() + dir * 1.0f);  // inside: 0.7 of the drag
  EXPECT_NEAR((ninja->tempPos - anchor()).length(), 0.7f, 1e-4f);
  EXPECT_TRUE(ninja->isPressed);
  EXPECT_FALSE(ninja->isBallThrown) << "the ninja waits on its anchor while aimed";
  EXPECT_EQ(ninja->transform().position(), anchor());

  // Taken while the aim still stands, as the expected value for the launch. The release is at the
  // same point, so it does not change the pull.
  const Vec2 force = ninja->GetForceFrom(ninja->tempPos, anchor());
  release(anchor() + dir * 1.0f);
  ASSERT_TRUE(ninja->isBallThrown);
  // An impulse changes velocity by force over mass, and the ninja was at rest, so this quotient is
  // its whole speed.
  EXPECT_NEAR(body().velocity().x, force.x / body().mass(), 1e-4f) << "the impulse is the pull times magMultiplier";
  EXPECT_NEAR(body().velocity().y, force.y / body().mass(), 1e-4f);
  EXPECT_NEAR(force.length(), 0.7f * ninja->magMultiplier, 1e-4f);
}

// Follows the aim's visible parts from hidden, through shown and placed, to hidden again on
// launch.
TEST_F(AimFixture, ThePreviewAndTheBandFollowTheAim) {
  EXPECT_FALSE(anyDotShown());
  press(anchor());
  dragTo(anchor() + Vec2{-1, -0.6f});
  ASSERT_TRUE(anyDotShown());
  // The first dot sits where the ninja is 0.03 s into the predicted flight.
  const Vec2 v = ninja->GetForceFrom(ninja->tempPos, anchor()) / ninja->mass;
  // Gravity is used as a length and subtracted from y below, which holds while it points straight
  // down. After 0.03 s the drop is 0.00045 * g.
  const float g = w.engine->physics().gravity().length(), t = 0.03f;
  EXPECT_NEAR(dot(0)->transform().position().x, anchor().x + v.x * t, 1e-4f);
  EXPECT_NEAR(dot(0)->transform().position().y, anchor().y + v.y * t - 0.5f * g * t * t, 1e-4f);

  // Both band lines stretch from their posts to the ninja's last child.
  const Transform& hold = *ninja->transform().child(ninja->transform().childCount() - 1);
  for (LineRenderer* line : {ninja->catapultLineFront.get(), ninja->catapultLineBack.get()}) {
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->enabled());
    // Point 1 is the ninja's end of the line; the other end stays at the post.
    const Vec2 end = line->worldPoints().at(1);
    EXPECT_NEAR(end.x, hold.position().x, 1e-4f);
    EXPECT_NEAR(end.y, hold.position().y, 1e-4f);
  }
  // The higher order is drawn later, so the front band covers what the back band lies behind.
  EXPECT_EQ(ninja->catapultLineFront->sortingOrder, 5);
  EXPECT_EQ(ninja->catapultLineBack->sortingOrder, 2);

  release(anchor() + Vec2{-1, -0.6f});
  EXPECT_FALSE(anyDotShown()) << "the launch hides the preview";
  EXPECT_FALSE(ninja->catapultLineFront->enabled());
  EXPECT_FALSE(ninja->catapultLineBack->enabled());
}

struct LaunchCase {
  const char* name;
  Vec2 pull;  // from the anchor
  // Degrees of the flight, which runs opposite to the pull: pulling to (-1, -1) flies towards (1,
  // 1), at 45.
  float angle;
  const char* state;
  bool jumpHighSound;
  float facing;  // in flight; straight up counts as facing right
};

std::ostream& operator<<(std::ostream& os, const LaunchCase& c) { return os << c.name; }

// Takes only the parameter interface, because NinjaFixture is already a gtest fixture and
// TestWithParam would bring in a second test base.
class LaunchDirection : public NinjaFixture, public ::testing::WithParamInterface<LaunchCase> {};

// Checks the state right after the release, then the animator and the facing two frames later,
// once they have caught up.
TEST_P(LaunchDirection, TheAngleChoosesTheFlightState) {
  const LaunchCase& c = GetParam();
  flick(anchor() + c.pull);
  EXPECT_NEAR(ninja->angle, c.angle, 1e-3f);
  ASSERT_TRUE(ninja->isBallThrown);
  EXPECT_EQ(ninja->animState, c.state);
  EXPECT_EQ(plays("jumpHigh"), c.jumpHighSound ? 1u : 0u);

  // Launched: free of the start point, a solid dynamic body, the station marked.
  EXPECT_EQ(ninja->transform().parent(), nullptr);
  EXPECT_TRUE(body().isDynamic());
  EXPECT_FALSE(collider().isTrigger());
  EXPECT_TRUE(body().freezeRotation()) << "only level objects free the rotation";
  ASSERT_NE(w.station, nullptr);
  EXPECT_TRUE(w.station->hasShot);

  w.step(2);
  EXPECT_EQ(ninja->getOurAnimator()->currentState(), c.state) << "the animator follows the state's bool";
  // FLIP and JUMPHIGH share this height, so one value fits all the cases.
  EXPECT_FLOAT_EQ(collider().size().y, 0.8f) << "flip preset in flight";
  EXPECT_FLOAT_EQ(ninja->ourPlayerAnimParent->transform().localScale().x, c.facing) << "facing the way it flies";
}

// The last two cases enclose the switch to the high jump: atan(1.2 / 0.3) is about 75.96 degrees
// and gives JUMPHIGH, atan(1.2 / 0.5) is about 67.38 and gives FLIP.
INSTANTIATE_TEST_SUITE_P(Ninja, LaunchDirection,
                         ::testing::Values(LaunchCase{"StraightDown", {0, -1.2f}, 90, "JUMPHIGH", true, 0.8f},
                                           LaunchCase{"DownLeft", {-1, -1}, 45, "FLIP", false, 0.8f},
                                           LaunchCase{"DownRight", {1, -1}, 135, "FLIP", false, -0.8f},
                                           LaunchCase{"NearlyUp", {-0.3f, -1.2f}, 75.96375f, "JUMPHIGH", true, 0.8f},
                                           LaunchCase{"JustOffUp", {-0.5f, -1.2f}, 67.38014f, "FLIP", false, 0.8f}),
                         [](const auto& info) { return std::string(info.param.name); });

// An aim begins with the press alone: dragging a press from outside into the square must not turn
// it into one.
TEST_F(AimFixture, AReleaseWithoutAPressInTheSquareLaunchesNothing) {
  press(anchor() + Vec2{3, 0});  // outside
  dragTo(anchor());
  release(anchor());
  EXPECT_FALSE(ninja->isPressed);
  EXPECT_FALSE(ninja->isBallThrown);
  EXPECT_TRUE(body().isKinematic());
  EXPECT_EQ(ninja->transform().parent(), &w.longBow->transform());
  EXPECT_FALSE(anyDotShown());
  // Half a second more, to show that no launch follows late and that the kinematic ninja does not
  // fall off its anchor.
  w.step(30);
  EXPECT_EQ(ninja->transform().position(), anchor());
}

// A time scale of 0 is the pause. It blocks the start and the end of an aim, but not its update in
// between.
TEST_F(AimFixture, APausedGameIgnoresPressAndReleaseButAnAimInProgressFollowsThePointer) {
  w.engine->time().setTimeScale(0);
  press(anchor());
  EXPECT_FALSE(ninja->isPressed) << "no aim starts while paused";
  // Lifts the finger, so that the press after the pause is a new one.
  release(anchor());

  w.engine->time().setTimeScale(1);
  press(anchor());
  dragTo(anchor() + Vec2{-0.8f, -0.8f});
  ASSERT_TRUE(ninja->isPressed);
  // Kept as a value before the drag, to measure how far the dot moves while the game is paused.
  const Vec2 dotBefore = dot(6)->transform().position();
  EXPECT_FLOAT_EQ(ninja->ourPlayerAnimParent->transform().localScale().x, 0.8f);

  w.engine->time().setTimeScale(0);
  // Mirrors the pull from left to right, so the angle goes from 45 to 135 and the ninja turns to
  // face the other way.
  dragTo(anchor() + Vec2{0.8f, -0.8f});
  EXPECT_NEAR(ninja->angle, 135, 1e-3f) << "the aim follows the pointer while paused";
  EXPECT_GT((dot(6)->transform().position() - dotBefore).length(), 0.5f) << "and so do the dots";
  EXPECT_FLOAT_EQ(ninja->ourPlayerAnimParent->transform().localScale().x, -0.8f);
  release(anchor() + Vec2{0.8f, -0.8f});
  EXPECT_FALSE(ninja->isBallThrown) << "a release while paused does not launch";
  EXPECT_TRUE(ninja->isPressed);

  w.engine->time().setTimeScale(1);
  // Ten running frames would show a release that had been stored during the pause and carried out
  // afterwards.
  w.step(10);
  EXPECT_FALSE(ninja->isBallThrown) << "the ignored release is gone";
}

// Unlike a pause, a decided level also ends an aim that is already under way. Both orders are
// tried: decided before the press, and decided during the drag.
TEST_F(AimFixture, ADecidedLevelIgnoresTheAim) {
  w.controller->setGameOver(true);
  press(anchor());
  EXPECT_FALSE(ninja->isPressed) << "no aim starts once the level is decided";
  release(anchor());

  w.controller->setGameOver(false);
  press(anchor());
  dragTo(anchor() + Vec2{-1, -1});
  ASSERT_TRUE(ninja->isPressed);
  ASSERT_TRUE(anyDotShown());
  w.controller->setGameOver(true);
  // The aim is dropped in the ninja's next frame, not inside setGameOver, so one step is needed
  // before the checks.
  w.step();
  EXPECT_FALSE(ninja->isPressed) << "an aim in progress ends";
  EXPECT_FALSE(anyDotShown());
  release(anchor() + Vec2{-1, -1});
  EXPECT_FALSE(ninja->isBallThrown) << "and its release launches nothing";
  EXPECT_TRUE(body().isKinematic());
}

TEST(NinjaLaunch, AScriptedLaunchLandsInTheSamePlaceEveryRun) {
  // Each run builds its own world and destroys it on return, so two never exist at once. The
  // lambda returns a value, which gtest's ASSERT macros do not allow, so a missing ninja is
  // reported with EXPECT and an empty pair.
  auto run = [] {
    testkit::NinjaWorld world = testkit::makeNinjaWorld();
    EXPECT_NE(world.ninja, nullptr);
    if (!world.ninja) return std::pair<Vec2, Vec2>{};
    const Vec2 from = world.ninja->center;
    testkit::Pointer finger(*world.engine);
    finger.drag(from, from + Vec2{-1.2f, -0.6f}, 8);
    world.stepSeconds(4);
    return std::pair{from, world.ninja->transform().position()};
  };
  const auto [from, first] = run();
  const auto [from2, second] = run();
  // Without this check, two ninjas that never left the anchor would also count as equal.
  EXPECT_GT((first - from).length(), 2.0f) << "the ninja really flew";
  // Compared exactly, with no tolerance: a difference in the last bit already means that a run is
  // not repeatable.
  EXPECT_EQ(first, second) << "same input, same world, same landing";
}

TEST_F(AimFixture, TheFirstLaunchOfANinjaEndsTheTutorialsShootingStep) {
  // Created before the first ninja is killed, so that it exists when the next one wakes.
  auto* tutorial = w.engine->createObject("TutorialMngrInLv")->addComponent<ShootStepRecorder>();
  ninja->killPlayer();  // the next ninja finds the tutorial as it wakes
  Skull* first = ninja;
  for (int i = 0; i < 300 && w.controller->ourCurrentPlayerObj.get() == first; ++i) w.step();
  // The fixture's pointer is moved to the new ninja, so the launches and checks below no longer
  // use the dead one.
  ninja = dynamic_cast<Skull*>(w.controller->ourCurrentPlayerObj.get());
  ASSERT_TRUE(ninja && ninja != first);
  w.step(3);
  flick(anchor() + Vec2{-1.5f, -1});
  ASSERT_TRUE(ninja->isBallThrown);
  EXPECT_EQ(tutorial->ends, 1);

  // The same object is launched twice, so the count must stay at 1 because this ninja remembers
  // its first launch.
  ninja->ResetPosition();  // back on the anchor: a second launch of the same ninja
  w.step(3);
  flick(anchor() + Vec2{-1.5f, -1});
  EXPECT_TRUE(ninja->isBallThrown);
  EXPECT_EQ(tutorial->ends, 1) << "only a ninja's first launch ends the step";
}

}  // namespace
}  // namespace tarvolo
