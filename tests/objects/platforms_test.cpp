// The powered pieces and the platforms that carry the ninja: the power
// rules with and without a button, the floor button, the rider's jump off a
// moving platform, the hinge door and the chain fence.
#include <cmath>

#include "ninja/ContactKit.h"
#include "ninja/NinjaPose.h"
#include "ninja/RigidBodyStatsHolder.h"
#include "objects/ButtonOnOff.h"
#include "objects/ChainTerrain.h"
#include "objects/HingeDoor.h"
#include "objects/MakeChildOfParent.h"
#include "objects/MovingPlatform.h"
#include "objects/SlidingPlatform.h"
#include "platform/physics/HingeJoint2D.h"
#include "testkit/LampColors.h"

namespace tarvolo {
namespace {

using testkit::ContactFixture;


// A powered object that counts the power changes that reach it.
class PowerRecorder : public Component, public IcanUseButton {
 public:
  // These count hook calls, not requests, so a test can tell a real power change from a request
  // that was dropped as a repeat.
  int ons = 0;
  int offs = 0;
  // The start rule may already fire a hook, so a test has to step once after creating the object
  // and take its baseline counts from then on.
  void start() override { applyPowerStartRule(); }

 protected:
  void onPowerOn() override { ++ons; }
  void onPowerOff() override { ++offs; }
};

class Pieces : public ContactFixture {
 protected:
  // A missing template is recorded with EXPECT and answered with null, because the fatal ASSERT
  // macros cannot be used in a function that returns a value.
  GameObject* spawn(const std::string& name, Vec2 at) {
    GameObject* prototype = w.engine->findTemplate("world1/" + name);
    EXPECT_NE(prototype, nullptr) << name;
    return prototype ? w.engine->instantiate(*prototype, at, 0) : nullptr;
  }
  // Builds the object with its lamp as a child and sets the fields straight away. They must be in
  // place before the next step, when start() reads them through applyPowerStartRule().
  PowerRecorder* recorder(const std::string& name, bool controlled, bool powered) {
    GameObject* o = w.engine->createObject(name);
    GameObject* lamp = w.engine->createObject(name + "Lamp");
    lamp->transform().setParent(&o->transform(), false);
    auto* r = o->addComponent<PowerRecorder>();
    r->energySprite = lamp->addComponent<SpriteRenderer>();
    r->isControlledByButton = controlled;
    r->poweredOn = powered;
    return r;
  }
  // The body is made dynamic so that the crate falls onto a button or deck and counts as something
  // that can be carried.
  GameObject* crate(Vec2 at) {
    GameObject* c = testkit::makePiece(*w.engine, "WoodBox", at, {{0.6f, 0.6f}});
    c->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Dynamic);
    return c;
  }
  // Holds the ninja still in the air (no gravity) so it cannot fall off
  // what it rides while a test reads it.
  void holdNinja() {
    // Both calls are needed: without gravity alone, the ninja would drift on with the speed it had
    // when it landed.
    body().setGravityScale(0);
    body().setVelocity({0, 0});
  }
};

// One row of the start rule. The counts are those expected right after start, before the test
// sends requests of its own.
struct StartCase {
  bool controlled;
  bool powered;
  bool lampShown;
  Color lamp;
  int ons, offs;
};

TEST_F(Pieces, TheStartRuleShowsAndAppliesPowerOnlyForAButtonWiredObject) {
  // A button-wired object gets one hook call at start, matching its poweredOn value, and shows a
  // green or red lamp. An unwired one gets no hook call and keeps its lamp hidden, whatever
  // poweredOn says.
  const StartCase cases[] = {
      {true, true, true, testkit::kLampGreen, 1, 0},
      {true, false, true, testkit::kLampRed, 0, 1},
      {false, true, false, Color::white(), 0, 0},
      {false, false, false, Color::white(), 0, 0},
  };
  for (const StartCase& c : cases) {
    PowerRecorder* r = recorder("Switchable", c.controlled, c.powered);
    // The first step runs start(), so the lamp and the counts are settled from here on.
    w.step();
    SCOPED_TRACE(::testing::Message() << "controlled " << c.controlled << ", powered " << c.powered);
    EXPECT_EQ(r->energySprite->enabled(), c.lampShown);
    EXPECT_EQ(r->energySprite->color, c.lamp);
    EXPECT_EQ(r->ons, c.ons);
    EXPECT_EQ(r->offs, c.offs);
    // A repeated request changes nothing; a real change does.
    r->powerOn();
    r->powerOn();
    r->powerOff();
    r->powerOff();
    // Wired and powered: start already counted 1, both powerOn() calls are repeats, and ons stays
    // 1. Wired and unpowered: 0 becomes 1. Unwired with poweredOn set: start counted 0, yet the
    // first request still counts and gives 1, so the initial field value alone does not make a
    // request a repeat.
    EXPECT_EQ(r->ons, c.ons + (c.powered && c.controlled ? 0 : 1));
    // By now the object is on in all four cases, so the first powerOff() is a real change and the
    // second a repeat. The wired, unpowered row goes from 1 to 2, the others from 0 to 1.
    EXPECT_EQ(r->offs, c.offs + 1);
    EXPECT_EQ(r->energySprite->color, testkit::kLampRed);
    EXPECT_FALSE(r->poweredOn);
  }
}

TEST_F(Pieces, AHeldButtonPowersItsObjectsOnceAndReleasesWhenTheBodyLeaves) {
  for (bool turnsOn : {true, false}) {
    SCOPED_TRACE(turnsOn ? "pressing powers on" : "pressing powers off");
    const std::string name = turnsOn ? "GateOn" : "GateOff";
    // The gate starts in the state opposite to what the press will set; otherwise the press would
    // be a repeat and no hook would run. Each pass uses its own gate name, so the second button
    // cannot pick up the first gate.
    PowerRecorder* gate = recorder(name, true, !turnsOn);
    GameObject* buttonObject = spawn("FloorButton", {turnsOn ? 300.0f : 330.0f, 50});
    auto* button = buttonObject->getComponent<ButtonOnOff>();
    // The names are turned into objects when the button starts, so the gate has to exist and this
    // list has to be filled before the step below.
    button->nameOfObjsControlledByButton = {"NoSuchObject", name};
    button->buttonTurnsOnObjects = turnsOn;
    w.step();
    ASSERT_EQ(button->objsControlledByButton.size(), 1u) << "the unknown name is skipped";
    // The start rule has already called one hook on the wired gate, so later counts are measured
    // from here.
    const int onsAtStart = gate->ons, offsAtStart = gate->offs;
    const size_t soundsBefore = plays("buttonPress");

    GameObject* box = crate(buttonObject->transform().position() + Vec2{0, 0.8f});
    w.stepSeconds(3);  // the crate lands and rests on the button
    EXPECT_TRUE(button->pressed());
    EXPECT_TRUE(buttonObject->transform().find("Pressed")->gameObject().activeSelf());
    EXPECT_FALSE(buttonObject->transform().find("Released")->gameObject().activeSelf());
    EXPECT_EQ(gate->poweredOn, turnsOn);
    // The sum is compared because the hook that runs depends on turnsOn. With turnsOn the gate
    // starts at ons 0 and offs 1, the press makes the sum 2 and the release makes it 3.
    EXPECT_EQ(gate->ons + gate->offs, onsAtStart + offsAtStart + 1) << "one power change for the whole press";
    EXPECT_EQ(plays("buttonPress"), soundsBefore + 1);

    // The crate is moved 5 aside and high above the button, and its gravity is switched off so
    // that it stays away.
    box->transform().setPosition({buttonObject->transform().position().x + 5, 80});
    box->getComponent<Rigidbody2D>()->setGravityScale(0);
    // Three frames are far less than the one second after which a button lets go by itself, so a
    // release seen here comes from the contact ending.
    w.step(3);
    EXPECT_FALSE(button->pressed()) << "a contact end releases at once";
    EXPECT_EQ(gate->poweredOn, !turnsOn);
    EXPECT_EQ(gate->ons + gate->offs, onsAtStart + offsAtStart + 2);
  }
}

TEST_F(Pieces, AButtonReleasesItselfOneSecondAfterTheLastContactUnlessPermanent) {
  for (bool permanent : {false, true}) {
    PowerRecorder* gate = recorder("Gate", true, false);
    // The button looks up its gate by name, and both passes call theirs "Gate". That is why the
    // loop destroys the gate and steps before the next one is made.
    auto* button = spawn("FloorButton", {permanent ? 360.0f : 390.0f, 50})->getComponent<ButtonOnOff>();
    button->nameOfObjsControlledByButton = {"Gate"};
    button->isPermanent = permanent;
    w.step();
    // The button is pressed by call, with no body on it, so no contact can renew the press and its
    // one second runs from here.
    button->turnButtonOn();
    w.stepSeconds(0.9f);
    EXPECT_TRUE(gate->poweredOn);
    // The two waits bracket the limit: at 0.9 s the gate is still on, and at 1.1 s it has gone off
    // unless the button is permanent.
    w.stepSeconds(0.2f);
    EXPECT_EQ(gate->poweredOn, permanent) << (permanent ? "permanent" : "timed");
    w.engine->destroy(&gate->gameObject());
    w.step();
  }
}

// ------------------------------------------------------------------ riders

struct RideCase {
  // The name also becomes the suffix of the generated test name, so it may hold just letters,
  // digits and underscores and must differ from row to row.
  const char* name;
  bool canJumpUp;
  float landingVx;
  arrowDirection arrow;
  float jumpSign;  // the sign of the ninja's x velocity after the jump
};

// GoogleTest uses this to print a case by its name in failure messages instead of dumping its
// bytes.
std::ostream& operator<<(std::ostream& os, const RideCase& c) { return os << c.name; }

class Rides : public Pieces, public ::testing::WithParamInterface<RideCase> {
 protected:
  // A platform standing still (powered off), with the ninja landed on it.
  MovingPlatform* rideOn(bool canJumpUp, float landingVx) {
    // The fields are set before the first step so that the platform starts with them and stands
    // still. The landing must come before holdNinja(), since the ninja needs its fall speed to
    // reach the deck.
    GameObject* root = spawn("MovingPlatform", {300, 50});
    auto* moving = root->getComponent<MovingPlatform>();
    moving->canJumpUp = canJumpUp;
    moving->poweredOn = false;
    w.step();
    landOn(*moving->platform, {landingVx, -4});
    holdNinja();
    w.stepSeconds(0.3f);  // the landing's hit-stop ends
    return moving;
  }
};

TEST_P(Rides, TheRiderCrouchesAndJumpsOffTheWayItLandedOnRelease) {
  const RideCase& c = GetParam();
  MovingPlatform* moving = rideOn(c.canJumpUp, c.landingVx);
  GameObject* mirror = &moving->gameObject().transform().find("Mirror")->gameObject();
  // The rider hangs under the "Mirror" child rather than under the deck, while the rider script
  // reports it separately, so both are checked.
  ASSERT_EQ(moving->parentingScript->rider(), ninja);
  EXPECT_EQ(ninja->transform().parent(), &mirror->transform());
  EXPECT_TRUE(ninja->isInteracting);
  EXPECT_EQ(ninja->animState, pose::Crouch);
  // The order matters: the loop compares the index with the numeric value of arrowDirection, so
  // left, right and up must stand at 0, 1 and 2. An arrow the ninja does not have is skipped.
  GameObject* arrows[] = {ninja->arrowLeft.get(), ninja->arrowRight.get(), ninja->arrowUp.get()};
  for (int i = 0; i < 3; ++i) {
    if (arrows[i]) {
      EXPECT_EQ(arrows[i]->activeSelf(), i == static_cast<int>(c.arrow)) << "arrow " << i;
    }
  }

  // Press and release get a step each, so that the game sees them in different frames. It is the
  // release that makes the rider jump.
  pointer.down({0, 0});
  w.step();
  pointer.up({0, 0});
  w.step();
  EXPECT_EQ(ninja->transform().parent(), nullptr);
  EXPECT_FALSE(ninja->isInteracting);
  EXPECT_EQ(ninja->animState, pose::JumpHigh);
  EXPECT_GT(body().velocity().y, 1.0f);
  // Up jumps carry the platform's speed: one that is not moving right
  // throws leftwards, whatever the landing.
  EXPECT_GT(body().velocity().x * c.jumpSign, 1.0f);
}

// A landing with no sideways speed counts as going right. The jump-up row lands moving right and
// still expects a throw to the left.
INSTANTIATE_TEST_SUITE_P(Landings, Rides,
                         ::testing::Values(RideCase{"from_the_left", false, 3, arrowDirection::right, 1},
                                           RideCase{"from_the_right", false, -3, arrowDirection::left, -1},
                                           RideCase{"straight_down", false, 0, arrowDirection::right, 1},
                                           RideCase{"jump_up_platform", true, 3, arrowDirection::up, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Rides, ReleasesWhilePausedOrOnAPlatformWithoutJumpOffLeaveTheRiderOn) {
  MovingPlatform* moving = rideOn(false, 3);
  w.engine->time().setTimeScale(0);  // the pause menu stops game time
  pointer.down({0, 0});
  w.step();
  pointer.up({0, 0});
  w.step();
  // Time runs again for one step before the check, so a release that was merely put off until
  // after the pause would show up as a jump.
  w.engine->time().setTimeScale(1);
  w.step();
  EXPECT_EQ(moving->parentingScript->rider(), ninja) << "a release during the pause is not a jump";
  EXPECT_TRUE(ninja->isInteracting);

  // With canJumpUp already false, clearing this leaves the platform with neither kind of jump off,
  // so the same tap must now do nothing.
  moving->isMovingHorizontal = false;
  pointer.down({0, 0});
  w.step();
  pointer.up({0, 0});
  w.step();
  EXPECT_EQ(moving->parentingScript->rider(), ninja) << "this platform has no jump off";
}

TEST_F(Rides, OnlyLiveNinjasAndLooseDynamicBodiesRide) {
  MovingPlatform* moving = rideOn(false, 0);
  MakeChildOfParent* rider = moving->parentingScript.get();
  Transform& mirror = moving->gameObject().transform().find("Mirror")->gameObject().transform();
  const Vec2 deck = moving->platform->transform().position();

  // The crates go to the left and right of the deck's middle. The box is the control: it and the
  // laser are built alike and differ in the tag, so the tag must be what keeps the laser off.
  GameObject* box = crate(deck + Vec2{-0.8f, 0.7f});
  GameObject* ground = testkit::makePiece(*w.engine, "Ground", deck + Vec2{1.6f, 0}, {{1, 0.4f}});
  GameObject* laser = crate(deck + Vec2{0.8f, 0.7f});
  laser->setTag("Lazer");
  w.stepSeconds(0.5f);
  EXPECT_EQ(box->transform().parent(), &mirror);
  EXPECT_EQ(ground->transform().parent(), nullptr) << "static ground beside the deck is never carried";
  EXPECT_EQ(laser->transform().parent(), nullptr);

  // Set after the box and the ninja are aboard: the flag stops new bodies from being attached but
  // does not drop a rider that is already there.
  rider->disableParenting = true;
  GameObject* second = crate(deck + Vec2{0, 0.7f} + Vec2{0, 1.0f});
  w.stepSeconds(0.5f);
  EXPECT_EQ(second->transform().parent(), nullptr);
  EXPECT_EQ(ninja->transform().parent(), &mirror) << "the ninja still rides";
}

TEST_F(Rides, ADeadNinjaIsNeitherCarriedNorCrouched) {
  GameObject* root = spawn("MovingPlatform", {300, 50});
  auto* moving = root->getComponent<MovingPlatform>();
  w.step();
  // The flag is cleared before the contact, because it is the landing that decides whether the
  // ninja is taken on.
  ninja->isAlive = false;
  landOn(*moving->platform);
  EXPECT_EQ(moving->parentingScript->rider(), nullptr);
  EXPECT_NE(ninja->animState, pose::Crouch);
}

TEST_F(Pieces, APlatformWithoutRiderAttachmentAndADoorWithoutLampStillWork) {
  GameObject* root = w.engine->createObject("BarePlatform");
  GameObject* deck = w.engine->createObject("BareDeck");
  GameObject* end = w.engine->createObject("BareEnd");
  end->transform().setPosition({4, 0});
  // parentingScript is left unset on purpose; the platform must run its motion and take a touch
  // release without it.
  auto* moving = root->addComponent<MovingPlatform>();
  moving->platform = deck;
  moving->platformStartPos = root;
  moving->platformEndPos = end;
  moving->isMovingHorizontal = true;
  GameObject* door = w.engine->createObject("BareDoor");
  door->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
  auto* hinge = door->addComponent<HingeDoor>();
  hinge->isControlledByButton = true;
  w.step();
  EXPECT_EQ(moving->parentingScript.get(), nullptr);
  EXPECT_EQ(hinge->energySprite.get(), nullptr);
  pointer.down({0, 0});
  w.step();
  pointer.up({0, 0});
  w.stepSeconds(0.5f);
  EXPECT_GT(deck->transform().position().x, 0.5f) << "the platform moves without riders";
  // Going off first makes the following powerOn() a real change whatever state the start left,
  // since a repeated request would not reach the door.
  hinge->powerOff();
  hinge->powerOn();
  EXPECT_TRUE(door->getComponent<Rigidbody2D>()->isDynamic());
}

// ------------------------------------------------------------------ motion

TEST_F(Pieces, APlatformShuttlesBetweenItsMarkersAndALegOfNoTimeIsDoneAtOnce) {
  auto* moving = spawn("MovingPlatform", {300, 50})->getComponent<MovingPlatform>();
  moving->duration = 1;
  w.step();
  EXPECT_FLOAT_EQ(moving->movingVelocityFudgeFactor, 6);
  const Vec2 start = moving->platformStartPos->transform().position();
  const Vec2 end = moving->platformEndPos->transform().position();
  w.stepSeconds(1.0f);
  // The step before the wait already used one frame of the leg, so the platform is just past its
  // turn here. The tolerance of 0.15 covers that bit of the way back.
  EXPECT_LT(Vec2::distance(moving->platform->transform().position(), end), 0.15f);
  EXPECT_TRUE(moving->returning);
  EXPECT_TRUE(moving->movingRight);
  w.stepSeconds(1.0f);
  EXPECT_LT(Vec2::distance(moving->platform->transform().position(), start), 0.15f);
  EXPECT_FALSE(moving->returning);
  moving->powerOff();
  const Vec2 frozen = moving->platform->transform().position();
  w.stepSeconds(0.5f);
  EXPECT_EQ(moving->platform->transform().position(), frozen);

  auto* instant = spawn("SlidingPlatform", {340, 50})->getComponent<SlidingPlatform>();
  instant->duration = 0;
  auto* shuttle = spawn("MovingPlatform", {380, 50})->getComponent<MovingPlatform>();
  // A duration of zero must not be divided by: the position would become infinite or NaN, which
  // the finite check below catches.
  shuttle->duration = 0;
  w.step(2);
  EXPECT_EQ(instant->platform->transform().position(), instant->platformEndPos->transform().position());
  const Vec2 at = shuttle->platform->transform().position();
  EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
  // Either marker is right, because a leg that takes no time can turn the shuttle round within the
  // two steps.
  EXPECT_TRUE(at == shuttle->platformStartPos->transform().position() || at == shuttle->platformEndPos->transform().position());
}

TEST_F(Pieces, ASlidingPlatformPausesWhilePoweredOffAndRestsAtTheEnd) {
  auto* slide = spawn("SlidingPlatform", {300, 50})->getComponent<SlidingPlatform>();
  w.step();
  w.stepSeconds(1);
  slide->powerOff();
  const Vec2 halfway = slide->platform->transform().position();
  // It set out from y 50 and has risen about 2 after one second. The tolerance covers the extra
  // starting frame.
  EXPECT_NEAR(halfway.y, 52, 0.2f);
  w.stepSeconds(1);
  EXPECT_EQ(slide->platform->transform().position(), halfway);
  slide->powerOn();
  w.stepSeconds(3);
  // Exact equality holds because the slide ends on the marker itself. The wait is longer than the
  // rest of the way, so an overshoot or a way back would show.
  EXPECT_EQ(slide->platform->transform().position(), slide->platformEndPos->transform().position());
}

// ------------------------------------------------------------------ door, fence

TEST_F(Pieces, PowerFreesTheDoorToSwingAndPowerOffOnlyTurnsItsLampRed) {
  GameObject* door = spawn("HingeDoor", {300, 50});
  auto* hinge = door->getComponent<HingeDoor>();
  w.step();
  SpriteRenderer* lamp = hinge->energySprite.get();
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->color, testkit::kLampRed);
  EXPECT_TRUE(hinge->ourRB->isKinematic());
  EXPECT_FALSE(hinge->ourHinge->enabled());

  // The checks follow without a step between, so the hook has to switch lamp, body and hinge at
  // once.
  hinge->powerOn();
  EXPECT_EQ(lamp->color, testkit::kLampGreen);
  EXPECT_TRUE(hinge->ourRB->isDynamic());
  EXPECT_TRUE(hinge->ourHinge->enabled());
  hinge->ourRB->addImpulse({3, 0});  // a push at its centre, below the hinge
  w.stepSeconds(0.3f);
  EXPECT_GT(std::abs(door->transform().rotation()), 5.0f) << "the door swings about its hinge";
  EXPECT_LT(Vec2::distance(door->transform().position(), {300, 50}), 1.5f) << "and stays on it";

  // Cutting the power is not the reverse of giving it: the body stays dynamic and the hinge stays
  // on, so an opened door keeps swinging.
  hinge->powerOff();
  EXPECT_EQ(lamp->color, testkit::kLampRed);
  EXPECT_TRUE(hinge->ourRB->isDynamic());
  EXPECT_TRUE(hinge->ourHinge->enabled());
}

TEST_F(Pieces, LeavingTheFenceRestoresTheNinjasBodyAndThrowsItClear) {
  GameObject* fence = spawn("ChainFence", {300, 50});
  auto* chain = fence->getComponent<ChainTerrain>();
  w.step();
  // Read before the fence touches the body, so that the checks after leaving can ask for exactly
  // these values.
  const float gravity = body().gravityScale(), drag = body().drag(), angularDrag = body().angularDrag();
  ninja->transform().setPosition({298.2f, 50});
  body().setVelocity({4, 0});
  // The ninja starts 1.8 to the left at speed 4 and covers 2 in 30 frames, enough to meet the
  // fence. A tenth of that speed is 0.4, under the limit of 1 checked below.
  for (int i = 0; i < 30 && !chain->playerOnFence; ++i) w.step();
  ASSERT_TRUE(chain->playerOnFence);
  EXPECT_EQ(ninja->animState, pose::Climb);
  EXPECT_EQ(body().gravityScale(), 0);
  EXPECT_LT(body().velocity().x, 1.0f) << "slowed to a tenth";

  pointer.down({0, 0});
  for (int i = 0; i < 600 && chain->playerOnFence; ++i) w.step();  // held: it climbs on to the right
  pointer.up({0, 0});
  ASSERT_FALSE(chain->playerOnFence);
  EXPECT_GT(ninja->transform().position().x, 301);
  EXPECT_EQ(body().gravityScale(), gravity);
  EXPECT_EQ(body().drag(), drag);
  EXPECT_EQ(body().angularDrag(), angularDrag);
  // The check for the holder waits for one more step after leaving. A holder left on the ninja
  // would still carry the old saved values.
  w.step();
  EXPECT_EQ(ninja->gameObject().getComponent<RigidBodyStatsHolder>(), nullptr);
  EXPECT_EQ(ninja->animState, pose::JumpHigh);
  EXPECT_GT(body().velocity().y, 1.0f);
}

}  // namespace
}  // namespace tarvolo
