// The worn ninja's abilities in play: the taps in flight (double and triple
// jump, the cyber dash with its slow motion and slow fall), the on-fire
// combo, the ground slam, the shield, the last shot's trail of dots and the
// sprite-trail keys. Each ability is switched on by setting its flag on the
// ninja's GiveNinjaCostume, as the skill tree does at the level's start.
#include <cmath>

#include "ContactKit.h"
#include "ninja/BreakEffectSpawner.h"
#include "ninja/EnableTrailOnKeyDown.h"
#include "ninja/GiveNinjaCostume.h"
#include "objects/Enemy.h"
#include "platform/Log.h"
#include "platform/TimeScaleOwner.h"
#include "platform/render/SpriteTrail.h"

namespace tarvolo {
namespace {

// A real ninja is launched and its abilities are read from what they leave behind: tap counters,
// velocity, gravity scale, time scale, sounds and effect copies. AbilityFixture starts each test
// in mid-flight with an empty sound log; the test then sets flags and sends taps, each a press
// frame and a release frame. Slow motion halves game time, so waits during it cover only half
// their length. SlamFixture lands the ninja on built pieces instead, and LastShotFixture leaves
// the launch to the test because the dots depend on it. The recorder here notes where a spike ball
// was broken.
class SpikeBreakRecorder : public Component, public BreakEffectSpawner {
 public:
  std::vector<Vec2> spikeBalls;
  void destroyStone(Vec2) override {}
  void destroySpikeBall(Vec2 at) override { spikeBalls.push_back(at); }
};

// A ninja flung up and to the right, high above the level, kept from being
// used up by resting while a test takes its time.
class AbilityFixture : public NinjaFixture {
 protected:
  // The order matters: the flick needs the ninja at its start point, so it is moved to open air
  // only afterwards. The sound log is cleared last, so that plays() counts nothing from the
  // launch.
  void SetUp() override {
    NinjaFixture::SetUp();
    flick(anchor() + Vec2{-0.8f, -0.3f});
    ASSERT_TRUE(ninja->isBallThrown);
    ninja->timeToRespawnMax = 1000;
    ninja->transform().setPosition({-100, 60});
    w.step();
    w.audio->clearEvents();
  }

  GiveNinjaCostume& abilities() const { return *ninja->abilitiesCheck; }
  float timeScale() const { return w.engine->time().timeScale(); }
  // A tap of the player's finger while the ninja flies.
  void tap(Vec2 world) {
    press(world);
    release(world);
  }
  // Aims 3 units to the right of the ninja, so a dash started by this tap has a clear direction.
  void tap() { tap(ninja->transform().position() + Vec2{3, 0}); }
  // Counts the copies alive at this moment, so a copy that has already vanished is missed. Tests
  // that need a total compare the count just before and just after a tap.
  size_t copies(const std::string& name) const {
    size_t n = 0;
    for (GameObject* o : w.engine->allObjects()) n += o->name() == name ? 1 : 0;
    return n;
  }
};

// ------------------------------------------------------------------ jumps

TEST_F(AbilityFixture, DoubleJumpGivesOneJumpAFlightAndTripleJumpTwo) {
  struct Case {
    const char* name;
    bool doubleJump, tripleJump;
    int count;  // as the skill tree sets it
    int jumps;
  };
  // The last row still has a jump in its count but neither flag set, which shows that the flag,
  // not the count alone, allows the jump.
  const Case cases[] = {{"double", true, false, 1, 1}, {"triple", false, true, 2, 2}, {"none", false, false, 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    abilities().doubleJump = c.doubleJump;
    abilities().tripleJump = c.tripleJump;
    // Refilled by hand, because all three cases share one flight and a flight does not refill the
    // count.
    ninja->doubleJumpCount = c.count;
    ninja->transform().setPosition({-100, 60});
    body().setVelocity({0, 0});
    w.audio->clearEvents();
    int puffs = 0;
    // Three taps are one more than the largest allowance, so even the triple jump has to refuse
    // one.
    for (int i = 0; i < 3; ++i) {
      const size_t before = copies("ExtraJumpVfx");
      tap();
      // Added up tap by tap, because a puff may be gone again after the 0.3 s wait.
      puffs += static_cast<int>(copies("ExtraJumpVfx") - before);
      w.stepSeconds(0.3f);
    }
    EXPECT_EQ(plays("jumpHigh"), static_cast<size_t>(c.jumps));
    EXPECT_EQ(puffs, c.jumps);
    EXPECT_EQ(ninja->doubleJumpCount, c.count - c.jumps) << "the jumps are not refilled in flight";
  }
}

TEST_F(AbilityFixture, ADoubleJumpKeepsTheCachedSideSpeedAndReplacesTheFall) {
  abilities().doubleJump = true;
  // The body's speed and the cached speed differ on purpose: a resulting x of 2.5 can only come
  // from the cache, and one near -1 would mean the body's own speed was kept.
  body().setVelocity({-1, -7});
  ninja->velocityCache = {2.5f, -3};
  // Only a press, with no release: the jump acts on the finger going down, and the speed is read
  // one frame later, before gravity has changed it much.
  press(ninja->transform().position());
  EXPECT_EQ(ninja->animState, "JUMPHIGH");
  EXPECT_NEAR(body().velocity().x, 2.5f, 0.05f);
  EXPECT_NEAR(body().velocity().y, 6.0f, 0.3f) << "the fall is replaced by the jump impulse";
  GameObject* puff = w.engine->find("ExtraJumpVfx");
  ASSERT_NE(puff, nullptr);
  EXPECT_NEAR(puff->transform().position().y, ninja->transform().position().y - 1, 0.2f);
}

TEST_F(AbilityFixture, NoTapActsWhileHeldByALevelObjectOrWhileTimeStands) {
  // With both abilities on, one accepted tap would spend a jump and count a dash click, so either
  // counter would show a leak.
  abilities().doubleJump = true;
  abilities().cyberDash = true;
  ninja->isInteracting = true;
  tap();
  EXPECT_EQ(ninja->doubleJumpCount, 1);
  EXPECT_EQ(ninja->cyberClickCount, 0);

  ninja->isInteracting = false;
  w.engine->timeScaleOwner().request(TimeRequest::Pause, 0);
  tap();
  EXPECT_EQ(ninja->doubleJumpCount, 1) << "a press while paused is no tap in flight";
  EXPECT_EQ(ninja->cyberClickCount, 0);
  w.engine->timeScaleOwner().end(TimeRequest::Pause);
  // The same tap now works, which proves that the hold and the pause stopped the earlier ones and
  // not a missing flag.
  tap();
  EXPECT_EQ(ninja->doubleJumpCount, 0);
  EXPECT_EQ(ninja->cyberClickCount, 1);
}

// ------------------------------------------------------------------ cyber dash

TEST_F(AbilityFixture, TheCyberDashHangsInSlowMotionThenDashesTowardTheFinger) {
  abilities().cyberDash = true;
  // The ninja starts out moving, so the near-zero speed below shows that the tap stopped it.
  body().setVelocity({3, 2});
  tap();
  EXPECT_EQ(ninja->cyberClickCount, 1);
  EXPECT_FLOAT_EQ(body().gravityScale(), 0);
  EXPECT_LT(body().velocity().length(), 0.01f) << "the ninja hangs in the air";
  EXPECT_EQ(plays("cyberDashBlackHole"), 1u);
  EXPECT_EQ(copies("CyberDashBlackHole"), 1u);
  auto* trail = ninja->ourPlayerAnimParent->getComponent<SpriteTrail>();
  ASSERT_NE(trail, nullptr);
  EXPECT_EQ(trail->activePreset().name, "CyberDash");

  w.stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(timeScale(), 0.5f) << "slow motion begins a moment after the tap";
  const Vec2 at = ninja->transform().position();
  // The offset (3, 4) has length 5, so its direction is (0.6, 0.8), the two ratios checked below.
  // The position is read after the hang, just before the tap, so the aim is exact.
  tap(at + Vec2{3, 4});
  EXPECT_EQ(ninja->cyberClickCount, 2);
  EXPECT_FLOAT_EQ(timeScale(), 1) << "the dash ends the slow motion";
  // A time scale of 1 is not enough: the dash must also have given up its request, or it would
  // still be held when others end.
  EXPECT_FALSE(w.engine->timeScaleOwner().holds(TimeRequest::Dash));
  const Vec2 v = body().velocity();
  EXPECT_NEAR(v.length(), 5, 0.2f);
  EXPECT_NEAR(v.x / v.length(), 0.6f, 0.03f);
  EXPECT_NEAR(v.y / v.length(), 0.8f, 0.03f);
  EXPECT_EQ(ninja->animState, "JUMPHIGH");
  EXPECT_FLOAT_EQ(body().gravityScale(), 0) << "the dash flies straight for a moment";
  // Half a second is past the straight stretch, so normal gravity must be back.
  w.stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(body().gravityScale(), 1);

  tap();  // no slow fall: the third tap does nothing
  EXPECT_EQ(ninja->cyberClickCount, 2);
  EXPECT_FLOAT_EQ(body().gravityScale(), 1);
}

TEST_F(AbilityFixture, ADashWithinTheFirstMomentStillLeavesTimeAtFullSpeed) {
  abilities().cyberDash = true;
  tap();
  tap();  // two frames after the first: before the slow motion would begin
  EXPECT_EQ(ninja->cyberClickCount, 2);
  // The slow motion was still pending when the dash came. Waiting a full second catches a start
  // that was not called off and fires late.
  w.stepSeconds(1);
  EXPECT_FLOAT_EQ(timeScale(), 1);
}

TEST_F(AbilityFixture, UntouchedTheSlowMotionEndsAfterThreeSecondsOfGameTime) {
  abilities().cyberDash = true;
  tap();
  w.stepSeconds(0.2f);
  ASSERT_FLOAT_EQ(timeScale(), 0.5f);
  w.stepSeconds(5.0f);  // 2.5 s of game time
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
  // At half speed 1.5 s adds 0.75 s of game time. With the 2.5 s before, that makes 3.25 s, just
  // past the limit of 3.
  w.stepSeconds(1.5f);
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_FLOAT_EQ(body().gravityScale(), 0) << "still hanging until the dash";
}

TEST_F(AbilityFixture, ASlowMotionEndedByAnotherRequestDoesNotEndALaterOne) {
  abilities().cyberDash = true;
  tap();
  w.stepSeconds(0.2f);
  TimeScaleOwner& owner = w.engine->timeScaleOwner();
  ASSERT_TRUE(owner.holds(TimeRequest::Dash));
  owner.request(TimeRequest::Pause, 0);
  owner.end(TimeRequest::Pause);  // leaving the pause ends every request
  owner.request(TimeRequest::SlowMotion, 0.5f);  // the victory's slow motion
  // 7 s at half speed are 3.5 s of game time, so the dash's own end would have come due by now. It
  // must leave the request that took over alone.
  w.stepSeconds(7);  // past the dash's own 3 s of game time
  EXPECT_TRUE(owner.holds(TimeRequest::SlowMotion));
  EXPECT_FLOAT_EQ(timeScale(), 0.5f);
}

// The three taps follow each other within a few frames, so the slow fall begins while the dash
// still has its gravity reset ahead. That reset would put the scale back to 1, and the wait of a
// second gives it time to do so.
TEST_F(AbilityFixture, TheThirdTapWithSlowFallLastsForTheRestOfTheFlight) {
  abilities().cyberDash = true;
  abilities().slowFall = true;
  tap();
  tap();
  tap();  // within the dash's straight moment
  EXPECT_EQ(ninja->cyberClickCount, 3);
  EXPECT_EQ(plays("gravUp"), 1u);
  EXPECT_TRUE(ninja->gravUpParticleFx->activeSelf());
  w.stepSeconds(1);
  EXPECT_FLOAT_EQ(body().gravityScale(), 0.3f) << "the dash's gravity reset does not end the slow fall";
  // A fourth tap finds nothing left to do, so the click count stays at 3.
  tap();
  EXPECT_EQ(ninja->cyberClickCount, 3);
}

TEST_F(AbilityFixture, AFlightLostOffTheMapHandsTheNextFlightFreshAbilities) {
  abilities().cyberDash = true;
  abilities().slowFall = true;
  abilities().doubleJump = true;
  ninja->cyberClickCount = 0;
  // One tap serves both abilities: it uses the only double jump and is also the first dash click.
  tap();  // jump and hang
  w.stepSeconds(0.2f);
  tap();
  tap();
  ASSERT_EQ(ninja->cyberClickCount, 3);
  ASSERT_EQ(ninja->doubleJumpCount, 0);
  // Everything the flight changed has to be undone here: both counters, the gravity, the particle
  // effect, the time scale and the trail preset. Whatever is left over would carry into the next
  // launch.
  ninja->ResetPosition();  // as an out-of-map contact does
  ASSERT_FALSE(ninja->isBallThrown);
  EXPECT_EQ(ninja->cyberClickCount, 0);
  EXPECT_EQ(ninja->doubleJumpCount, 1);
  EXPECT_FLOAT_EQ(body().gravityScale(), 1);
  EXPECT_FALSE(ninja->gravUpParticleFx->activeSelf());
  EXPECT_FLOAT_EQ(timeScale(), 1);
  EXPECT_EQ(ninja->ourPlayerAnimParent->getComponent<SpriteTrail>()->activePreset().name, "Default");
}

// ------------------------------------------------------------------ combo and slam

TEST_F(AbilityFixture, WithComboMagicTheFourthTrickOfANinjaSetsItOnFire) {
  for (bool magic : {false, true}) {
    SCOPED_TRACE(magic);
    abilities().comboMagic = magic;
    // Both passes use the same ninja, so the combo state is cleared by hand before the second one.
    ninja->comboCount = 0;
    ninja->onFire = false;
    w.audio->clearEvents();
    for (int trick = 1; trick <= 5; ++trick) {
      // The third argument differs in every call, 9001 to 9005 in the first pass and 9101 to 9105
      // in the second, so no trick repeats an earlier one.
      w.controller->ActivateScoreObj(100, ninja->transform().position(), 9000 + trick + (magic ? 100 : 0), "TRICK");
      EXPECT_EQ(ninja->onFire, magic && trick >= 4) << "trick " << trick;
    }
    EXPECT_EQ(ninja->comboCount, magic ? 5 : 0);
    // Tricks 4 and 5 each play the sound, which makes two.
    EXPECT_EQ(plays("onFireStart"), magic ? 2u : 0u) << "again for every further trick";
    EXPECT_EQ(ninja->comboOnFireParticleFx->activeSelf(), magic);
  }
}

using SlamFixture = testkit::ContactFixture;

TEST_F(SlamFixture, GroundSlamOnGroundAndGreaterGroundSlamOnStoneBlastBothSides) {
  struct Case {
    const char* tag;
    bool groundSlam, greater;
    bool blasts;
  };
  // The second and third rows are the refusals: ground without the ability, and stone with only
  // the plain slam, which does not work there.
  const Case cases[] = {{"Ground", true, false, true},  {"Ground", false, false, false},
                        {"Stone", true, false, false},  {"Stone", false, true, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.tag) + (c.groundSlam ? " slam" : "") + (c.greater ? " greater" : ""));
    ninja->abilitiesCheck->groundSlam = c.groundSlam;
    ninja->abilitiesCheck->greaterGroundSlam = c.greater;
    w.audio->clearEvents();
    // Blasts from an earlier case may still be alive, so the ids present before the landing are
    // kept to tell the new ones apart.
    const auto before = effects("GroundSlamExplosion");
    // The piece is 6 wide, so it reaches 3 to each side of the landing point, more than the
    // blasts' whole spread of 2.4.
    GameObject* p = piece(c.tag, {{6, 0.5f}});
    landOn(*p);
    const auto after = effects("GroundSlamExplosion");
    ASSERT_EQ(after.size() - before.size(), c.blasts ? 2u : 0u);
    EXPECT_EQ(plays("groundSlam"), c.blasts ? 1u : 0u);
    if (!c.blasts) continue;
    std::vector<float> xs;
    for (GameObject* o : w.engine->allObjects()) {
      if (o->name() == "GroundSlamExplosion" && !before.count(o->instanceId())) xs.push_back(o->transform().position().x);
    }
    ASSERT_EQ(xs.size(), 2u);
    // Takes the absolute gap, since the object list may give the two blasts in either order.
    EXPECT_NEAR(std::fabs(xs[0] - xs[1]), 2.4f, 0.3f);
  }
}

// ------------------------------------------------------------------ shield

TEST_F(AbilityFixture, AnEnemyTouchingTheShieldDiesAndTheShieldStays) {
  // Without gravity or speed the ninja stays where it is, so the offsets used to place the enemy
  // stay true from frame to frame.
  body().setGravityScale(0);
  body().setVelocity({0, 0});
  ninja->shield->setActive(true);
  GameObject* proto = w.engine->findTemplate("world1/Enemy");
  ASSERT_NE(proto, nullptr);
  const Vec2 at = ninja->transform().position();
  GameObject* o = w.engine->instantiate(*proto, at + Vec2{3, 0}, 0);
  Enemy* enemy = o->getComponent<Enemy>();
  enemy->rigid2D->setGravityScale(0);
  // The Ref turns false once the object is destroyed, while the plain pointers o and enemy would
  // be left dangling. After the kill only the Ref may be used.
  const Ref<GameObject> enemyObject = o;
  w.step();
  ASSERT_TRUE(enemyObject) << "the enemy starts clear of the shield";
  enemy->transform().setPosition(at + Vec2{1.2f, 0});  // inside the shield, clear of the body
  // Stops as soon as the enemy is gone and allows at most 10 frames for it.
  for (int i = 0; i < 10 && enemyObject; ++i) w.step();
  EXPECT_FALSE(enemyObject) << "the shield killed the enemy";
  EXPECT_TRUE(ninja->shield->activeSelf());
  EXPECT_TRUE(ninja->isAlive);
}

TEST_F(AbilityFixture, ASpikeBallBreaksOnTheShieldAndUsesItUp) {
  body().setGravityScale(0);
  body().setVelocity({0, 0});
  ninja->shield->setActive(true);
  const Vec2 at = ninja->transform().position();
  // A circle of radius 0.15 centred 0.8 to the side, so it spans 0.65 to 0.95 from the ninja's
  // position.
  GameObject* ball = testkit::makePiece(*w.engine, "InstantDeath", at + Vec2{0.8f, 0}, {.size = {0.3f, 0.3f}, .circle = true});
  auto* vfx = ball->addComponent<SpikeBreakRecorder>();
  w.step(2);
  EXPECT_FALSE(ninja->shield->activeSelf());
  // The ball is hidden and its collider switched off, but the object itself remains, which is why
  // its components and position can still be read here.
  EXPECT_FALSE(ball->getComponent<SpriteRenderer>()->enabled());
  EXPECT_FALSE(ball->getComponent<CircleCollider2D>()->enabled());
  ASSERT_EQ(vfx->spikeBalls.size(), 1u);
  EXPECT_EQ(vfx->spikeBalls[0], ball->transform().position());
  EXPECT_EQ(plays("breakSpikeBall"), 1u);
  // Ten more frames with the shield gone would let a ball that could still touch do its harm.
  w.step(10);
  EXPECT_TRUE(ninja->isAlive) << "the ball never reached the ninja";
  EXPECT_EQ(ninja->animState == "HURT", false);
}

// ------------------------------------------------------------------ last shot

class LastShotFixture : public NinjaFixture {
 protected:
  GameObject* dots() const { return w.engine->find("DotsLastTrajectory"); }
  // Keeps the order of the children, so front() and back() are the two ends of the shown path.
  std::vector<GameObject*> shownDots() const {
    std::vector<GameObject*> out;
    Transform& t = dots()->transform();
    for (size_t i = 0; i < t.childCount(); ++i) {
      if (t.child(i)->gameObject().activeSelf()) out.push_back(&t.child(i)->gameObject());
    }
    return out;
  }
};

TEST_F(LastShotFixture, TheLastShotLeavesShrinkingRedDotsUntilTheNextLaunchClearsThem) {
  ninja->abilitiesCheck->shotPrediction = true;
  ninja->timeToRespawnMax = 1000;
  flick(anchor() + Vec2{-1.5f, -0.5f});
  ASSERT_TRUE(ninja->isBallThrown);
  ASSERT_EQ(dots()->transform().childCount(), 30u);
  // At one dot every 0.1 s this gives about 10. The extra 0.05 s keeps the reading away from the
  // moment a dot appears, and the bounds allow one either way.
  w.stepSeconds(1.05f);
  const auto shown = shownDots();
  EXPECT_GE(shown.size(), 9u);
  EXPECT_LE(shown.size(), 11u) << "one dot every 0.1 s";
  const float dotScale = w.engine->findTemplate("ninja/TrajectoryDot")->transform().localScale().x;
  Transform& t = dots()->transform();
  for (size_t i = 0; i < t.childCount(); ++i) {
    GameObject& d = t.child(i)->gameObject();
    // Each dot is a thirtieth of the full scale smaller than the one before: dot 0 has the full
    // size, dot 15 half of it. A result of 0.05 or less becomes 0, so the last dots may not be
    // visible at all.
    const float expected = dotScale * (1 - static_cast<float>(i) / 30) <= 0.05f ? 0 : dotScale * (1 - static_cast<float>(i) / 30);
    EXPECT_NEAR(d.transform().localScale().x, expected, 1e-4f) << i;
    EXPECT_EQ(d.getComponent<SpriteRenderer>()->color, (Color{1, 0, 0, 1}));
  }
  EXPECT_NE(shown.front()->transform().position(), shown.back()->transform().position()) << "the dots trace the flight";

  ninja->ResetPosition();  // the flight left the map: the ninja waits for its next launch
  w.stepSeconds(0.5f);
  EXPECT_EQ(shownDots().size(), shown.size()) << "the path stays for the next launch to see";
  flick(anchor() + Vec2{-1.5f, -0.5f});
  // One more frame lets the old dots finish being destroyed; otherwise both sets could be counted,
  // 60 in place of 30.
  w.step();
  EXPECT_EQ(dots()->transform().childCount(), 30u) << "the old dots are cleared";
  EXPECT_LE(shownDots().size(), 2u);
}

TEST_F(LastShotFixture, WithoutTheAbilityOrTheSceneObjectNoDotsAreMade) {
  flick(anchor() + Vec2{-1.5f, -0.5f});
  EXPECT_EQ(dots()->transform().childCount(), 0u);

  ninja->ResetPosition();
  ninja->abilitiesCheck->shotPrediction = true;
  // Now the ability is on but the object that holds the dots is gone. The step after it completes
  // the removal before the launch looks for it.
  w.engine->destroy(dots());
  w.step();
  // The capture starts just before the flick, so the message it finds comes from this launch.
  log::LogCapture logs;
  flick(anchor() + Vec2{-1.5f, -0.5f});
  EXPECT_TRUE(ninja->isBallThrown) << "the launch goes on";
  EXPECT_TRUE(logs.contains("DotsLastTrajectory"));
}

// ------------------------------------------------------------------ sprite trail keys

TEST_F(AbilityFixture, SpaceSwitchesTheSpriteTrailOnAndEscapeOff) {
  auto* keys = ninja->gameObject().getComponent<EnableTrailOnKeyDown>();
  ASSERT_NE(keys, nullptr);
  SpriteTrail* trail = keys->m_Trail.get();
  // The key component and the ninja's animation parent must share one trail, or the keys would
  // switch a trail that the abilities do not use.
  ASSERT_EQ(trail, ninja->ourPlayerAnimParent->getComponent<SpriteTrail>());
  EXPECT_TRUE(trail->trailEnabled) << "switched on at the ninja's start";
  // A queued key is only seen by the next step. Escape comes first because the trail starts
  // switched on, so each key has a visible change to make.
  w.engine->input().queueKey(Key::Escape);
  w.step();
  EXPECT_FALSE(trail->trailEnabled);
  w.engine->input().queueKey(Key::Space);
  w.step();
  EXPECT_TRUE(trail->trailEnabled);
}

}  // namespace
}  // namespace tarvolo
