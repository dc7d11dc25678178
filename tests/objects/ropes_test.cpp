// Ropes, chains, cling walls, glass panes and balloons of the village: the
// ninja flung at each piece built from its template, the player's touch
// released as a player would, frames stepped at the fixed frame time.
#include <algorithm>
#include <cmath>

#include "ninja/ContactKit.h"
#include "ninja/NinjaPose.h"
#include "ninja/PlayerGlassVelocitySaver.h"
#include "objects/Baloon.h"
#include "objects/BreakableGlass.h"
#include "objects/Rope.h"
#include "objects/WallJump.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/physics/HingeJoint2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleEmitter.h"

namespace tarvolo {
namespace {

using testkit::ContactFixture;

// The tests here share one course: spawn a piece, step so that it starts, send the ninja at it
// with flyAt() until a condition holds, then end the hold with tap().
class Village : public ContactFixture {
 protected:
  void SetUp() override {
    ContactFixture::SetUp();
    // The hold of the contact fixture would hide what the pieces set.
    ninja->isInteracting = false;
    // The jump hints, as a ninja dressed for play carries them.
    for (Ref<GameObject>* arrow : {&ninja->arrowLeft, &ninja->arrowRight, &ninja->arrowUp}) {
      // The hints start hidden, so an arrow that arrowShown() reports as visible was switched on
      // by the piece under test.
      GameObject* hint = w.engine->createObject("ArrowHint");
      hint->transform().setParent(&ninja->transform(), false);
      hint->setActive(false);
      *arrow = hint;
    }
  }
  // Contacts that began between the ninja and `piece` (which may be gone).
  int touches(std::uint32_t piece) const { return static_cast<int>(std::count(log->touched.begin(), log->touched.end(), piece)); }
  // Like the lookup of the other pieces' tests, but under "world2/". A missing template is
  // recorded as a failure and answered with null.
  GameObject* spawn(const std::string& name, Vec2 at) {
    GameObject* prototype = w.engine->findTemplate("world2/" + name);
    EXPECT_NE(prototype, nullptr) << name;
    return prototype ? w.engine->instantiate(*prototype, at, 0) : nullptr;
  }
  // Searches direct children and does not go deeper, so a part nested further down is reported as
  // absent.
  GameObject* child(GameObject& root, const std::string& name) {
    for (Transform* t : root.transform().children()) {
      if (t->gameObject().name() == name) return &t->gameObject();
    }
    ADD_FAILURE() << "no child " << name << " on " << root.name();
    return nullptr;
  }
  // Sends the ninja at `at` from `offset` away, weightless so it flies
  // straight, and steps until `done` or a second has passed.
  template <typename Done>
  bool flyAt(Vec2 at, Vec2 offset, Vec2 velocity, Done done) {
    // The ninja is placed rather than flown to its start, so one test can send it at a piece
    // several times whatever state the last flight left.
    ninja->transform().setPosition(at + offset);
    body().setGravityScale(0);
    body().setVelocity(velocity);
    // The condition is tested before each step, so one that already holds ends the flight without
    // a step.
    for (int i = 0; i < 60 && !done(); ++i) w.step();
    // Zero means that the piece left gravity alone. A wall sets 0.25, which must survive for the
    // test to read.
    if (body().gravityScale() == 0) body().setGravityScale(1);  // unless the piece set its own
    // The condition runs once more here, so it must give the same answer when it is called again.
    return done();
  }
  // Press and release fall in separate frames. The release is what throws or jumps, and one frame
  // has passed since it when this returns.
  void tap() {
    pointer.down({0, 0});
    w.step();
    pointer.up({0, 0});
    w.step();
  }
  bool arrowShown(const Ref<GameObject>& arrow) const { return arrow && arrow->activeSelf(); }
  // A pop plays one of three sounds, so their sum counts pops whichever was picked.
  size_t popSounds() const { return plays("bubblePop1") + plays("bubblePop2") + plays("bubblePop3"); }
};

// ------------------------------------------------------------------ rope

struct RopeCase {
  // thrownRight also settles the grab side and the arrow: a ninja moving right came from the left,
  // so it hangs on the left side and sees the right arrow.
  const char* name;
  float fromX;  // where the ninja starts, beside the rope end
  float speedX;
  bool thrownRight;
};

TEST_F(Village, TheRopeHoldsTheNinjaOnTheSideItCameFromAndThrowsItOnTheWayItWasGoing) {
  const RopeCase cases[] = {{"moving right", -2, 6, true}, {"moving left", 2, -6, false}};
  // Each case gets its own rope, 20 further on, so that the ninja cannot be caught by the one
  // before.
  float x = 300;
  for (const RopeCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* rope = spawn("Rope", {x, 60});
    x += 20;
    w.step();
    GameObject* end = child(*rope, "RopeEnd");
    auto* grab = end->getComponent<RopeGrab>();
    ASSERT_TRUE(flyAt(end->transform().position(), {c.fromX, 0}, {c.speedX, 0}, [&] { return grab->playerAttached; }));
    EXPECT_EQ(ninja->transform().parent(), &end->transform()) << "it hangs on the rope end and swings with it";
    EXPECT_EQ(ninja->animState, pose::RopeSwing);
    EXPECT_TRUE(ninja->isInteracting);
    // While it hangs, the body is out of the simulation and the rope end moves the ninja as its
    // child. The throw has to undo all three of these settings, or the ninja could neither fly nor
    // touch things again.
    EXPECT_FALSE(body().simulated());
    EXPECT_TRUE(body().isKinematic());
    EXPECT_TRUE(collider().isTrigger());
    GameObject* side = (c.thrownRight ? grab->leftSideGrab : grab->rightSideGrab).get();
    EXPECT_LT(Vec2::distance(ninja->transform().position(), side->transform().position()), 0.05f);
    EXPECT_EQ(arrowShown(ninja->arrowRight), c.thrownRight);
    EXPECT_EQ(arrowShown(ninja->arrowLeft), !c.thrownRight);
    EXPECT_FALSE(grab->grabRopeParticles->activeSelf());

    // This wait also outlasts the stop of time at the catch, during which a release would be
    // ignored.
    w.stepSeconds(0.5f);
    EXPECT_TRUE(grab->playerAttached) << "it hangs until the touch ends";
    tap();
    EXPECT_FALSE(grab->playerAttached);
    EXPECT_TRUE(grab->hasThrown);
    EXPECT_EQ(ninja->transform().parent(), nullptr);
    EXPECT_TRUE(body().simulated());
    EXPECT_EQ(body().velocity().x > 0, c.thrownRight);
    EXPECT_GT(body().velocity().y, 1);
    EXPECT_EQ(ninja->animState, pose::JumpHigh);
    EXPECT_FALSE(collider().isTrigger());
    EXPECT_FALSE(ninja->isInteracting);
    EXPECT_FALSE(arrowShown(ninja->arrowLeft) || arrowShown(ninja->arrowRight));
    EXPECT_TRUE(grab->grabRopeParticles->activeSelf());
    EXPECT_FALSE(grab->colliderList.at(0)->enabled());

    // Straight back at the rope while it is closed: no catch.
    EXPECT_FALSE(flyAt(end->transform().position(), {c.fromX, 0}, {c.speedX, 0}, [&] { return grab->playerAttached; }));
  }
}

TEST_F(Village, TheRopeOpensAfterOneSecondTheFirstTimeAndAfterTwoEveryLaterTime) {
  GameObject* end = child(*spawn("Rope", {300, 60}), "RopeEnd");
  auto* grab = end->getComponent<RopeGrab>();
  w.step();
  // The closed time after each throw of the same rope. The order matters, since just the first one
  // is shorter.
  const float closedFor[] = {1, 2, 2};
  for (float seconds : closedFor) {
    SCOPED_TRACE(seconds);
    ASSERT_TRUE(flyAt(end->transform().position(), {-2, 0}, {6, 0}, [&] { return grab->playerAttached; }));
    w.stepSeconds(0.2f);  // past the catch's hit-stop, which ignores releases
    tap();
    ASSERT_TRUE(grab->hasThrown);
    ninja->transform().setPosition({250, 60});  // out of the way
    // The two waits bracket the reopening: for 1 s the rope is checked at 0.9 and 1.05 s, for 2 s
    // at 1.9 and 2.05 s.
    w.stepSeconds(seconds - 0.1f);
    EXPECT_FALSE(grab->colliderList.at(0)->enabled());
    w.stepSeconds(0.15f);
    EXPECT_TRUE(grab->colliderList.at(0)->enabled());
    EXPECT_FALSE(grab->hasThrown);
    // Already 2 after the first reopening, and this is what makes the later closures longer.
    EXPECT_FLOAT_EQ(grab->timeTillReactivate, 2);
  }
}

TEST_F(Village, ATouchEndingWhileTheGameStandsStillOrAfterTheNinjaDiedKeepsItOnTheRope) {
  GameObject* end = child(*spawn("Rope", {300, 60}), "RopeEnd");
  auto* grab = end->getComponent<RopeGrab>();
  w.step();
  ASSERT_TRUE(flyAt(end->transform().position(), {-2, 0}, {6, 0}, [&] { return grab->playerAttached; }));
  w.stepSeconds(0.2f);
  w.engine->timeScaleOwner().request(TimeRequest::Pause, 0);
  tap();
  EXPECT_TRUE(grab->playerAttached) << "paused";
  // The pause is ended and a step run before the next case, so that the tap of a dead ninja is
  // judged with time running.
  w.engine->timeScaleOwner().end(TimeRequest::Pause);
  w.step();
  ninja->isAlive = false;
  tap();
  EXPECT_TRUE(grab->playerAttached) << "dead";
  EXPECT_FALSE(grab->hasThrown);
  // The last tap is the control: the same touch does throw once the ninja is alive and time runs,
  // so the two refusals above did not come from a broken grab.
  ninja->isAlive = true;
  tap();
  EXPECT_FALSE(grab->playerAttached);
}

// ------------------------------------------------------------------ chain

TEST_F(Village, TheTouchedChainLinkLetsGoAndItFallsWithTheCrateBelowIt) {
  GameObject* chain = spawn("HangingChain", {300, 60});
  // The chain settles first, so the heights below are compared with a crate at rest.
  w.stepSeconds(0.5f);
  GameObject* link1 = child(*chain, "Link1");
  GameObject* link3 = child(*chain, "Link3");
  GameObject* crate = child(*chain, "HungCrate");
  const float crateY = crate->transform().position().y;
  EXPECT_NEAR(crateY, 57.3f, 0.2f) << "the chain holds the crate up";
  // The flight ends as soon as the hinge of the touched link is off, which is the sign that the
  // link has let go.
  ASSERT_TRUE(flyAt(link3->transform().position(), {-1.5f, 0}, {5, 0},
                    [&] { return !link3->getComponent<HingeJoint2D>()->enabled(); }));
  EXPECT_TRUE(link1->getComponent<HingeJoint2D>()->enabled()) << "only the touched link lets go";
  // Moved far off, so that the ninja neither props up the falling crate nor knocks against another
  // link.
  ninja->transform().setPosition({250, 60});
  w.stepSeconds(0.6f);
  EXPECT_LT(crate->transform().position().y, crateY - 1) << "the crate falls";
  EXPECT_NEAR(link1->transform().position().y, 59.55f, 0.3f) << "the links above stay";
}

// ------------------------------------------------------------------ wall

struct WallCase {
  // rightWall says on which side of the ninja the wall stands. The arrow and the jump point the
  // other way.
  const char* name;
  bool rightWall;
  float fromX, speedX;
  bool arrowRight;
  float facing;  // the sign of the animation parent's x scale on the wall
};

TEST_F(Village, TheWallSlowsTheNinjasSlideAndTheReleaseJumpsItAwayFromTheWall) {
  const WallCase cases[] = {{"wall on the right", true, -1.2f, 5, false, -1}, {"wall on the left", false, 1.2f, -5, true, 1}};
  float x = 300;
  for (const WallCase& c : cases) {
    SCOPED_TRACE(c.name);
    GameObject* wallObj = spawn("ClingWall", {x, 50});
    x += 20;
    auto* wall = wallObj->getComponent<WallJump>();
    // Set before the first step, so that both cases use the same template and differ in this flag.
    wall->rightWall = c.rightWall;
    w.step();
    // The aim is 4 above the wall's own position, and each flight starts 1.2 out on the open side,
    // so at speed 5 the contact comes after about a quarter of a second at the latest.
    ASSERT_TRUE(flyAt(wallObj->transform().position() + Vec2{0, 4}, {c.fromX, 0}, {c.speedX, 0}, [&] { return wall->playerOnWall; }));
    EXPECT_EQ(wall->ourPlayerScript.get(), ninja);
    EXPECT_TRUE(ninja->isInteracting);
    EXPECT_FLOAT_EQ(body().gravityScale(), 0.25f);
    EXPECT_FLOAT_EQ(body().drag(), 2);
    EXPECT_FLOAT_EQ(body().angularDrag(), 5);
    EXPECT_TRUE(body().freezeRotation());
    // The same pose serves both sides; the sign of the animation parent's x scale mirrors it,
    // negative for a wall on the right.
    EXPECT_EQ(ninja->animState, pose::WallRight);
    EXPECT_EQ(arrowShown(ninja->arrowRight), c.arrowRight);
    EXPECT_EQ(arrowShown(ninja->arrowLeft), !c.arrowRight);
    EXPECT_EQ(ninja->ourPlayerAnimParent->transform().localScale().x > 0, c.facing > 0);
    // The dust sits at the hand on the wall's side, so the hand is chosen by the wall and not by
    // the arrow.
    const GameObject* hand = (c.rightWall ? ninja->rightHandSliding : ninja->leftHandSliding).get();
    EXPECT_LT(Vec2::distance(ninja->slidingDust->transform().position(), hand->transform().position()), 0.01f);
    EXPECT_TRUE(ninja->slidingDust->isPlaying());

    const float y = ninja->transform().position().y;
    w.stepSeconds(0.5f);
    ASSERT_TRUE(wall->playerOnWall);
    EXPECT_LT(y - ninja->transform().position().y, 0.5f) << "a slow slide, not a fall";

    tap();
    EXPECT_EQ(body().velocity().x > 0, c.arrowRight) << "away from the wall";
    EXPECT_EQ(ninja->animState, pose::JumpHigh);
    // The release sets the jump speed at once, but the ninja is off the wall a little later. The
    // loop gives it up to 30 frames before the settings are read.
    for (int i = 0; i < 30 && wall->playerOnWall; ++i) w.step();
    ASSERT_FALSE(wall->playerOnWall);
    // flyAt() brought the ninja in with gravity 0, so the 1 found here is not the value the body
    // had when it touched the wall.
    EXPECT_FLOAT_EQ(body().gravityScale(), 1);
    EXPECT_FLOAT_EQ(body().drag(), 0);
    EXPECT_FLOAT_EQ(body().angularDrag(), 2.5f);
    EXPECT_TRUE(body().freezeRotation());
    EXPECT_FALSE(ninja->isInteracting);
    EXPECT_FALSE(arrowShown(ninja->arrowLeft) || arrowShown(ninja->arrowRight));
  }
}

TEST_F(Village, ADeadNinjaTouchingTheWallIsIgnored) {
  GameObject* wallObj = spawn("ClingWall", {300, 50});
  auto* wall = wallObj->getComponent<WallJump>();
  w.step();
  const float gravity = body().gravityScale();
  ninja->isAlive = false;
  // The contact log ends this flight, because the wall ignores a dead ninja and playerOnWall would
  // not turn true. The contact is thus proven, and the checks below do not pass merely because the
  // ninja missed.
  ASSERT_TRUE(flyAt(wallObj->transform().position() + Vec2{0, 4}, {-1.2f, 0}, {5, 0}, [&] { return log->count(*wallObj) > 0; }));
  EXPECT_FALSE(wall->playerOnWall);
  EXPECT_EQ(wall->ourPlayerScript.get(), nullptr);
  // The wall left the flight's zero gravity alone, so flyAt() put it back to 1. A wall that had
  // taken hold would have left 0.25.
  EXPECT_EQ(body().gravityScale(), gravity);
  EXPECT_FALSE(ninja->isInteracting);
}

// ------------------------------------------------------------------ glass

TEST_F(Village, TheNinjaBreaksThroughAPaneWithAThirdOfItsApproachSpeed) {
  GameObject* pane = spawn("GlassPane", {300, 60});
  auto* glass = pane->getComponent<BreakableGlass>();
  w.step();
  // The id is kept because the pane is destroyed by the hit, and the contacts have to be counted
  // afterwards without touching it.
  const std::uint32_t id = pane->instanceId();
  const Vec2 saved = glass->velocitySaver->playerEntryVel;
  auto* saver = glass->velocitySaver.get();
  Vec2 recorded{};
  ASSERT_TRUE(flyAt(pane->transform().position(), {-3, 0}, {9, 0}, [&] {
    // Read while no contact is logged, so recorded keeps the last value from before the hit and
    // the saver is not read once the pane may be gone.
    if (touches(id) == 0) recorded = saver->playerEntryVel;
    return touches(id) > 0;
  }));
  EXPECT_EQ(saved, Vec2{}) << "nothing recorded before the ninja came";
  // The approach is at 9, so the stored third is 3, and the ninja goes on at about that speed
  // after the break.
  EXPECT_NEAR(recorded.x, 3, 0.05f) << "a third of its approach";
  EXPECT_NEAR(body().velocity().x, 3, 0.3f);
  w.stepSeconds(0.5f);
  // Half a second at speed 3 carries it about 1.5 on. A ninja stopped by the pane would still be
  // on the near side of 300.
  EXPECT_GT(ninja->transform().position().x, 300.5f) << "on through where the pane was";
  EXPECT_EQ(w.engine->find("GlassPane"), nullptr);
}

TEST_F(Village, AStrongPaneCracksFirstAndBreaksOnlyOnAHitThreeSecondsLater) {
  GameObject* pane = spawn("GlassPane", {300, 60});
  auto* glass = pane->getComponent<BreakableGlass>();
  glass->hitsTillBreak = 2;
  w.step();
  auto* sprite = pane->getComponent<SpriteRenderer>();
  // A copy of the name, so it still holds the intact sprite after the crack has changed the
  // renderer.
  const std::string intact = sprite->getSprite();
  const std::uint32_t id = pane->instanceId();
  const Vec2 at = pane->transform().position();
  // Waits for one contact more than before the flight, since the count from earlier hits stays and
  // a plain test for above zero would succeed without a new hit.
  auto hitPane = [&] {
    const int before = touches(id);
    return flyAt(at, {-1, 0}, {6, 0}, [&] { return touches(id) > before; });
  };
  ASSERT_TRUE(hitPane());
  EXPECT_EQ(glass->hitsTillBreak, 1);
  EXPECT_EQ(sprite->getSprite(), glass->brokenGlass);
  EXPECT_NE(sprite->getSprite(), intact);
  w.stepSeconds(1);
  ASSERT_TRUE(hitPane());
  EXPECT_EQ(glass->hitsTillBreak, 1) << "too soon after the counted hit";
  // With the second already waited this makes 3.1 s since the counted hit, just past the limit.
  // The early hit in between must not start the wait again, or this one would come too soon as
  // well.
  w.stepSeconds(2.1f);
  ASSERT_TRUE(hitPane());
  w.step();
  EXPECT_EQ(w.engine->find("GlassPane"), nullptr) << "the second counted hit breaks it";
}

// ------------------------------------------------------------------ balloon

TEST_F(Village, ABalloonRisesToItsCeilingAndHoldsItsCrateOnAString) {
  GameObject* balloon = spawn("Balloon", {300, 60});
  auto* b = balloon->getComponent<Baloon>();
  w.step();
  // The ceiling is a height in the world, 3 above the spawn point at y 60, and is known after the
  // first step, so the balloon's own rise does not push it up.
  EXPECT_FLOAT_EQ(b->floatHeightMax.y, 63);
  w.stepSeconds(4);
  EXPECT_NEAR(balloon->transform().position().y, 63, 0.05f) << "up to the ceiling and no higher";
  EXPECT_NEAR(balloon->transform().position().x, 300, 0.05f);
  GameObject* crate = b->connectedObj.get();
  ASSERT_NE(crate, nullptr);
  // The string keeps its length while the balloon rises, so the crate has been lifted along. The
  // checks on the drawn line then want its first point at the anchor and its second at the crate.
  EXPECT_NEAR(Vec2::distance(crate->transform().position(), b->anchorPos->transform().position()), 1.85f, 0.1f);
  LineRenderer* string = b->ourLineRenderer.get();
  ASSERT_NE(string, nullptr);
  EXPECT_LT(Vec2::distance(string->getPosition(0), b->anchorPos->transform().position()), 0.01f);
  EXPECT_LT(Vec2::distance(string->getPosition(1), crate->transform().position()), 0.01f);
}

TEST_F(Village, ThePoppedBalloonLetsItsCrateFallAndANonPoppableOneIgnoresTheNinja) {
  GameObject* tough = spawn("Balloon", {300, 60});
  tough->getComponent<Baloon>()->poppable = false;
  GameObject* balloon = spawn("Balloon", {320, 60});
  // Taken while the balloon still exists; after the pop its component can no longer be asked for
  // the crate.
  GameObject* crate = balloon->getComponent<Baloon>()->connectedObj.get();
  w.step();
  // This balloon survives, so the log can be asked by object. The poppable one below is counted by
  // its id instead.
  ASSERT_TRUE(flyAt(tough->transform().position(), {-1.5f, 0}, {5, 0}, [&] { return log->count(*tough) > 0; }));
  w.step();
  EXPECT_FALSE(tough->isDestroyed());
  EXPECT_EQ(popSounds(), 0u);

  const std::uint32_t id = balloon->instanceId();
  ASSERT_TRUE(flyAt(balloon->transform().position(), {-1.5f, 0}, {5, 0}, [&] { return touches(id) > 0; }));
  // With the ninja out of the way, the fall measured below is the crate's own and does not end on
  // the ninja.
  ninja->transform().setPosition({250, 60});
  w.step();
  EXPECT_EQ(popSounds(), 1u);
  // The tough balloon is the one left, which also shows that the pop did not reach its neighbour.
  EXPECT_EQ(w.engine->findObjectsOfType<Baloon>().size(), 1u) << "only the poppable one is gone";
  ASSERT_FALSE(crate->isDestroyed());
  EXPECT_EQ(crate->transform().parent(), nullptr);
  const float y = crate->transform().position().y;
  w.stepSeconds(0.5f);
  EXPECT_LT(crate->transform().position().y, y - 0.5f) << "it falls free";
}

// ------------------------------------------------------------------ bad data

TEST_F(Village, PiecesMissingTheirPartsSayWhatIsMissingAndStillWork) {
  // The capture has to exist before the pieces start, as that is when they report what is missing.
  log::LogCapture logs;
  GameObject* pane = spawn("GlassPane", {300, 60});
  // The references are cleared between spawn and the first step, so start() already finds them
  // empty.
  pane->getComponent<BreakableGlass>()->velocitySaver = nullptr;
  GameObject* balloon = spawn("Balloon", {320, 60});
  auto* b = balloon->getComponent<Baloon>();
  b->maxFloatHeight = nullptr;
  b->connectedObj = nullptr;
  w.step();
  EXPECT_TRUE(logs.contains("BreakableGlass on \"GlassPane\": no velocitySaver"));
  EXPECT_TRUE(logs.contains("Baloon on \"Balloon\": no maxFloatHeight"));

  const std::uint32_t paneId = pane->instanceId();
  ASSERT_TRUE(flyAt(pane->transform().position(), {-1, 0}, {6, 0}, [&] { return touches(paneId) > 0; }));
  w.step();
  EXPECT_EQ(w.engine->find("GlassPane"), nullptr) << "the pane still breaks";
  // Without a saver there is no speed from before the contact, so the speed at the contact is
  // used: 6 / 3 = 2.
  EXPECT_NEAR(body().velocity().x, 2, 0.3f) << "and the ninja goes on at a third of its speed at the contact";

  w.stepSeconds(2);
  // With its ceiling marker this balloon would stop at 63, so a height above 63.5 shows that
  // nothing holds it back.
  EXPECT_GT(balloon->transform().position().y, 63.5f) << "no ceiling: it rises on";
  EXPECT_FALSE(b->ourLineRenderer->enabled()) << "no string to nothing";
  const std::uint32_t balloonId = balloon->instanceId();
  ASSERT_TRUE(flyAt(balloon->transform().position(), {-1.5f, 0}, {5, 0}, [&] { return touches(balloonId) > 0; }));
  w.step();
  EXPECT_EQ(popSounds(), 1u) << "it still pops";
}

}  // namespace
}  // namespace tarvolo
