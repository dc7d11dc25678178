// The ninja after the launch: the animation state machine with its collider
// presets and sliding rule, the rest clock that uses a still ninja up (and
// brings the next one), the camera follow and the distance sampler.
#include <algorithm>
#include <cmath>

#include "NinjaFixture.h"
#include "objects/ShootStation.h"
#include "platform/Camera.h"
#include "platform/anim/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Image.h"
#include "testkit/RenderTestkit.h"

namespace tarvolo {
namespace {

using FlightFixture = NinjaFixture;

// One row of the preset table: the state requested and what must hold right after the request. A
// height of 0 means the size is compared with the one read just before it.
struct PresetCase {
  const char* state;
  float height;      // 0: the collider keeps its size
  bool dust;         // the sliding dust emits
  bool hasAnimBool;  // the animator has a bool of this name
};

// Each row is applied on top of another state, so a preset that was already in place cannot pass
// for one that the request set.
TEST_F(FlightFixture, EachStateSetsItsAnimatorBoolAndColliderPreset) {
  // SLIDELEFT and WALLLEFT have no animator bool of their own, so for these two rows every bool
  // must read false after the request.
  const PresetCase cases[] = {
      {"STAND", 1.4f, false, true},      {"POUNCE", 1.4f, false, true},    {"ROPESWING", 1.4f, false, true},
      {"FLIP", 0.8f, false, true},       {"JUMPHIGH", 0.8f, false, true},  {"SLIDERIGHT", 0.8f, false, true},
      {"SLIDELEFT", 0.8f, false, false}, {"CROUCH", 1.2f, false, true},    {"CLIMB", 1.2f, false, true},
      {"WALLRIGHT", 1.2f, true, true},   {"WALLLEFT", 1.2f, true, false},  {"SWIM", 0, false, true},
      {"HURT", 0, false, true},          {"DISAPPEAR", 0, false, true},    {"JUMPUPTRAJ", 0, false, true},
  };
  Animator& anim = *ninja->getOurAnimator();
  ParticleEmitter& dust = *ninja->slidingDust;
  for (const PresetCase& c : cases) {
    SCOPED_TRACE(c.state);
    // Start from a preset that differs from the expected one.
    ninja->setAnimState(c.height == 1.4f ? "FLIP" : "STAND");
    // Read after the starting preset and before the request. SWIM, for example, starts from STAND,
    // so before is 1.4 and the height must still be 1.4 afterwards.
    const float before = collider().size().y;
    ninja->setAnimState(c.state);

    EXPECT_EQ(ninja->animState, c.state);
    EXPECT_FLOAT_EQ(collider().size().y, c.height > 0 ? c.height : before);
    EXPECT_FLOAT_EQ(collider().size().x, 0.68f);
    EXPECT_EQ(collider().offset(), (Vec2{0, 0}));
    EXPECT_EQ(dust.isPlaying(), c.dust);
    // Going through all the names also proves that the starting state's bool was cleared. The
    // std::string makes this a comparison of text, not of pointers.
    for (const char* name : Skull::animatorStates()) {
      EXPECT_EQ(anim.getBool(name), c.hasAnimBool && std::string(name) == c.state) << name;
    }
    EXPECT_EQ(ninja->ninjaEyes->activeSelf(), std::string(c.state) != "FLIP") << "eyes hide only in the flip";
  }
  // WALLRIGHT and WALLLEFT are told apart by the sign of the x scale: the size stays 0.8 and the
  // minus mirrors the drawing.
  ninja->setAnimState("WALLRIGHT");
  EXPECT_FLOAT_EQ(ninja->ourPlayerAnimParent->transform().localScale().x, -0.8f);
  ninja->setAnimState("WALLLEFT");
  EXPECT_FLOAT_EQ(ninja->ourPlayerAnimParent->transform().localScale().x, 0.8f);
}

// The stored state and the shown pose may differ for one frame: setAnimState keeps the request,
// while the animator and the collider already follow the slide. Code that reads animState in
// between sees STAND.
TEST_F(FlightFixture, StandingWhileStillSlidingRightShowsTheSlideUntilTheNextFrameSwitches) {
  body().setVelocity({0.6f, 0});  // the anchored body is kinematic: it keeps this speed
  ninja->setAnimState("STAND");
  EXPECT_EQ(ninja->animState, "STAND") << "the request is what is stored";
  Animator& anim = *ninja->getOurAnimator();
  EXPECT_TRUE(anim.getBool("SLIDERIGHT")) << "but the sliding pose is shown";
  EXPECT_FALSE(anim.getBool("STAND"));
  // 0.8 is the slide's height; STAND alone would have given 1.4.
  EXPECT_FLOAT_EQ(collider().size().y, 0.8f);

  w.step();
  EXPECT_EQ(ninja->animState, "SLIDERIGHT") << "the sliding check switches it";
  EXPECT_TRUE(ninja->slidingDust->isPlaying());
  EXPECT_EQ(anim.currentState(), "SLIDERIGHT");
  auto* bodySprite = ninja->ourPlayerAnimParent->transform().find("Body")->gameObject().getComponent<SpriteRenderer>();
  EXPECT_EQ(bodySprite->sprite, "art/ninja/slide.svg") << "the clip shows the slide frame";

  // Together with the 0.6 above, this pins the limit: 0.5 itself stands and 0.6 slides.
  body().setVelocity({0.5f, 0});  // bounds included: slow enough to stand
  w.step();
  EXPECT_EQ(ninja->animState, "STAND");
  EXPECT_FALSE(ninja->slidingDust->isPlaying());
  EXPECT_FLOAT_EQ(collider().size().y, 1.4f);

  // SLIDELEFT has no animator bool, so leftward sliding ends in SLIDERIGHT too; the case also
  // proves that the sign of the speed is dropped before it is compared with the limit.
  body().setVelocity({-0.7f, 0});  // sliding left also shows the (mirrored) slide
  w.step();
  EXPECT_EQ(ninja->animState, "SLIDERIGHT");
  EXPECT_NEAR(ninja->slidingDust->transform().position().x, ninja->FootSlidingLeft->transform().position().x, 0.05f)
      << "the dust starts at the trailing foot";
}

// Launches with no pull: the ninja drops onto the ground below its anchor
// and comes to rest there.
class RestFixture : public NinjaFixture {
 protected:
  // Waits until the clock has shown for a tenth of a second (bounces over).
  void dropAndWaitForRest() {
    // The press and the release are both at the anchor, so the launch has no force and the ninja
    // just falls.
    flick(anchor());
    ASSERT_TRUE(ninja->isBallThrown);
    int still = 0;
    // At 60 frames a second this waits up to 5 s for 6 shown frames in a row. A bounce that hides
    // the clock sets the count back to 0, so a short touch at the top of a hop is not taken for
    // rest.
    for (int i = 0; i < 300 && still < 6; ++i) {
      w.step();
      still = clockShown() ? still + 1 : 0;
    }
    ASSERT_EQ(still, 6) << "the ninja should lie still within 5 s";
  }
  // The null check lets this be asked before there is a clock image. fill() has no such check, so
  // call it once the clock is known to exist.
  bool clockShown() const { return ninja->clockImage && ninja->clockImage->gameObject().activeSelf(); }
  float fill() const { return ninja->clockImage->fillAmount; }
};

// Follows one ninja through its whole end: the clock fills, the ninja is used up, its body is
// switched off, and the controller puts a new one on the bow.
TEST_F(RestFixture, LyingStillForOneAndAHalfSecondsUsesTheNinjaUpAndBringsTheNext) {
  dropAndWaitForRest();
  // The wait above has already used part of the 1.5 s, so that share must be added. With 0.1 s on
  // the clock, half a second more gives 0.6 / 1.5 = 0.4.
  const float restedBefore = ninja->timeToRespawn;
  w.stepSeconds(0.5f);
  EXPECT_NEAR(fill(), (restedBefore + 0.5f) / 1.5f, 0.02f) << "the clock fills over timeToRespawnMax";
  EXPECT_TRUE(ninja->isAlive);
  // At most one second is left of the 1.5 s after the half second above, so 60 frames are enough;
  // the loop stops at the frame in which the ninja is used up.
  for (int i = 0; i < 60 && ninja->isAlive; ++i) w.step();
  ASSERT_FALSE(ninja->isAlive);
  EXPECT_FLOAT_EQ(fill(), 1.0f) << "the clock reached full";
  EXPECT_FALSE(clockShown());

  // Dying and being replaced are not the same moment: the checks on the old ninja's looks and on
  // the new one wait for this extra time.
  w.stepSeconds(1.1f);
  EXPECT_FALSE(collider().enabled()) << "the used-up ninja stays, without collider";
  for (SpriteRenderer* s : ninja->gameObject().getComponentsInChildren<SpriteRenderer>(true)) EXPECT_FALSE(s->enabled());
  EXPECT_EQ(plays("poofCloudDisappear"), 1u);
  EXPECT_EQ(w.controller->getNinjasUsed(), 1);

  // The fixture's ninja still points at the used-up one, so the new one has to be fetched from the
  // controller.
  Skull* next = dynamic_cast<Skull*>(w.controller->ourCurrentPlayerObj.get());
  ASSERT_NE(next, nullptr);
  ASSERT_NE(next, ninja) << "a new ninja is in play";
  EXPECT_EQ(next->transform().parent(), &w.longBow->transform());
  EXPECT_EQ(next->center, w.longBow->transform().position());
  EXPECT_TRUE(next->isAlive);
  EXPECT_FALSE(next->isBallThrown);
  EXPECT_TRUE(next->rigid2D->isKinematic());
  w.step(3);
  EXPECT_EQ(next->ourCurrentStation.get(), w.station) << "the start station adopts the new ninja";
  EXPECT_TRUE(next->catapultLineFront->enabled()) << "the new ninja brings its own band";
  // Checked a second time after the new ninja has run for three frames, so that a count raised by
  // its start or by the station's adoption would show.
  EXPECT_EQ(w.controller->getNinjasUsed(), 1) << "its own start costs nothing";
}

// Being held pauses the clock; it neither resets nor hides it. The two halves of the test check
// the pause and then the resumption.
TEST_F(RestFixture, AHeldNinjaIsNeverUsedUpAndItsClockStaysAsItWas) {
  dropAndWaitForRest();
  w.stepSeconds(0.5f);
  ninja->isInteracting = true;  // a wall or a rope holds it
  const float held = fill();
  EXPECT_GT(held, 0.2f);
  // Four seconds is well over the 1.5 s that would use up a free ninja.
  w.stepSeconds(4);
  EXPECT_TRUE(ninja->isAlive);
  EXPECT_FLOAT_EQ(fill(), held);
  EXPECT_TRUE(clockShown());

  ninja->isInteracting = false;
  // The clock stood at 0.5 s or more, so 1.2 s further makes at least 1.7 s, past the 1.5 s limit.
  // A clock restarted from 0 would only reach 1.2 s and leave the ninja alive.
  w.stepSeconds(1.2f);
  EXPECT_FALSE(ninja->isAlive) << "let go, the clock runs on from where it stood";
}

// SDL refuses a whole geometry call when any vertex has a UV outside 0..1,
// and the renderer passes every vertex of the frame: a radial fill whose rim
// rounded a hair outside once blanked every sprite while the clock showed
// (this flick, with the level's usual view of 10 units high, found it).
TEST(NinjaRestClock, TheFillingClockDrawsWithinTheRenderersLimits) {
  testkit::NinjaWorldOptions options;
  options.orthographicSize = 5;
  testkit::NinjaWorld w = testkit::makeNinjaWorld(options);
  ASSERT_NE(w.ninja, nullptr);
  Skull& ninja = *w.ninja;
  testkit::Pointer(*w.engine).drag(ninja.center, ninja.center + Vec2{-1.3f, -0.9f}, 12);
  ASSERT_TRUE(ninja.isBallThrown);
  int clockFrames = 0;
  // Ten seconds is the upper bound for the flight, the landing and the rest; the check after the
  // loop fails if the ninja outlives it.
  for (int frame = 0; frame < 600 && ninja.isAlive; ++frame) {
    w.step();
    const bool clockShown = ninja.clockImage->gameObject().activeSelf();
    if (!clockShown || frame % 8 != 0) continue;  // building a frame is slow; the rim stays put while it rests
    const DrawList list = testkit::buildFrame(*w.engine);
    bool clockDrawn = false;
    for (const DrawItem& item : list.items) {
      if (item.kind != DrawItem::Kind::Mesh) continue;
      // Once true it stays true for this frame, since the clock may be only one of several meshes
      // in the list.
      clockDrawn = clockDrawn || (item.source && item.source == ninja.clockImage.get());
      // Indices are followed to their vertices for all meshes, not just the clock's, because a
      // single bad vertex from any source loses the whole frame.
      for (std::uint32_t k = item.firstIndex; k < item.firstIndex + item.indexCount; ++k) {
        const Vec2 uv = list.vertices.at(static_cast<size_t>(list.indices.at(k))).uv;
        ASSERT_TRUE(uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1)
            << (item.source ? item.source->gameObject().name() : std::string("?")) << " uv (" << uv.x << ", " << uv.y << ") at fill "
            << ninja.clockImage->fillAmount;
      }
    }
    if (clockDrawn) ++clockFrames;
  }
  EXPECT_FALSE(ninja.isAlive);
  // Filling takes 1.5 s, about 90 frames, and one in eight is built, which gives about 11 samples.
  // Asking for more than 8 leaves some slack and still proves that the loop above had a clock to
  // look at.
  EXPECT_GT(clockFrames, 8) << "the clock is drawn while it fills";
}

// Unlike being held, moving throws away the time gathered so far: a single frame at speed is
// enough to empty and hide the clock.
TEST_F(RestFixture, MovingAgainResetsTheClock) {
  dropAndWaitForRest();
  w.stepSeconds(0.6f);
  // At least 0.6 / 1.5 = 0.4 should be filled by now, so the zero expected below is a real reset.
  ASSERT_GT(fill(), 0.3f);
  body().setVelocity({0, 3});
  w.step();
  EXPECT_FLOAT_EQ(ninja->timeToRespawn, 0);
  EXPECT_FLOAT_EQ(fill(), 0);
  EXPECT_FALSE(clockShown());
}

// ---------------------------------------------------------------- camera

struct CameraCase {
  const char* name;
  Vec2 start;
  // When false, the world has no station at the start, and the ninja has either the extra one or
  // none.
  bool startStation;
  float extraStationX;  // 0: none; else a station there whose area covers the start
  float flyingAtX;      // 0: stays anchored; else launched and held at this x
  // The expected target after limiting to the level: a station at 18 gives 14, and a flight at -6
  // gives 0.
  float target;
};

// Lets gtest print the case by its name when it fails, in place of the raw bytes of the struct.
std::ostream& operator<<(std::ostream& os, const CameraCase& c) { return os << c.name; }

class CameraFollow : public ::testing::TestWithParam<CameraCase> {};

TEST_P(CameraFollow, TheCameraHeadsForItsTargetWithinTheLevel) {
  const CameraCase& c = GetParam();
  testkit::NinjaWorldOptions options;
  options.start = c.start;
  options.withStartStation = c.startStation;
  testkit::NinjaWorld w = testkit::makeNinjaWorld(options);
  ASSERT_NE(w.ninja, nullptr);
  Skull& ninja = *w.ninja;
  const float limit = w.controller->GetMaxPositionOfCamera();
  ASSERT_FLOAT_EQ(limit, 14) << "level 1 is a small map";

  if (c.extraStationX != 0) {
    GameObject* s = w.engine->createObject("Station");
    s->transform().setPosition({c.extraStationX, c.start.y});
    auto* area = s->addComponent<CircleCollider2D>();
    // The circle is centred on the station and must reach half a unit past the ninja. For a
    // station at 4.5 and a start at 3 the radius is 1.5 + 0.5 = 2.
    area->setRadius(std::fabs(c.extraStationX - c.start.x) + 0.5f);
    area->setIsTrigger(true);
    s->addComponent<ShootStation>();
    w.step(2);
    ASSERT_EQ(ninja.ourCurrentStation.get(), s->getComponent<ShootStation>());
  }
  if (c.flyingAtX != 0) {
    testkit::Pointer finger(*w.engine);
    finger.drag(ninja.center, ninja.center, 1);
    ASSERT_TRUE(ninja.isBallThrown);
    ninja.isInteracting = true;  // held in place: never used up
    // The body is made kinematic first, so gravity no longer pulls it, and then stopped; after
    // that it stays at the x given here for the whole test.
    ninja.rigid2D->setBodyType(RigidbodyType2D::Kinematic);
    ninja.rigid2D->setVelocity({0, 0});
    ninja.transform().setPosition({c.flyingAtX, c.start.y});
  }
  w.step();
  EXPECT_FLOAT_EQ(ninja.cameraTargetX(), c.target);
  // Start values beyond any real position, so the first sample replaces both.
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 240; ++i) {
    // The extremes are kept over all 4 s, so a camera that overshoots the level and then comes
    // back fails as well, even though it ends on its target.
    w.step();
    const float x = w.camera->transform().position().x;
    lowest = std::min(lowest, x);
    highest = std::max(highest, x);
  }
  EXPECT_NEAR(w.camera->transform().position().x, c.target, 1e-3f);
  EXPECT_GE(lowest, 0.0f);
  EXPECT_LE(highest, limit);
  EXPECT_FLOAT_EQ(w.camera->transform().position().y, 0) << "only x follows";
}

// Both limits are tried anchored and flying: -5 and -6 stop at 0, 18 and 20 stop at 14, while 4.5,
// 3 and 9 lie inside and are kept. The names become part of the test names, so they must be unique
// and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ninja, CameraFollow,
    ::testing::Values(CameraCase{"AnchoredAtItsStation", {3, -2}, false, 4.5f, 0, 4.5f},
                      CameraCase{"AnchoredAtAStationPastTheLimit", {16, -2}, false, 18, 0, 14},
                      CameraCase{"AnchoredWithoutStationFramesItsAnchor", {3, -2}, false, 0, 0, 3},
                      CameraCase{"AnchoredLeftOfZero", {-5, -2}, true, 0, 0, 0},
                      CameraCase{"FlyingInsideTheLevel", {-5, -2}, true, 0, 9, 9},
                      CameraCase{"FlyingPastTheLimit", {-5, -2}, true, 0, 20, 14},
                      CameraCase{"FlyingLeftOfZero", {3, -2}, true, 0, -6, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------- distance

TEST(NinjaDistance, DistanceCountsWholeMetresOfTwoOrMorePerSecond) {
  struct Case {
    float speed;
    bool held;
    bool counted;
  };
  // The slow and the held case each differ from the first in one thing, so a count there points at
  // the rule that failed.
  for (Case c : {Case{3, false, true}, Case{0.9f, false, false}, Case{3, true, false}}) {
    SCOPED_TRACE(::testing::Message() << "speed " << c.speed << (c.held ? " held" : ""));
    testkit::NinjaWorld world = testkit::makeNinjaWorld();
    ASSERT_NE(world.ninja, nullptr);
    Skull& n = *world.ninja;
    testkit::Pointer finger(*world.engine);
    finger.drag(n.center, n.center, 1);
    ASSERT_TRUE(n.isBallThrown);
    n.isInteracting = c.held;
    // A kinematic body keeps the speed it is given, with no gravity or friction, so the distance
    // travelled is simply speed times time.
    n.rigid2D->setBodyType(RigidbodyType2D::Kinematic);
    n.rigid2D->setVelocity({c.speed, 0});
    // At 3 units a second this covers 10.5 units, and the range 6 to 12 leaves room for where the
    // samples fall. At 0.9 it covers 3.15 units, so a plain sum of the distance would not stay at
    // 0.
    world.stepSeconds(3.5f);
    if (c.counted) {
      EXPECT_GE(world.controller->totDist, 6);
      EXPECT_LE(world.controller->totDist, 12);
    } else {
      EXPECT_EQ(world.controller->totDist, 0);
    }
  }
}

}  // namespace
}  // namespace tarvolo
