// The pieces that take the ninja in and send it on: the barrel cannon, the
// launch station, the portal pair and the push pads, played as in a level.
#include <gtest/gtest.h>

#include <cmath>

#include "../ninja/NinjaFixture.h"
#include "objects/BarrelRotater.h"
#include "objects/ButtonOnOff.h"
#include "objects/EffectEnds.h"
#include "objects/Portal.h"
#include "objects/PushPad.h"
#include "objects/ShootStation.h"
#include "platform/render/SpriteRenderer.h"
#include "testkit/EffectsKit.h"
#include "testkit/LampColors.h"

namespace tarvolo {
namespace {

// Counts the ninja leaving its trigger area.
class NinjaExitProbe : public Component {
 public:
  // Counts exit callbacks for an object tagged Skull only, so a crate or any other body leaving
  // the area does not raise it.
  int exits = 0;
  void onTriggerExit2D(Collider2D& other) override {
    if (other.gameObject().compareTag("Skull")) ++exits;
  }
};

// The helpers spawn, flyInto and tap run frames themselves, so the order of calls in a test is the
// order of events in the level. crate and the two query helpers run none.
class LauncherTest : public PieceInFlightFixture {
 protected:

  // Runs one frame before returning, so fields a test sets afterwards, such as thrust or
  // portalExitDirection, change on a piece that has already lived a frame.
  template <typename T>
  T* spawn(const std::string& name, Vec2 at, float rotation = 0) {
    GameObject* proto = w.engine->findTemplate("world1/" + name);
    EXPECT_NE(proto, nullptr) << name;
    // EXPECT_NE records the failure but lets the function go on, so this return keeps the null
    // template from being dereferenced on the next line.
    if (!proto) return nullptr;
    GameObject* made = w.engine->instantiate(*proto, at, rotation);
    w.step();
    return made->getComponent<T>();
  }

  // The ninja appears at `at` moving with `v` and the frames run until `done`.
  template <typename Done>
  bool flyInto(Vec2 at, Vec2 v, Done done) {
    // Replaces position and velocity only. Flags such as isInteracting keep their values, and a
    // test that needs another value must set it before the call.
    ninja->transform().setPosition(at);
    body().setVelocity(v);
    // The condition is tested after each frame, never before the first, and the call returns in
    // the frame where it first holds. Some tests expect the false that comes after 30 frames
    // without it.
    for (int i = 0; i < 30; ++i) {
      w.step();
      if (done()) return true;
    }
    return false;
  }

  // Press and release each get their own frame, so a tap moves the world on by two frames.
  void tap(Vec2 at) {
    pointer.down(at);
    w.step();
    pointer.up(at);
    w.step();
  }

  // How many live effects carry `name` in their object name.
  int effectsNamed(const std::string& name) const {
    int n = 0;
    // The comparison adds 0 or 1 for each object. It is a substring match, so extra text around
    // the name does not matter, but an effect without TimedDestroy is not counted.
    for (TimedDestroy* t : w.engine->findObjectsOfType<TimedDestroy>()) n += t->gameObject().name().find(name) != std::string::npos;
    return n;
  }

  // One enabled renderer anywhere below the ninja is enough. The object's active flag is a
  // separate matter, which the barrel test checks on its own.
  bool ninjaShown() const {
    for (SpriteRenderer* s : ninja->gameObject().getComponentsInChildren<SpriteRenderer>()) {
      if (s->enabled()) return true;
    }
    return false;
  }

  GameObject* crate(Vec2 at) {
    GameObject* c = w.engine->createObject("Crate");
    c->transform().setPosition(at);
    c->addComponent<Rigidbody2D>();
    c->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
    return c;
  }
};

// ------------------------------------------------------------------ barrel

TEST_F(LauncherTest, BarrelFiresOnceAlongItsHeadingAtTheRelease) {
  auto* barrel = spawn<BarrelRotater>("BarrelRotater", {200, 60}, 30);
  ASSERT_NE(barrel, nullptr);
  ASSERT_TRUE(flyInto({200, 60}, {0, -1}, [&] { return barrel->hasSkull; }));
  EXPECT_EQ(plays("enterBarrel"), 1u);
  EXPECT_EQ(effectsNamed("VanillaActionHit"), 1) << "the entry shows an action hit";
  EXPECT_FALSE(ninjaShown()) << "hidden inside";
  EXPECT_TRUE(ninja->gameObject().activeSelf()) << "hidden, not deactivated";

  w.step(30);  // the barrel turns with the ninja inside
  // Read after 30 frames with the ninja inside. The barrel started at 30 degrees, and a falling
  // angle means a clockwise turn.
  const float before = barrel->transform().rotation();
  EXPECT_LT(before, 30.0f) << "clockwise";
  const int puffsBefore = effectsNamed("BoxPuff");  // the entry's own, from the barrel's material
  pointer.down({0, 0});
  w.step();
  pointer.up({0, 0});
  w.step();
  ASSERT_TRUE(barrel->shooting());
  // Taken while the shot is still pending. The launch comes some frames later, and both its
  // direction and the barrel's final angle must match this value.
  const float heading = barrel->transform().rotation();
  // Stops in the very frame the ninja is let go, so the velocity read below has had little time to
  // change under gravity.
  for (int i = 0; i < 30 && barrel->hasSkull; ++i) w.step();
  ASSERT_FALSE(barrel->hasSkull);
  EXPECT_EQ(effectsNamed("BoxPuff"), puffsBefore + 1) << "the shot leaves a puff";

  const Vec2 v = body().velocity();
  // A heading of 0 points straight up, and a positive heading leans to the left: 90 degrees would
  // give (-1, 0).
  const Vec2 expected = Vec2{0, 1}.rotated(heading);
  EXPECT_NEAR(v.normalized().x, expected.x, 0.05f);
  EXPECT_NEAR(v.normalized().y, expected.y, 0.05f);
  // An impulse changes speed by impulse over mass. A second one would double the length, far
  // outside the tolerance, and speed left over from the entry would show here too.
  EXPECT_NEAR(v.length(), barrel->barrelShootPower / body().mass(), 0.5f) << "one impulse, not two";
  EXPECT_TRUE(ninjaShown());
  EXPECT_FALSE(ninja->isInteracting);
  EXPECT_NEAR(barrel->transform().rotation(), heading, 1e-3f) << "the rotation pauses after a shot";
}

// Switched off, the barrel's rotation pause no longer shields the wait: a
// second release then must not start a second shot.
TEST_F(LauncherTest, UnpoweredBarrelStillFiresItsNinjaOnce) {
  auto* barrel = spawn<BarrelRotater>("BarrelRotater", {200, 60});
  ASSERT_TRUE(flyInto({200, 60}, {0, -1}, [&] { return barrel->hasSkull; }));
  // The power must go off after the ninja is inside, because an unpowered barrel takes no ninja at
  // all.
  barrel->powerOff();
  tap({0, 0});
  ASSERT_TRUE(barrel->shooting());
  tap({0, 0});  // during the wait
  for (int i = 0; i < 30 && barrel->hasSkull; ++i) w.step();
  ASSERT_FALSE(barrel->hasSkull);
  const Vec2 v = body().velocity();
  EXPECT_NEAR(v.length(), barrel->barrelShootPower / body().mass(), 0.5f);
  w.step(20);
  EXPECT_EQ(plays("shootFromBarrel"), 1u);
  // A second impulse would change the velocity by about the full length of v, while 20 frames of
  // ordinary flight must stay under half of it.
  EXPECT_LT((body().velocity() - v).length(), v.length() * 0.5f) << "no second shot";
}

TEST_F(LauncherTest, BarrelIgnoresAReleaseWhilePaused) {
  auto* barrel = spawn<BarrelRotater>("BarrelRotater", {200, 60});
  ASSERT_TRUE(flyInto({200, 60}, {0, -1}, [&] { return barrel->hasSkull; }));
  // Frames still step at time scale 0, so the press and the release both happen while game time
  // stands still.
  w.engine->time().setTimeScale(0);  // the pause menu opens
  tap({0, 0});
  w.step(5);
  w.engine->time().setTimeScale(1);
  // Time runs again here, so a shot that had merely been put off during the pause would show up in
  // these frames.
  w.step(30);
  EXPECT_TRUE(barrel->hasSkull) << "pressing pause does not fire the barrel";
  EXPECT_EQ(plays("shootFromBarrel"), 0u);
}

TEST_F(LauncherTest, BarrelWithItsMuzzleAtItsCentreGivesNoImpulse) {
  auto* barrel = spawn<BarrelRotater>("BarrelRotater", {200, 60});
  // With the muzzle at the barrel's own position the offset between them is (0, 0), which has no
  // direction. Normalising it by its length would give NaN, hence the isfinite check below.
  barrel->shootLocation = &barrel->gameObject();
  ASSERT_TRUE(flyInto({200, 60}, {0, -1}, [&] { return barrel->hasSkull; }));
  tap({0, 0});
  for (int i = 0; i < 30 && barrel->hasSkull; ++i) w.step();
  ASSERT_FALSE(barrel->hasSkull);
  const Vec2 v = body().velocity();
  EXPECT_TRUE(std::isfinite(v.x) && std::isfinite(v.y));
  EXPECT_LT(v.length(), 1.0f);
}

TEST_F(LauncherTest, UnpoweredBarrelTakesNoNinja) {
  auto* barrel = spawn<BarrelRotater>("BarrelRotater", {200, 60});
  barrel->powerOff();
  EXPECT_FALSE(flyInto({200, 60}, {0, -1}, [&] { return barrel->hasSkull; }));
}

// Hidden in a barrel or crossing a portal, the ninja has not left the areas
// it is in (a deadly zone, water) and keeps its own routines.
TEST_F(LauncherTest, CarriedNinjaIsNotReportedLeavingItsAreas) {
  auto* barrel = spawn<BarrelRotater>("BarrelRotater", {200, 60});
  auto* portal = spawn<Portal>("Portal", {300, 60});
  // The two areas lie 100 units apart, so each probe concerns one piece only.
  for (Vec2 at : {Vec2{200, 60}, Vec2{300, 60}}) {
    GameObject* area = w.engine->createObject("Area");
    area->transform().setPosition(at);
    auto* box = area->addComponent<BoxCollider2D>();
    box->setSize({4, 4});
    box->setIsTrigger(true);
    auto* probe = area->addComponent<NinjaExitProbe>();
    w.step();
    const bool inBarrel = at.x == 200;
    ASSERT_TRUE(flyInto(at, {0, -1}, [&] { return inBarrel ? barrel->hasSkull : portal->moveSkull; }));
    w.step(20);
    EXPECT_EQ(probe->exits, 0) << (inBarrel ? "barrel" : "portal");
    EXPECT_TRUE(ninja->gameObject().activeSelf());
    // Disabling the collider or deactivating the object could count as leaving the area, so hiding
    // must touch neither.
    EXPECT_TRUE(ninja->circleCol2D->enabled());
    // The barrel holds the ninja until a release, while the portal lets it go by itself. The 40
    // frames then let the ride finish before the next round.
    if (inBarrel) tap({0, 0});
    w.step(40);
  }
}

// ------------------------------------------------------------------ power

// The floor button drives barrels, portals and stations through the same
// switchable contract as platforms and doors: their mouths open and close
// and their lamps show the state.
TEST_F(LauncherTest, AFloorButtonSwitchesBarrelPortalAndStation) {
  // Unlike spawn, this runs no frame, so the name and the power flags are in place before the
  // pieces' first frame.
  auto make = [&](const char* templ, const char* name, Vec2 at) {
    GameObject* piece = w.engine->instantiate(*w.engine->findTemplate(std::string("world1/") + templ), at, 0);
    piece->setName(name);
    return piece;
  };
  auto* barrel = make("BarrelRotater", "GateBarrel", {200, 60})->getComponent<BarrelRotater>();
  auto* portal = make("Portal", "GatePortal", {230, 60})->getComponent<Portal>();
  auto* station = make("ShootStation", "GateStation", {260, 60})->getComponent<ShootStation>();
  const std::vector<IcanUseButton*> pieces{barrel, portal, station};
  for (IcanUseButton* p : pieces) {
    p->isControlledByButton = true;
    p->poweredOn = false;
  }
  auto* button = make("FloorButton", "Button", {300, 50})->getComponent<ButtonOnOff>();
  // The button finds its pieces by object name, so these strings must equal the names given above.
  // The size check after the step proves that all three were found.
  button->nameOfObjsControlledByButton = {"GateBarrel", "GatePortal", "GateStation"};
  w.step();
  ASSERT_EQ(button->objsControlledByButton.size(), 3u);

  // A failed ASSERT inside the lambda leaves only the lambda, and the test itself goes on.
  auto expectPowered = [&](bool on) {
    for (IcanUseButton* p : pieces) {
      EXPECT_EQ(p->poweredOn, on);
      ASSERT_NE(p->energySprite.get(), nullptr);
      // The lamp stays lit in both states; only its colour tells them apart.
      EXPECT_TRUE(p->energySprite->enabled());
      EXPECT_EQ(p->energySprite->color, on ? testkit::kLampGreen : testkit::kLampRed);
    }
    EXPECT_EQ(barrel->ourCollider->enabled(), on) << "the barrel's mouth";
    EXPECT_EQ(portal->ourEntryCollider->enabled(), on) << "the portal's entry";
  };
  expectPowered(false);
  button->turnButtonOn();
  expectPowered(true);
  button->turnButtonOff();
  expectPowered(false);
}

// ------------------------------------------------------------------ station

TEST_F(LauncherTest, StationCatchesTheNinjaAndScoresTransitOncePerCombo) {
  auto* first = spawn<ShootStation>("ShootStation", {1, 2});
  auto* second = spawn<ShootStation>("ShootStation", {4, 2});
  ASSERT_NE(first, nullptr);
  const int lives = w.controller->lifeTotal;
  const int combo = w.controller->scoreComboTotal;

  ASSERT_TRUE(flyInto({1, 2}, {1, 0}, [&] { return ninja->ourCurrentStation.get() == first; }));
  EXPECT_FALSE(ninja->isBallThrown) << "anchored for a new launch";
  EXPECT_TRUE(body().isKinematic());
  EXPECT_EQ(anchor(), (Vec2{1, 2}));
  // The first catch adds 200 to the combo. The second station must leave the total there, so it
  // would read combo + 400 if each catch scored.
  EXPECT_EQ(w.controller->scoreComboTotal, combo + 200);
  EXPECT_TRUE(first->circleAnimation->activeSelf());

  // Pressing pause with the ninja held on the band does not launch it.
  press(anchor());
  dragTo(anchor() + Vec2{-1, -1});
  // Time stops before the finger lifts, so the release itself falls within the pause.
  w.engine->time().setTimeScale(0);
  release(anchor() + Vec2{-1, -1});
  w.engine->time().setTimeScale(1);
  w.step(5);
  EXPECT_FALSE(ninja->isBallThrown);

  flick(anchor());
  ASSERT_TRUE(ninja->isBallThrown);
  EXPECT_TRUE(first->hasShot);
  ninja->isInteracting = true;
  ASSERT_TRUE(flyInto({4, 2}, {1, 0}, [&] { return ninja->ourCurrentStation.get() == second; }));
  EXPECT_EQ(w.controller->scoreComboTotal, combo + 200) << "one transit a combo";
  EXPECT_EQ(w.controller->lifeTotal, lives) << "no ninja spent";

  w.stepSeconds(1.1f);
  EXPECT_FALSE(first->hasShot);
  EXPECT_TRUE(first->ShootStationCollider->enabled()) << "open again a second after the launch";
}

TEST_F(LauncherTest, UnpoweredStationIgnoresTheNinja) {
  auto* station = spawn<ShootStation>("ShootStation", {1, 2});
  station->powerOff();
  EXPECT_FALSE(flyInto({1, 2}, {1, 0}, [&] { return ninja->ourCurrentStation.get() == station; }));
  // A catch would have cleared this flag, as the station test above shows.
  EXPECT_TRUE(ninja->isBallThrown);
}

// ------------------------------------------------------------------ portal

struct PortalCase {
  Vec2 in;
  exitDirection side;
  Vec2 out;
};

TEST_F(LauncherTest, PortalTurnsTheVelocityOutOfTheExitSide) {
  // Only the component along the exit side is turned to point outwards; the other is kept. With
  // exit right, (-5, 1) becomes (5, 1), while (3, 2) already points right and stays.
  const PortalCase cases[] = {
      {{-5, 1}, exitDirection::right, {5, 1}},
      {{5, 1}, exitDirection::left, {-5, 1}},
      {{2, -4}, exitDirection::up, {2, 4}},
      {{2, 4}, exitDirection::down, {2, -4}},
      {{3, 2}, exitDirection::right, {3, 2}},  // already leaving that way
  };
  float x = 200;
  for (const PortalCase& c : cases) {
    // Earlier portals stay in the world, so each case gets its own place 20 units on: 220, 240 and
    // so forth up to 300.
    x += 20;
    auto* portal = spawn<Portal>("Portal", {x, 60});
    portal->portalExitDirection = c.side;
    ASSERT_TRUE(flyInto({x + 0.1f, 60}, c.in, [&] { return portal->moveSkull; }));
    EXPECT_FALSE(ninjaShown());
    for (int i = 0; i < 60 && portal->moveSkull; ++i) w.step();
    ASSERT_FALSE(portal->moveSkull);
    const Vec2 v = body().velocity();
    EXPECT_NEAR(v.x, c.out.x, 1e-3f);
    // The tolerance is wider than for x because gravity acts on y in the frames around the exit.
    EXPECT_NEAR(v.y, c.out.y, 0.2f);
    EXPECT_NEAR(ninja->transform().position().x, portal->exitPortalPosition->transform().position().x, 0.2f);
    EXPECT_TRUE(ninjaShown());
    ninja->isInteracting = true;
  }
}

TEST_F(LauncherTest, PortalSendsACrateAcrossAtOnce) {
  auto* portal = spawn<Portal>("Portal", {200, 60});
  portal->portalExitDirection = exitDirection::right;
  GameObject* box = crate({200.1f, 60});
  box->getComponent<Rigidbody2D>()->setVelocity({-4, 0});
  // At 4 units a second two frames cannot cover 5 units, and the crate was moving left, so only
  // the portal can put it beyond 205.
  w.step(2);
  EXPECT_GT(box->transform().position().x, 205.0f);
  EXPECT_GT(box->getComponent<Rigidbody2D>()->velocity().x, 3.5f);
}

// ------------------------------------------------------------------ push pads

TEST_F(LauncherTest, OncePadPushesForOneStepOnly) {
  auto* pad = spawn<HasCollided>("PushPadOnce", {200, 60});
  pad->thrust = 600;
  GameObject* box = crate({200, 60.65f});
  auto* boxBody = box->getComponent<Rigidbody2D>();
  float peak = 0;
  int peakFrame = 0;
  for (int i = 0; i < 40; ++i) {
    w.step();
    if (boxBody->velocity().y > peak) {
      peak = boxBody->velocity().y;
      peakFrame = i;
    }
  }
  // Force times step over mass is the speed gained in one step. With a step of 0.02 and mass 1,
  // 600 would give 12, so the bounds would be 6 and 14.4, and a second step's 24 would fail.
  const float onePush = pad->thrust * w.engine->time().fixedDeltaTime() / boxBody->mass();
  EXPECT_GT(peak, onePush * 0.5f) << "pushed";
  EXPECT_LT(peak, onePush * 1.2f) << "for one step";
  EXPECT_LT(boxBody->velocity().y, peak) << "gravity takes over after frame " << peakFrame;
}

TEST_F(LauncherTest, ContactPadPushesTheNinjaOnly) {
  auto* forBox = spawn<CheckCollided>("PushPad", {200, 60});
  GameObject* box = crate({200, 60.65f});
  w.step(30);
  // The flag records the contact even for a crate, so it does not by itself mean that something
  // was pushed.
  EXPECT_TRUE(forBox->hasCollided);
  EXPECT_LT(std::abs(box->getComponent<Rigidbody2D>()->velocity().y), 0.5f) << "a crate rests on it";

  auto* forNinja = spawn<CheckCollided>("PushPad", {220, 60});
  ninja->transform().setPosition({220, 61});
  body().setVelocity({0, -3});
  float rise = 0;
  for (int i = 0; i < 30; ++i) {
    w.step();
    // Keeps the highest upward speed, since the frame of contact is not known. A ninja that only
    // falls leaves it at 0.
    rise = std::max(rise, body().velocity().y);
  }
  EXPECT_TRUE(forNinja->hasCollided);
  EXPECT_GT(rise, 3.0f) << "the ninja is pushed up";
}

}  // namespace
}  // namespace tarvolo
