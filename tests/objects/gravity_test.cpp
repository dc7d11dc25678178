// The pieces that change gravity and drag: planets and black holes, gravity
// zones and water, placed from their templates into a level and played with
// the player's finger.
#include <gtest/gtest.h>

#include <cmath>

#include "../ninja/NinjaFixture.h"
#include "level/Tags.h"
#include "ninja/RestArea.h"
#include "ninja/RigidBodyStatsHolder.h"
#include "objects/EffectEnds.h"
#include "objects/GravityModifier.h"
#include "objects/Planet.h"
#include "objects/WaterTerrain.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/ScrollingMaterial.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "testkit/EffectsKit.h"
#include "testkit/RenderTestkit.h"

namespace tarvolo {
namespace {

// Spawns planets, a black hole, gravity zones and ponds from templates, moves the ninja or plain
// crates in and out of them by setting positions, and then reads gravity scale, drag, parent and
// velocity. GravityTest holds the shared helpers; PlanetTest and WaterTest build on it by spawning
// one piece in SetUp and keeping pointers into it for the test bodies. Effects of entering and
// leaving appear once frames have run, so a change of place is followed by steps before its
// checks. The pull formula is tested apart from the engine, as a plain function of positions,
// reach and strength.
constexpr Vec2 kSite{200, 60};  // far from the level's own pieces

class GravityTest : public PieceInFlightFixture {
 protected:

  // Steps one frame after placing the piece, so its start-up has run by the time the caller sees
  // it. A test that must change fields before start-up has to instantiate the template itself, as
  // the BigPlanet check does. An unknown name is reported here and gives null, which callers
  // assert on.
  GameObject* spawn(const std::string& name, Vec2 at) {
    GameObject* proto = w.engine->findTemplate(name);
    EXPECT_NE(proto, nullptr) << name;
    if (!proto) return nullptr;
    GameObject* made = w.engine->instantiate(*proto, at, 0);
    w.step();
    return made;
  }

  // Sets the velocity as well as the place: with the default argument the ninja arrives at rest,
  // so motion seen afterwards comes from the piece under test. Areas notice the move on the
  // following steps, not at once.
  void placeNinja(Vec2 at, Vec2 v = {}) {
    ninja->transform().setPosition(at);
    body().setVelocity(v);
  }

  // Steps before it tests, so a condition that already holds still costs one frame. Running out of
  // frames returns false instead of failing, which leaves the message to the caller's assertion.
  // At 60 frames a second the default of 240 is four seconds.
  template <typename Done>
  bool stepUntil(Done done, int frames = 240) {
    for (int i = 0; i < frames; ++i) {
      w.step();
      if (done()) return true;
    }
    return false;
  }

  // The press and the release fall in separate frames, and the second step lets the pieces react
  // to the release before the caller looks. A tap therefore takes two frames, which matters
  // wherever a test counts time.
  void tap() {
    pointer.down({0, 0});
    w.step();
    pointer.up({0, 0});
    w.step();
  }

  // Makes a loose half-unit box without stepping, so it meets its surroundings on the caller's
  // next step. The default tag keeps it from being taken for an enemy; the gravity scale is a
  // parameter because several tests check what a piece gives back.
  GameObject* crate(Vec2 at, float gravityScale = 1, const std::string& tag = "Untagged") {
    GameObject* c = w.engine->createObject("Crate");
    c->setTag(tag);
    c->transform().setPosition(at);
    auto* rb = c->addComponent<Rigidbody2D>();
    rb->setGravityScale(gravityScale);
    c->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
    return c;
  }

  // Matches part of the object's name and counts the objects that exist at this moment, so a check
  // for splashes has to come soon after the entry or exit that made them.
  int effectsNamed(const std::string& name) const {
    int n = 0;
    for (TimedDestroy* t : w.engine->findObjectsOfType<TimedDestroy>()) n += t->gameObject().name().find(name) != std::string::npos;
    return n;
  }
};

// ------------------------------------------------------------------ planets

struct PullCase {
  const char* name;
  // Position relative to the planet, which the test puts at the origin.
  Vec2 body;
  // Size of the force; zero also means there is no direction to check.
  float expectedLength;
};

class PullRule : public ::testing::TestWithParam<PullCase> {};

TEST_P(PullRule, FullAtTheCentreFallingToNothingAtTheReach) {
  const PullCase& c = GetParam();
  // The arguments after the positions are a reach of 4 and a strength of 20. The expected sizes
  // follow strength * (1 - sqrt(distance / reach)): at distance 1 the ratio is 0.25, its root 0.5,
  // and the force 10.
  const Vec2 f = PlanetScript::pullForce({0, 0}, c.body, 4, 20);
  EXPECT_NEAR(f.length(), c.expectedLength, 1e-4f);
  if (c.expectedLength > 0) {
    // With the centre at the origin the body's position is also its direction outwards, so a
    // negative dot product means the force points inwards.
    EXPECT_LT(f.x * c.body.x + f.y * c.body.y, 0) << "towards the centre";
  }
}

// The diagonal case has length 2, since 1.2 and 1.6 are the sides of a right triangle; half the
// reach gives 20 * (1 - 0.707), about 5.86. Exactly at the centre no direction exists, so zero is
// expected there although the force is greatest close by.
INSTANTIATE_TEST_SUITE_P(Distances, PullRule,
                         ::testing::Values(PullCase{"at_the_centre", {0, 0}, 0}, PullCase{"one_unit", {0, 1}, 20 * (1 - 0.5f)},
                                           PullCase{"diagonal", {-1.2f, -1.6f}, 20 * (1 - std::sqrt(2.0f) / 2)},
                                           PullCase{"at_the_reach", {4, 0}, 0}, PullCase{"beyond_the_reach", {0, -9}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The distance is divided by the reach, so a reach of zero has no usable ratio and a negative one
// no meaning; both must come out as no force.
TEST(PullRuleLimits, APlanetWithoutReachPullsNothing) {
  EXPECT_EQ(PlanetScript::pullForce({0, 0}, {0, 1}, 0, 20).length(), 0);
  EXPECT_EQ(PlanetScript::pullForce({0, 0}, {0, 1}, -3, 20).length(), 0);
}

class PlanetTest : public GravityTest {
 protected:
  // The base SetUp has to run first, since spawn needs its engine. A fatal assertion here makes
  // gtest skip the test body, so the tests can use these pointers without checking them again.
  void SetUp() override {
    GravityTest::SetUp();
    root = spawn("world3/SmallPlanet", kSite);
    ASSERT_NE(root, nullptr);
    planet = root->getComponentInChildren<PlanetScript>();
    surface = root->getComponentInChildren<MakeChildOfParentPlanet>();
    area = root->getComponent<AddColliderToList>();
    ASSERT_TRUE(planet && surface && area);
  }

  Vec2 centre() const { return planet->transform().position(); }
  // Standing on the planet is expressed by parenting: as a child of the planet's transform the
  // ninja is carried along when that turns.
  bool onPlanet() const { return ninja->transform().parent() == &planet->transform(); }
  // Drops the ninja into the outer area above the planet and waits for it to land.
  void land() {
    placeNinja(centre() + Vec2{0, 3});
    ASSERT_TRUE(stepUntil([&] { return onPlanet(); })) << "the ninja never reached the surface";
    w.stepSeconds(0.3f);  // the landing's hit-stop is over
  }

  GameObject* root = nullptr;
  PlanetScript* planet = nullptr;
  MakeChildOfParentPlanet* surface = nullptr;
  AddColliderToList* area = nullptr;
};

TEST_F(PlanetTest, StartSetsTheBodyAndSizesTheReachFromMaxDistance) {
  Rigidbody2D& own = *planet->ourRigid2D;
  EXPECT_EQ(own.gravityScale(), 0);
  EXPECT_EQ(own.drag(), 0);
  EXPECT_EQ(own.angularDrag(), 0);
  EXPECT_EQ(own.mass(), planet->startingMass);
  EXPECT_TRUE(planet->pulls(own)) << "its own body is in the list, and skipped by the pull";
  EXPECT_EQ(root->getComponent<CircleCollider2D>()->radius(), planet->maxDistance);
  EXPECT_EQ(planet->radiusParticles->shapeRadius, planet->maxDistance);

  // A planet placed with another reach and mass sizes itself from them.
  GameObject* proto = w.engine->findTemplate("world3/BigPlanet");
  // Instantiated directly instead of through spawn, because the reach and mass must be changed
  // before the first step runs the start-up that reads them.
  GameObject* big = w.engine->instantiate(*proto, kSite + Vec2{30, 0}, 0);
  auto* script = big->getComponentInChildren<PlanetScript>();
  script->maxDistance = 3;
  script->startingMass = 7;
  w.step();
  EXPECT_EQ(big->getComponent<CircleCollider2D>()->radius(), 3);
  EXPECT_EQ(script->ourRigid2D->mass(), 7);
}

TEST_F(PlanetTest, TheNinjaIsPulledInLandsTurnsWithThePlanetAndJumpsOffAtTheRelease) {
  // Follows one visit through its stages: pulled in, landed, carried round, thrown off, out of
  // reach. Each stage starts from the state the one before it left, so the order of the blocks
  // matters.
  placeNinja(centre() + Vec2{2.5f, 0});  // beside the planet: only the pull brings it in
  w.step(3);
  EXPECT_TRUE(planet->pulls(body()));
  EXPECT_EQ(area->ourPlayerObj.get(), &body());
  EXPECT_EQ(body().gravityScale(), 0) << "its own gravity is off inside";
  EXPECT_LT(body().velocity().x, 0) << "drawn towards the centre";

  ASSERT_TRUE(stepUntil([&] { return onPlanet(); }));
  EXPECT_EQ(ninja->animState, pose::Flip);
  EXPECT_TRUE(ninja->isInteracting);
  EXPECT_EQ(surface->standing(), ninja);
  EXPECT_EQ(surface->lastPlayerCollided.get(), &ninja->gameObject());

  // Lets the landing's hit-stop pass before the first position is taken, so the second measured
  // below is a second of turning.
  w.stepSeconds(0.3f);
  const Vec2 before = ninja->transform().position() - centre();
  w.stepSeconds(1);
  const Vec2 after = ninja->transform().position() - centre();
  // A clockwise turn makes the angle fall. The ninja came in from the right, so it lands near
  // angle 0, away from the left side where atan2 jumps between pi and -pi and a plain difference
  // would mislead.
  const float turned = std::atan2(after.y, after.x) - std::atan2(before.y, before.x);
  EXPECT_LT(turned, -0.2f) << "carried round clockwise with the planet";
  EXPECT_NEAR(after.length(), before.length(), 0.15f) << "still on the surface";
  EXPECT_TRUE(onPlanet());

  tap();
  EXPECT_FALSE(onPlanet());
  EXPECT_EQ(ninja->animState, pose::JumpHigh);
  EXPECT_FALSE(ninja->isInteracting);
  const Vec2 out = (ninja->transform().position() - centre()).normalized();
  const Vec2 v = body().velocity();
  // The dot product with the unit vector outwards is the part of the velocity that leads away from
  // the planet, whatever point of the surface the ninja had been carried to.
  EXPECT_GT(v.x * out.x + v.y * out.y, 6.0f) << "thrown away from the centre";
  EXPECT_EQ(ninja->transform().rotation(), 0);

  ASSERT_TRUE(stepUntil([&] { return !planet->pulls(body()); })) << "the jump leaves the reach";
  EXPECT_EQ(body().gravityScale(), 1);
  EXPECT_EQ(area->ourPlayerObj.get(), nullptr);
  EXPECT_EQ(surface->standing(), nullptr);
}

TEST_F(PlanetTest, ReleasesWhileTimeStandsOrOnAButtonAreNoJump) {
  land();
  w.engine->time().setTimeScale(0);  // the pause menu, or the landing's hit-stop
  tap();
  w.engine->time().setTimeScale(1);
  w.step();
  EXPECT_TRUE(onPlanet()) << "a release while time stands is not a jump";

  // A tap on a control of the screen belongs to the control.
  testkit::addCanvas(*w.engine);
  GameObject* canvas = w.engine->find("Canvas");
  // Anchored to a corner of the screen with a size of 250 by 100. The point tapped below must lie
  // inside this rectangle, so the two have to be changed together.
  GameObject* b = testkit::addUiRect(*w.engine, *canvas, "SomeButton", {1, 0}, {1, 0}, {1, 0}, {-30, 20}, {250, 100});
  b->addComponent<Image>();
  Button* button = b->addComponent<Button>();
  w.step();
  testkit::ScreenPointer screen(*w.engine);
  screen.down({1100, 650});
  w.step();
  screen.up({1100, 650});
  w.step();
  EXPECT_EQ(button->clickCount(), 1);
  EXPECT_TRUE(onPlanet()) << "a tap on a button is not a jump";
  EXPECT_TRUE(ninja->isInteracting);

  // The same tap that was refused twice now works, which shows that the refusals came from the
  // stopped time and the button and not from a ninja that could not jump.
  tap();
  EXPECT_FALSE(onPlanet()) << "a tap on the level is";
}

TEST_F(PlanetTest, LeavingTheReachGivesPlainGravityWhateverTheNinjaHadBefore) {
  // A value other than 1, so the check at the end can tell a reset to plain gravity from a return
  // of the old scale. The planet resets, whereas the gravity zones and the ponds give back what
  // they saved.
  body().setGravityScale(0.3f);
  placeNinja(centre() + Vec2{3.5f, 0}, {6, 0});
  w.step(2);
  ASSERT_TRUE(planet->pulls(body()));
  placeNinja(centre() + Vec2{9, 0});
  w.step(2);
  EXPECT_FALSE(planet->pulls(body()));
  EXPECT_EQ(body().gravityScale(), 1);
}

TEST_F(PlanetTest, AnEnemyThatLandsIsFrozenAndCarriedRound) {
  // The enemy falls from above and the untagged box rises from below, so both touch the surface at
  // about the same time and differ in their tag.
  GameObject* enemy = crate(centre() + Vec2{0, 1.6f}, 1, tags::Enemy);
  GameObject* box = crate(centre() + Vec2{0, -1.6f}, -1);  // falls up onto the underside
  ASSERT_TRUE(stepUntil([&] { return enemy->transform().parent() == &planet->transform(); }));
  auto* enemyBody = enemy->getComponent<Rigidbody2D>();
  // With both axes frozen physics cannot shift the body, and the parent's turning is what moves
  // it. That is why the distance to the centre is held to 0.05 here, against 0.15 for the ninja.
  EXPECT_TRUE(enemyBody->constraints().freezePositionX);
  EXPECT_TRUE(enemyBody->constraints().freezePositionY);
  const Vec2 before = enemy->transform().position() - centre();
  w.stepSeconds(1);
  const Vec2 after = enemy->transform().position() - centre();
  EXPECT_LT(std::atan2(after.y, after.x) - std::atan2(before.y, before.x), -0.2f);
  EXPECT_NEAR(after.length(), before.length(), 0.05f);
  EXPECT_EQ(box->transform().parent(), nullptr) << "only enemies stick";
  EXPECT_FALSE(planet->pulls(*enemyBody)) << "only the ninja is enlisted by the outer area";
}

TEST_F(PlanetTest, ADestroyedBodyInTheListIsSkipped) {
  GameObject* box = crate(centre() + Vec2{2, 2}, 0);  // within the reach, its own gravity off
  // Added by hand, because the outer area enlists the ninja alone. With its own gravity off, any
  // speed the box gains comes from the pull.
  planet->addBody(*box->getComponent<Rigidbody2D>());
  w.step(2);
  EXPECT_GT(box->getComponent<Rigidbody2D>()->velocity().length(), 0);
  w.engine->destroy(box);
  w.step(3);
  EXPECT_EQ(planet->attractableBodies.size(), 1u) << "only the planet itself is left";
}

TEST_F(GravityTest, ABlackHolePullsTheNinjaIntoItsSwirl) {
  GameObject* hole = spawn("world3/BlackHole", kSite);
  ASSERT_NE(hole, nullptr);
  auto* script = hole->getComponentInChildren<PlanetScript>();
  EXPECT_EQ(script->blackHoleParticles->shapeRadius, script->maxDistance);
  // Starting level with the hole keeps the two effects apart: the pull shows in x, and gravity
  // left switched on would show in y.
  placeNinja(kSite + Vec2{3, 0});
  w.stepSeconds(0.3f);
  EXPECT_LT(ninja->transform().position().x, kSite.x + 2.9f);
  EXPECT_NEAR(ninja->transform().position().y, kSite.y, 0.3f) << "no fall: its gravity is off";
}

// ------------------------------------------------------------------ gravity zones

struct ZoneCase {
  const char* name;
  const char* templateName;
  // Scale expected inside when the zone's newGravityScale is 2.
  float scaleInside;
  const char* sound;  // the clip the zone plays
  bool upParticles;
};

// GravityTest is already a gtest fixture, so the parameter comes in through WithParamInterface;
// TestWithParam would bring in a second Test base.
class GravityZone : public GravityTest, public ::testing::WithParamInterface<ZoneCase> {};

TEST_P(GravityZone, SetsTheNinjasGravityShowsItsParticlesAndGivesItBack) {
  const ZoneCase& c = GetParam();
  GameObject* zone = spawn(c.templateName, kSite);
  ASSERT_NE(zone, nullptr);
  zone->getComponent<GravityModifier>()->newGravityScale = 2;
  // 0.7 is neither the default nor the zone's value, so finding it again after the exit proves
  // that it was saved and restored.
  body().setGravityScale(0.7f);
  placeNinja(kSite);
  w.step(2);
  EXPECT_FLOAT_EQ(body().gravityScale(), c.scaleInside);
  EXPECT_EQ(plays(c.sound), 1u);
  GameObject* shown = c.upParticles ? ninja->gravUpParticleFx.get() : ninja->gravDownParticleFx.get();
  GameObject* other = c.upParticles ? ninja->gravDownParticleFx.get() : ninja->gravUpParticleFx.get();
  ASSERT_TRUE(shown && other) << "the ninja template carries both particle sets";
  EXPECT_TRUE(shown->activeSelf());
  EXPECT_FALSE(other->activeSelf());

  placeNinja(kSite + Vec2{10, 0});
  w.step(2);
  EXPECT_FLOAT_EQ(body().gravityScale(), 0.7f);
  EXPECT_FALSE(shown->activeSelf());
}

// Both zones are given the same positive 2; the upward one applies it negated, which is why -2 is
// expected there.
INSTANTIATE_TEST_SUITE_P(Directions, GravityZone,
                         ::testing::Values(ZoneCase{"down", "world3/GravityZoneDown", 2, "gravDown", false},
                                           ZoneCase{"up", "world3/GravityZoneUp", -2, "gravUp", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(GravityTest, TwoCratesInOneZoneBothLeaveWithTheScaleSavedLast) {
  GameObject* zone = spawn("world3/GravityZoneUp", kSite);
  ASSERT_NE(zone, nullptr);
  // The zone keeps one saved scale for all bodies. This crate enters first and 0.5 is saved; the
  // second enters two frames later and 3 takes its place. Both then leave with 3, though this one
  // came with 0.5.
  GameObject* a = crate(kSite + Vec2{-0.6f, 0}, 0.5f);
  w.step(2);
  GameObject* b = crate(kSite + Vec2{0.6f, 0}, 3);
  w.step(2);
  EXPECT_FLOAT_EQ(a->getComponent<Rigidbody2D>()->gravityScale(), -1);
  EXPECT_FLOAT_EQ(b->getComponent<Rigidbody2D>()->gravityScale(), -1);
  a->transform().setPosition(kSite + Vec2{20, 0});
  b->transform().setPosition(kSite + Vec2{25, 0});
  w.step(2);
  EXPECT_FLOAT_EQ(a->getComponent<Rigidbody2D>()->gravityScale(), 3);
  EXPECT_FLOAT_EQ(b->getComponent<Rigidbody2D>()->gravityScale(), 3);
  EXPECT_EQ(plays("gravUp"), 0u) << "only the ninja's entry sounds";
}

// ------------------------------------------------------------------ water

class WaterTest : public GravityTest {
 protected:
  void SetUp() override {
    GravityTest::SetUp();
    pond = spawn("world2/Water", kSite);
    ASSERT_NE(pond, nullptr);
    water = pond->getComponent<WaterTerrain>();
    ASSERT_NE(water, nullptr);
  }

  void dive() {
    // The speed to the right is needed as well as the fall: the pond remembers the side the ninja
    // dived in towards, and strokes and the throw at the exit go that way.
    placeNinja(kSite + Vec2{0, 2.5f}, {2, -6});
    ASSERT_TRUE(stepUntil([&] { return water->playerInWater; }, 60));
  }

  GameObject* pond = nullptr;
  WaterTerrain* water = nullptr;
};

TEST_F(WaterTest, TheNinjaDivesInWithASplashAndTakesTheWatersPhysics) {
  dive();
  EXPECT_EQ(ninja->animState, pose::Swim);
  EXPECT_TRUE(ninja->isInteracting);
  EXPECT_EQ(water->playerScript.get(), ninja);
  EXPECT_GT(water->playerEnterVelocity.x, 0);
  EXPECT_FLOAT_EQ(body().gravityScale(), 0.2f);
  EXPECT_FLOAT_EQ(body().drag(), 3);
  EXPECT_FLOAT_EQ(body().angularDrag(), 4);
  EXPECT_NE(ninja->gameObject().getComponent<RigidBodyStatsHolder>(), nullptr);
  EXPECT_EQ(effectsNamed("WaterSplash"), 1);
  EXPECT_EQ(plays("waterSplash"), 1u);
}

TEST_F(WaterTest, EachReleaseIsAStrokeAtMostEveryHalfSecond) {
  dive();
  w.stepSeconds(0.5f);
  // Returns the change in upward speed over one tap. Drag and gravity also act during its two
  // frames, so an accepted stroke is tested against 3 and not the full 4.
  auto stroke = [&] {
    const float vy = body().velocity().y;
    tap();
    return body().velocity().y - vy;
  };
  EXPECT_GT(stroke(), 3.0f) << "a stroke is an impulse of 4 up";
  EXPECT_GT(body().velocity().x, 0) << "towards the side it dived in";
  w.stepSeconds(0.3f);
  EXPECT_LT(stroke(), 0.5f) << "refused within half a second of the last";
  // By now more than 0.3 + 0.25 = 0.55 s have passed since the accepted stroke, but only about
  // 0.25 s since the refused one. Success here shows that a refused tap does not start the wait
  // anew.
  w.stepSeconds(0.25f);
  EXPECT_GT(stroke(), 3.0f);

  // Longer than the half second between strokes, so the refusal that follows can only come from
  // the stopped time.
  w.stepSeconds(0.6f);
  w.engine->time().setTimeScale(0);
  const float vy = body().velocity().y;
  tap();
  EXPECT_FLOAT_EQ(body().velocity().y, vy) << "no stroke while time stands";
  w.engine->time().setTimeScale(1);
}

TEST_F(WaterTest, LeavingThrowsTheNinjaOutAndGivesBackItsPhysics) {
  dive();
  // Placed at rest above the water, so the speeds checked below come from the throw alone.
  placeNinja(kSite + Vec2{0, 4});
  w.step(2);
  EXPECT_FALSE(water->playerInWater);
  EXPECT_FALSE(ninja->isInteracting);
  EXPECT_EQ(ninja->animState, pose::JumpHigh);
  EXPECT_GT(body().velocity().y, 4.0f) << "thrown out with an impulse of 5 up";
  EXPECT_GT(body().velocity().x, 3.0f) << "and 4 to the side it dived in";
  EXPECT_FLOAT_EQ(body().gravityScale(), 1);
  EXPECT_FLOAT_EQ(body().drag(), 0);
  EXPECT_EQ(effectsNamed("WaterSplash"), 2);
  w.step();
  EXPECT_EQ(ninja->gameObject().getComponent<RigidBodyStatsHolder>(), nullptr) << "the holder goes with the values";
}

TEST_F(WaterTest, LeavingInsideANoJumpAreaOnlyStopsTheNinja) {
  // The area has to be there before the ninja enters the water, and it must hold the ninja at the
  // moment of leaving; the two placements below keep it inside throughout.
  GameObject* bank = spawn("world2/NoJumpWaterExit", kSite + Vec2{0, 2});
  ASSERT_NE(bank, nullptr);
  dive();
  placeNinja(kSite + Vec2{0, 1.2f});  // in the water and in the area
  w.step(2);
  ASSERT_TRUE(ninja->getWaterExit());
  ASSERT_TRUE(water->playerInWater);
  placeNinja(kSite + Vec2{0, 2.4f}, {3, 3});  // out of the water, still in the area
  w.step(2);
  EXPECT_FALSE(water->playerInWater);
  EXPECT_LT(body().velocity().length(), 0.5f) << "stopped, not thrown out";
  // Ten frames later the ninja is falling, so it was stopped once and not held in place.
  w.step(10);
  EXPECT_LT(body().velocity().y, 0) << "it falls";

  placeNinja(kSite + Vec2{10, 10});
  w.step(2);
  EXPECT_FALSE(ninja->getWaterExit()) << "cleared on leaving the area";
}

struct FlowCase {
  const char* name;
  flowDirection flow;
  float gravityScale;
  int driftX;  // sign of the crate's sideways drift
  int driftY;  // sign of its rise or fall
};

class WaterFlow : public WaterTest, public ::testing::WithParamInterface<FlowCase> {};

TEST_P(WaterFlow, BodiesSinkRiseAndDriftWithTheFlow) {
  const FlowCase& c = GetParam();
  // Set before the crate exists, so the flow is in force when the crate enters and takes its
  // gravity scale.
  water->ourFlowDirection = c.flow;
  GameObject* box = crate(kSite);
  auto* rb = box->getComponent<Rigidbody2D>();
  w.step(2);
  EXPECT_FLOAT_EQ(rb->gravityScale(), c.gravityScale);
  EXPECT_FLOAT_EQ(rb->drag(), 3);
  EXPECT_EQ(effectsNamed("WaterSplash"), 1);
  w.stepSeconds(1);
  const Vec2 moved = box->transform().position() - kSite;
  if (c.driftX == 0) EXPECT_NEAR(moved.x, 0, 0.02f);
  else EXPECT_GT(moved.x * static_cast<float>(c.driftX), 0.2f);
  EXPECT_GT(moved.y * static_cast<float>(c.driftY), 0.02f);

  // The water's texture scrolls along the flow, in game time.
  const auto* fill = water->waterFillMaterial.get();
  ASSERT_NE(fill, nullptr);
  const Vec2 expected = WaterTerrain::flowOffset(c.flow, static_cast<float>(w.engine->time().time()) * water->scrollSpeed);
  // The material keeps the fraction of the offset. Subtracting the floor does the same for
  // negative offsets: -0.3 has the floor -1 and becomes 0.7.
  EXPECT_NEAR(fill->getOffset().x, expected.x - std::floor(expected.x), 1e-3f);
  EXPECT_NEAR(fill->getOffset().y, expected.y - std::floor(expected.y), 1e-3f);

  box->transform().setPosition(kSite + Vec2{20, 0});
  w.step(2);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 1);
  EXPECT_FLOAT_EQ(rb->drag(), 0);
}

// Upward flow gives a slightly negative scale, so the crate rises; sideways flows still let it
// sink while it drifts, hence -1 for their vertical sign.
INSTANTIATE_TEST_SUITE_P(Flows, WaterFlow,
                         ::testing::Values(FlowCase{"up", flowDirection::up, -0.05f, 0, 1},
                                           FlowCase{"down", flowDirection::down, 0.2f, 0, -1},
                                           FlowCase{"left", flowDirection::left, 0.25f, -1, -1},
                                           FlowCase{"right", flowDirection::right, 0.25f, 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(WaterTest, OverlappingPondsEachGiveBackWhatTheyFound) {
  GameObject* second = spawn("world2/Water", kSite + Vec2{4, 0});  // overlaps the first by two units
  ASSERT_NE(second, nullptr);
  // Centres 4 apart and an overlap of 2 make each pond 6 wide. At x 2 the crate is in both; at x 5
  // it is past the first one's edge at 3 and still within the second, which reaches from 1 to 7.
  GameObject* box = crate(kSite + Vec2{2, 0}, 0.6f);
  auto* rb = box->getComponent<Rigidbody2D>();
  w.step(2);
  ASSERT_FLOAT_EQ(rb->gravityScale(), 0.2f);
  box->transform().setPosition(kSite + Vec2{5, 0});  // out of the first, still in the second
  w.step(2);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.2f) << "the first pond gives back the second pond's water";
  box->transform().setPosition(kSite + Vec2{20, 0});
  w.step(2);
  EXPECT_FLOAT_EQ(rb->gravityScale(), 0.6f);
  EXPECT_FLOAT_EQ(rb->drag(), 0);
}

// A pool deeper than a stroke can climb, with walls at both sides: the
// ninja that sinks to its floor (or is held against a wall by the current)
// strokes in vain. It goes nowhere, so its flight ends as a ninja's at rest
// does, and the level goes on with the next one.
class TrappedSwimmer : public WaterTest, public ::testing::WithParamInterface<flowDirection> {};

TEST_P(TrappedSwimmer, StrokingInVainInADeepPoolEndsTheFlight) {
  water->ourFlowDirection = GetParam();
  ASSERT_NE(spawn("world2/PoolBasin", kSite + Vec2{0, 1.5f}), nullptr);  // its floor 2.7 under the surface
  // Half a unit thick and centred at 3.25, the walls have their inner faces at 3 to either side,
  // right at the edges of the pond, so the ninja cannot swim out sideways.
  for (float side : {-3.25f, 3.25f}) {
    GameObject* wall = crate(kSite + Vec2{side, 0});
    wall->getComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Static);
    wall->getComponent<BoxCollider2D>()->setSize({0.5f, 3});
  }
  dive();
  float seconds = 0;
  // One round is a second: two frames for the tap and 58 more. The strokes are thus well apart and
  // none is refused for coming too early.
  for (; seconds < 12 && ninja->isAlive; seconds += 1) {
    ASSERT_TRUE(water->playerInWater) << "the ninja got out after " << seconds << " s";
    tap();
    w.step(58);
  }
  EXPECT_FALSE(ninja->isAlive) << "still swimming in place after " << seconds << " s";
  // Time is counted in whole seconds, so one is taken off the sum of the settling time and the
  // longest wait for the respawn.
  EXPECT_GT(seconds, RestArea::kSettleTime + ninja->timeToRespawnMax - 1) << "the strokes are given their time first";
  EXPECT_EQ(ninja->animState, "DISAPPEAR") << "used up, not killed";
}

INSTANTIATE_TEST_SUITE_P(Flows, TrappedSwimmer, ::testing::Values(flowDirection::down, flowDirection::right),
                         [](const auto& info) { return std::string(info.param == flowDirection::down ? "Still" : "CurrentIntoTheWall"); });

}  // namespace
}  // namespace tarvolo
