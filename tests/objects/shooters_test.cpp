// The emitters and what they release: the bubble pipe and its bubbles, the
// fireball launcher and its fireballs, their rhythm under power changes and
// floor buttons, the bubbles' pop and burst, the fireballs' explosions.
#include <algorithm>
#include <cmath>
#include <set>

#include "ninja/ContactKit.h"
#include "ninja/GiveNinjaCostume.h"
#include "objects/BallShooter.h"
#include "objects/ButtonOnOff.h"
#include "objects/FireBallShooter.h"
#include "objects/Fireball.h"
#include "objects/PipeBubble.h"
#include "platform/Log.h"
#include "platform/physics/ConstantForce2D.h"
#include "testkit/LampColors.h"

namespace tarvolo {
namespace {

using testkit::ContactFixture;


// Fixture of this file's tests. They place copies of game templates into a running world, advance
// it frame by frame, and compare counts of objects, sounds and log lines before and after. Objects
// from earlier steps of a test stay in the world, so many checks are written as a difference from
// a count taken just before.
class Shooters : public ContactFixture {
 protected:
  // A copy of a world-1 template at `at`, set up before it becomes active
  // (as a level's own values are), then activated.
  template <typename T, typename SetUp>
  T* place(const std::string& name, Vec2 at, SetUp setUp) {
    GameObject* prototype = w.engine->findTemplate("world1/" + name);
    EXPECT_NE(prototype, nullptr) << name;
    // The EXPECT above records the failure but lets the function go on, and ASSERT can't be used
    // in a function that returns a value, so null has to be handed back here.
    if (!prototype) return nullptr;
    GameObject* holder = w.engine->createObject(name + "Holder");
    // The copy is made beneath an inactive parent, so it can't start with the template's values
    // before setUp has changed them. Switching the parent on at the end is what activates the
    // copy. Each placed object thus has a holder of its own, through which a test can switch it
    // off and on again.
    holder->setActive(false);
    GameObject* made = w.engine->instantiate(*prototype, at, 0, &holder->transform());
    T* part = made->getComponent<T>();
    EXPECT_NE(part, nullptr) << name;
    if (part) setUp(*part);
    holder->setActive(true);
    return part;
  }
  template <typename T>
  T* place(const std::string& name, Vec2 at) {
    // For tests content with the template's own values: the set-up step does nothing.
    return place<T>(name, at, [](T&) {});
  }

  // The object must have a child EnergyOnOffSprite that carries a SpriteRenderer; neither step is
  // checked for null.
  static SpriteRenderer* lampOf(const Component& c) { return c.transform().find("EnergyOnOffSprite")->gameObject().getComponent<SpriteRenderer>(); }

  template <typename T>
  std::vector<T*> alive() const {
    std::vector<T*> out;
    for (T* t : w.engine->findObjectsOfType<T>()) {
      // Objects already marked as destroyed are left out, so a count means those still in play.
      if (!t->gameObject().isDestroyed()) out.push_back(t);
    }
    return out;
  }

  // Runs frames until the game clock reaches `seconds` after `from`.
  void runUntil(double from, double seconds) {
    while (w.engine->time().time() < from + seconds) w.step();
  }

  // Stand-ins for the level's explosion templates: each request leaves a
  // copy named after it.
  void markLevelExplosions() {
    GameObject* blast = w.engine->createObject("LevelExplosion");
    GameObject* effect = w.engine->createObject("LevelExplosionEffect");
    blast->transform().setPosition({-500, -500});
    effect->transform().setPosition({-500, -500});
    w.controller->explosionPrefab = blast;
    w.controller->explosionEffectPrefab = effect;
  }
  // The bubble pop plays one of its three clips.
  size_t popSounds() const { return plays("bubblePop1") + plays("bubblePop2") + plays("bubblePop3"); }
  // True when the Ref no longer reaches an object and also when the object is only marked as
  // destroyed, so a test may ask at either moment.
  static bool gone(const Ref<GameObject>& o) { return !o || o->isDestroyed(); }
  std::vector<GameObject*> named(const std::string& name) const {
    std::vector<GameObject*> out;
    for (GameObject* o : w.engine->allObjects()) {
      if (o->name() == name && !o->isDestroyed()) out.push_back(o);
    }
    return out;
  }
};

// ------------------------------------------------------------------ bubble pipe

TEST_F(Shooters, BubblesLeaveThePipeEachIntervalAlongItsDirectionAtItsSpeed) {
  // A pipe's mouth points up at turn 0 and positive turns go counterclockwise, so left is 90 and
  // right is -90. The velocity is the unit direction times the speed of 2 set below.
  struct Case { shootDirection direction; float turn; Vec2 velocity; };
  const Case cases[] = {{shootDirection::up, 0, {0, 2}},
                        {shootDirection::down, 180, {0, -2}},
                        {shootDirection::left, 90, {-2, 0}},
                        {shootDirection::right, -90, {2, 0}}};
  // Taken before any pipe is placed. No frame runs while they are placed, so the intervals of all
  // four count from this moment.
  const double t0 = w.engine->time().time();
  std::vector<BallShooter*> pipes;
  for (size_t i = 0; i < std::size(cases); ++i) {
    // The pipes stand 10 units apart, while a bubble is looked for within 1 unit of its spawn
    // point, so a bubble can't be matched to a neighbour's pipe.
    pipes.push_back(place<BallShooter>("BallShooter", {200.0f + 10.0f * static_cast<float>(i), 80}, [&](BallShooter& p) {
      p.transform().setRotation(cases[i].turn);  // mouth towards the direction, as levels place it
      p.shootingDirection = cases[i].direction;
      p.shotBallSpeed = 2;
    }));
  }
  // The two readings, at 0.95 and 1.02, close in on the release at one second from both sides. By
  // the second one a bubble has travelled only a few hundredths of a unit at speed 2.
  runUntil(t0, 0.95);
  EXPECT_TRUE(alive<PipeBubble>().empty()) << "the first bubble comes one interval after activation";
  runUntil(t0, 1.02);
  std::vector<PipeBubble*> bubbles = alive<PipeBubble>();
  ASSERT_EQ(bubbles.size(), std::size(cases));
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Vec2 spawn = pipes[i]->spawnPoint->transform().position();
    // Bubbles are matched to pipes by distance, because the order in which the engine lists them
    // need not be the order of the pipes.
    auto near = std::find_if(bubbles.begin(), bubbles.end(),
                             [&](PipeBubble* b) { return (b->transform().position() - spawn).length() < 1; });
    ASSERT_NE(near, bubbles.end());
    GameObject& bubble = (*near)->gameObject();
    EXPECT_TRUE(bubble.compareTag("Bubble"));
    const Vec2 v = bubble.getComponent<Rigidbody2D>()->velocity();
    EXPECT_NEAR(v.x, cases[i].velocity.x, 1e-4f);
    EXPECT_NEAR(v.y, cases[i].velocity.y, 1e-4f);
    EXPECT_FALSE(lampOf(*pipes[i])->enabled()) << "no button drives it: no lamp";
  }
  runUntil(t0, 2.02);
  // Four pipes with two releases each make eight. The first four still count, since a bubble lives
  // for about five seconds.
  EXPECT_EQ(alive<PipeBubble>().size(), 2 * std::size(cases));
}

TEST_F(Shooters, EachBubbleGetsItsOwnOffsetTurnAndSizeWithinTheirRanges) {
  // shootBallRate is the time between releases in seconds, not a number per second: 0.1 asks for
  // about ten bubbles a second.
  BallShooter* pipe = place<BallShooter>("BallShooter", {200, 80}, [](BallShooter& p) { p.shootBallRate = 0.1f; });
  const Vec2 spawn = pipe->spawnPoint->transform().position();
  std::set<std::uint32_t> seen;
  std::vector<Vec2> offsets;
  std::vector<float> scales;
  std::set<float> turns;
  for (int frame = 0; frame < 240; ++frame) {
    w.step();
    // Read in the frame of release, before the physics moves the bubble.
    for (PipeBubble* b : alive<PipeBubble>()) {
      // insert() reports whether the id is new, so each bubble is measured once, in the frame it
      // appears. Measured again later, its offset would include the distance it has flown.
      if (!seen.insert(b->gameObject().instanceId()).second) continue;
      const Transform& t = b->transform();
      offsets.push_back(t.position() - spawn);
      scales.push_back(t.localScale().x);
      EXPECT_FLOAT_EQ(t.localScale().y, t.localScale().x);
      const float turn = t.rotation();
      // A turn that equals its own rounding has no fraction. Together with the two range checks
      // this leaves the whole degrees 0 to 359.
      EXPECT_EQ(turn, std::round(turn)) << "whole degrees";
      EXPECT_GE(turn, 0.0f);
      EXPECT_LT(turn, 360.0f);
      turns.insert(turn);
    }
  }
  ASSERT_GE(offsets.size(), 35u);
  for (size_t i = 0; i < offsets.size(); ++i) {
    // The offset is a difference of coordinates near 200, where neighbouring floats lie about
    // 0.000015 apart, hence the small allowance. The scale is read directly and gets none.
    EXPECT_LE(std::fabs(offsets[i].x), BallShooter::kSpawnJitter + 1e-4f);
    EXPECT_LE(std::fabs(offsets[i].y), BallShooter::kSpawnJitter + 1e-4f);
    EXPECT_GE(scales[i], BallShooter::kMinScale);
    EXPECT_LE(scales[i], BallShooter::kMaxScale);
  }
  // Drawn, not fixed: the values spread over their ranges.
  auto spread = [](auto first, auto last) { return *std::max_element(first, last) - *std::min_element(first, last); };
  std::vector<float> xs, ys;
  for (Vec2 o : offsets) xs.push_back(o.x), ys.push_back(o.y);
  // A value that never changed would have a spread of 0. The thresholds only ask for visible
  // variation, not for the whole range to be reached.
  EXPECT_GT(spread(xs.begin(), xs.end()), 0.2f);
  EXPECT_GT(spread(ys.begin(), ys.end()), 0.2f);
  EXPECT_GT(spread(scales.begin(), scales.end()), 0.025f);
  // Some repeats are normal: 40 even draws from 360 degrees give about two equal pairs (40 * 39 /
  // 2 / 360). More than half being distinct is therefore an easy bar for random turns and out of
  // reach for a constant one.
  EXPECT_GT(turns.size(), offsets.size() / 2);
}

// ------------------------------------------------------------------ power

// Powered off, an emitter keeps counting its intervals and releases nothing;
// deactivated, it stops; activated again, it starts a fresh interval.
TEST_F(Shooters, AnEmitterKeepsItsRhythmWhileUnpoweredAndStartsAfreshWhenActivated) {
  for (const char* name : {"BallShooter", "FireBallShooter"}) {
    SCOPED_TRACE(name);
    // Taken anew for each emitter, so the times below are relative to its own placement. The first
    // emitter stays in the world during the second round, but counts are read from the shooter
    // itself.
    const double t0 = w.engine->time().time();
    auto setUp = [](ProjectileShooter& s) {
      s.isControlledByButton = true;
      s.shootBallRate = 1;
    };
    // The two branches have unrelated pointer types. Casting one to the shared base gives the
    // conditional operator a common type to which the other converts.
    ProjectileShooter* shooter = std::string(name) == "BallShooter"
                                     ? static_cast<ProjectileShooter*>(place<BallShooter>(name, {300, 80}, setUp))
                                     : place<FireBallShooter>(name, {320, 80}, setUp);
    ASSERT_NE(shooter, nullptr);
    w.step();
    SpriteRenderer* lamp = lampOf(*shooter);
    EXPECT_TRUE(lamp->enabled());
    EXPECT_EQ(lamp->color, testkit::kLampGreen);

    runUntil(t0, 1.05);
    EXPECT_EQ(shooter->releasedCount(), 1);
    // Releases fall on whole seconds after t0. Power is off from 1.5 to 4.5, which swallows those
    // at 2, 3 and 4, and the next comes at 5. Had powerOn() begun a new interval, it would come at
    // 5.5 and the check at 5.05 would fail.
    runUntil(t0, 1.5);
    shooter->powerOff();
    EXPECT_EQ(lamp->color, testkit::kLampRed);
    runUntil(t0, 4.5);
    EXPECT_EQ(shooter->releasedCount(), 1) << "nothing while unpowered";
    shooter->powerOn();
    shooter->powerOn();  // a held button asks again: no change
    EXPECT_EQ(lamp->color, testkit::kLampGreen);
    runUntil(t0, 4.95);
    EXPECT_EQ(shooter->releasedCount(), 1);
    runUntil(t0, 5.05);
    EXPECT_EQ(shooter->releasedCount(), 2) << "the interval ran on while unpowered";

    GameObject& holder = shooter->transform().parent()->gameObject();
    // The holder is off from 5.5 to 6.3. The old rhythm would release at 7.0, which the check at
    // 7.2 rules out; a fresh interval releases at 7.3, just before the check at 7.35. By 8.35 only
    // the one at 8.3 may have been added; a leftover timer would add another at 8.0.
    runUntil(t0, 5.5);
    holder.setActive(false);
    runUntil(t0, 6.3);
    holder.setActive(true);
    runUntil(t0, 7.2);
    EXPECT_EQ(shooter->releasedCount(), 2) << "no release on the old rhythm";
    runUntil(t0, 7.35);
    EXPECT_EQ(shooter->releasedCount(), 3) << "one interval after activation";
    runUntil(t0, 8.35);
    EXPECT_EQ(shooter->releasedCount(), 4) << "one rhythm, not two";
    EXPECT_EQ(lamp->color, testkit::kLampGreen);
  }
}

TEST_F(Shooters, AHeldFloorButtonKeepsAPipeFromReleasing) {
  BallShooter* pipe = place<BallShooter>("BallShooter", {400, 80}, [](BallShooter& p) {
    // The button finds what it controls by object name, so the pipe needs a name of its own before
    // the button looks for it.
    p.gameObject().setName("BubblePipeA");
    p.isControlledByButton = true;
  });
  GameObject* buttonObject = w.engine->instantiate(*w.engine->findTemplate("world1/FloorButton"), {410, 50}, 0);
  auto* button = buttonObject->getComponent<ButtonOnOff>();
  button->nameOfObjsControlledByButton = {"BubblePipeA"};
  // With false, pressing the button cuts the power and letting it go restores it.
  button->buttonTurnsOnObjects = false;
  w.step();
  // By the end of the first frame the name has been resolved to an object. Without this check a
  // button that controls nothing would show up only as a puzzling release count later.
  ASSERT_EQ(button->objsControlledByButton.size(), 1u);

  GameObject* crate = testkit::makePiece(*w.engine, "WoodBox", {410, 50.8f}, {{0.6f, 0.6f}});
  crate->addComponent<Rigidbody2D>();
  // The crate has to fall onto the button first; the limit of 60 frames keeps a missed button from
  // looping forever.
  for (int i = 0; i < 60 && !button->pressed(); ++i) w.step();
  ASSERT_TRUE(button->pressed());
  // The pipe may already have released something while the crate fell, so the count at the moment
  // of pressing is the baseline.
  const int before = pipe->releasedCount();
  w.stepSeconds(3);
  EXPECT_EQ(pipe->releasedCount(), before);
  EXPECT_EQ(lampOf(*pipe)->color, testkit::kLampRed);

  crate->transform().setPosition({430, 80});
  // Without gravity the crate hangs where it was put and can't come down on anything.
  crate->getComponent<Rigidbody2D>()->setGravityScale(0);
  w.stepSeconds(1.0f);  // one interval: one release
  EXPECT_FALSE(button->pressed());
  EXPECT_EQ(pipe->releasedCount(), before + 1);
  EXPECT_EQ(lampOf(*pipe)->color, testkit::kLampGreen);
}

// ------------------------------------------------------------------ bubbles

TEST_F(Shooters, ABubblePopsInThreeFramesWhenItsLifeEndsAndIsGone) {
  // The order matters: the second round switches the sound manager off and nothing switches it on
  // again.
  for (bool withSoundManager : {true, false}) {
    SCOPED_TRACE(withSoundManager ? "with the sound manager" : "without it");
    if (!withSoundManager) w.engine->find("PersistentSoundManager")->setActive(false);
    PipeBubble* bubble = place<PipeBubble>("PipeBubble", {withSoundManager ? 500.0f : 520.0f, 80});
    // The Ref outlives the bubble and can be asked about it after its removal; the raw pointer may
    // be used only while the object exists.
    Ref<GameObject> object = &bubble->gameObject();
    const std::string whole = bubble->bubbleSpriteRenderer->getSprite();
    const size_t pops = popSounds();
    const double t0 = w.engine->time().time();

    runUntil(t0, 4.95);
    EXPECT_FALSE(bubble->bubblePopped);
    EXPECT_EQ(bubble->bubbleSpriteRenderer->getSprite(), whole);
    while (!bubble->bubblePopped) w.step();
    const double popped = w.engine->time().time();
    EXPECT_NEAR(popped - t0, 5.0, 0.05);
    EXPECT_EQ(bubble->bubbleSpriteRenderer->getSprite(), bubble->bubblePop1);
    EXPECT_EQ(popSounds(), pops + (withSoundManager ? 1 : 0));
    // Each pop sprite shows for a tenth of a second: the first until 0.1, the second until 0.2,
    // the third until 0.3. The readings at 0.12, 0.22 and 0.26 fall inside these spans, and by 0.4
    // the object has to be gone.
    runUntil(popped, 0.12);
    EXPECT_EQ(bubble->bubbleSpriteRenderer->getSprite(), bubble->bubblePop2);
    runUntil(popped, 0.22);
    EXPECT_EQ(bubble->bubbleSpriteRenderer->getSprite(), bubble->bubblePop3);
    runUntil(popped, 0.26);
    ASSERT_TRUE(object && !object->isDestroyed()) << "the last frame shows for a tenth of a second";
    runUntil(popped, 0.4);
    EXPECT_TRUE(gone(object)) << "removed after the last frame";
    EXPECT_EQ(popSounds(), pops + (withSoundManager ? 1 : 0)) << "one pop";
  }
}

TEST_F(Shooters, ANinjaBurstsABubbleOnlyWithTheAbilityAndABubbleLeft) {
  struct Case { bool ability; int bubblesLeft; bool bursts; };
  // Only the first case has both the ability and a bubble left; each of the others lacks one of
  // the two.
  const Case cases[] = {{true, 1, true}, {true, 0, false}, {false, 1, false}};
  GiveNinjaCostume* abilities = ninja->getNinjaAbilities();
  ASSERT_NE(abilities, nullptr);
  float x = 600;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ability " << c.ability << ", bubbles left " << c.bubblesLeft);
    abilities->bubbleBreak = c.ability;
    ninja->brokenBubbleCount = c.bubblesLeft;
    PipeBubble* bubble = place<PipeBubble>("PipeBubble", {x += 10, 60}, [](PipeBubble& b) { b.secondsTillDestory = 2; });
    bubble->transform().setLocalScale({0.28f, 0.28f});
    Ref<GameObject> object = &bubble->gameObject();
    w.step();
    // Both counts are taken right before the landing, so sounds and particles from earlier cases
    // don't enter the comparison.
    const size_t loudPops = plays("bubblePop1");  // the loud pop's clip
    const size_t bursts = effects("BubbleBreakParticles").size();

    landOn(bubble->gameObject());
    // A burst hides the sprite and switches the collider off but leaves the object alive; without
    // a burst both stay on.
    EXPECT_EQ(bubble->bubbleSpriteRenderer->enabled(), !c.bursts);
    EXPECT_EQ(bubble->gameObject().getComponent<CircleCollider2D>()->enabled(), !c.bursts);
    EXPECT_EQ(plays("bubblePop1"), loudPops + (c.bursts ? 1 : 0));
    EXPECT_EQ(effects("BubbleBreakParticles").size(), bursts + (c.bursts ? 1 : 0));
    EXPECT_EQ(ninja->brokenBubbleCount, c.bubblesLeft - (c.bursts ? 1 : 0));
    if (c.bursts) {
      // This looks at all the particles in the world. It holds because a single case bursts, so
      // none are left from an earlier place of the ninja.
      for (GameObject* fx : named("BubbleBreakParticles")) {
        EXPECT_LT((fx->transform().position() - ninja->transform().position()).length(), 1.0f) << "at the ninja";
      }
    }

    // A burst bubble still runs out its life, unseen, and removes itself.
    w.stepSeconds(2.5f);
    // The life of 2 seconds and three pop sprites of 0.1 make 2.3, so 2.5 seconds are enough in
    // all three cases.
    EXPECT_TRUE(gone(object));
  }
}

// ------------------------------------------------------------------ fireballs

TEST_F(Shooters, FireballsFaceTheirDirectionAndArePushedByFiveWhateverTheBubbleSpeed) {
  struct Case { shootDirection direction; float turn, heading; Vec2 force; };
  // The heading is the launcher's turn plus 90, because the launcher points up at rotation 0 and
  // the fireball points right. For down, 180 + 90 = 270, which is the same as -90.
  const Case cases[] = {{shootDirection::up, 0, 90, {0, 5}},
                        {shootDirection::down, 180, -90, {0, -5}},
                        {shootDirection::left, 90, 180, {-5, 0}},
                        {shootDirection::right, -90, 0, {5, 0}}};
  const double t0 = w.engine->time().time();
  std::vector<FireBallShooter*> launchers;
  for (size_t i = 0; i < std::size(cases); ++i) {
    launchers.push_back(place<FireBallShooter>("FireBallShooter", {700.0f + 20.0f * static_cast<float>(i), 80},
                                               [&](FireBallShooter& f) {
                                                 f.transform().setRotation(cases[i].turn);
                                                 f.shootingDirection = cases[i].direction;
                                                 // Far above any speed expected below, so a launcher
                                                 // that used it would break the upper limit on the
                                                 // velocity.
                                                 f.shotBallSpeed = 40;
                                                 f.shootBallRate = 1;
                                               }));
  }
  runUntil(t0, 0.95);
  EXPECT_TRUE(alive<Fireball>().empty());
  // Read in the frame of release, before the physics moves them.
  for (int i = 0; i < 10 && alive<Fireball>().empty(); ++i) w.step();
  std::vector<Fireball*> fireballs = alive<Fireball>();
  ASSERT_EQ(fireballs.size(), std::size(cases));
  std::vector<Ref<GameObject>> released;
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    const Vec2 spawn = launchers[i]->spawnPoint->transform().position();
    // Unlike bubbles, fireballs leave without any random offset, so a ten-thousandth of a unit is
    // all the distance allowed.
    auto at = std::find_if(fireballs.begin(), fireballs.end(),
                           [&](Fireball* f) { return (f->transform().position() - spawn).length() < 1e-4f; });
    ASSERT_NE(at, fireballs.end()) << "released at the spawn point";
    EXPECT_FLOAT_EQ((*at)->transform().rotation(), cases[i].heading);
    const Vec2 force = (*at)->gameObject().getComponent<ConstantForce2D>()->force;
    EXPECT_FLOAT_EQ(force.x, cases[i].force.x);
    EXPECT_FLOAT_EQ(force.y, cases[i].force.y);
    released.emplace_back(&(*at)->gameObject());
  }
  runUntil(t0, 2.0);
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    ASSERT_FALSE(gone(released[i])) << "still flying";
    const Vec2 v = released[i]->getComponent<Rigidbody2D>()->velocity();
    const Vec2 along = cases[i].force.normalized();
    // Along the push the speed must lie between 2 and 6. A body of mass 1 under a force of 5 has
    // about 5 after the second that has passed.
    EXPECT_GT(Vec2::dot(v, along), 2.0f) << "pushed its way";
    EXPECT_LT(v.length(), 6.0f) << "by the push alone, not the bubble speed";
    // The vector (-y, x) is at right angles to the push, so this is the sideways speed. For left
    // and right it also shows that the fireball doesn't sag.
    EXPECT_NEAR(Vec2::dot(v, Vec2{-along.y, along.x}), 0, 1e-3f) << "straight";
  }
}

TEST_F(Shooters, AFireballExplodesOnceOnItsFirstContactAndOnlyOnTheNinjaSetsOffTheLevelsExplosion) {
  markLevelExplosions();
  const size_t blasts = plays("explosion");
  GameObject* fireballTemplate = w.engine->findTemplate("world1/Fireball");
  ASSERT_NE(fireballTemplate, nullptr);

  // Into a wall: only its own effect, at its centre.
  GameObject* wall = piece("Ground", {{0.5f, 3}});
  const Vec2 wallAt = wall->transform().position();
  Ref<GameObject> toWall = w.engine->instantiate(*fireballTemplate, wallAt + Vec2{-1.5f, 0}, 0);
  toWall->getComponent<Rigidbody2D>()->setVelocity({5, 0});
  for (int i = 0; i < 60 && !gone(toWall); ++i) w.step();
  ASSERT_TRUE(gone(toWall)) << "removed on contact";
  std::vector<GameObject*> effects = named("FireballExplosion");
  ASSERT_EQ(effects.size(), 1u);
  // The wall is 0.5 wide, so its face lies 0.25 left of its centre, and the fireball's centre is
  // expected 0.22 before that: 0.47 in all, give or take 0.15.
  EXPECT_NEAR(effects[0]->transform().position().x, wallAt.x - 0.25f - 0.22f, 0.15f) << "where the fireball was";
  EXPECT_NEAR(effects[0]->transform().position().y, wallAt.y, 0.05f);
  EXPECT_TRUE(named("LevelExplosion").size() == 1 && named("LevelExplosionEffect").size() == 1) << "only the stand-ins";
  EXPECT_EQ(plays("explosion"), blasts);

  // Touching two bodies at once: still one explosion.
  GameObject* left = piece("Ground", {{0.5f, 1}});
  // Each block is 0.5 wide and centred 0.45 from the fireball, which puts the two faces 0.2 away
  // on either side, close enough to touch both at once.
  const Vec2 between = left->transform().position() + Vec2{0.45f, 0};
  GameObject* right = testkit::makePiece(*w.engine, "Ground", between + Vec2{0.45f, 0}, {{0.5f, 1}});
  ASSERT_NE(right, nullptr);
  Ref<GameObject> pinched = w.engine->instantiate(*fireballTemplate, between, 0);
  w.step(3);
  ASSERT_TRUE(gone(pinched));
  // Explosion effects stay in the world, so the count runs on through the test: one from the wall,
  // a second here, a third from the ninja.
  EXPECT_EQ(named("FireballExplosion").size(), 2u);

  // Into the ninja: the level's explosion and its effect where the ninja is.
  body().setGravityScale(0);
  body().setVelocity({0, 0});
  ninja->transform().setPosition({900, 60});
  w.step();
  Ref<GameObject> toNinja = w.engine->instantiate(*fireballTemplate, {898.5f, 60}, 0);
  toNinja->getComponent<Rigidbody2D>()->setVelocity({5, 0});
  for (int i = 0; i < 60 && !gone(toNinja); ++i) w.step();
  ASSERT_TRUE(gone(toNinja));
  EXPECT_EQ(named("FireballExplosion").size(), 3u);
  ASSERT_EQ(named("LevelExplosion").size(), 2u);
  ASSERT_EQ(named("LevelExplosionEffect").size(), 2u);
  const Vec2 ninjaAt = ninja->transform().position();
  EXPECT_LT((named("LevelExplosion")[1]->transform().position() - ninjaAt).length(), 0.2f);
  EXPECT_LT((named("LevelExplosionEffect")[1]->transform().position() - ninjaAt).length(), 0.2f);
  // Still compared with the count from the start of the test, so this also shows that the pinched
  // fireball made no level explosion sound.
  EXPECT_EQ(plays("explosion"), blasts + 1);
}

// ------------------------------------------------------------------ data faults

TEST_F(Shooters, AnEmitterWithoutItsProjectileWarnsOnceAndReleasesNothing) {
  // Capturing starts before the emitters are placed, so a warning given on activation is counted
  // too.
  log::LogCapture logs;
  BallShooter* pipe = place<BallShooter>("BallShooter", {1000, 80}, [](BallShooter& p) {
    p.gameObject().setName("EmptyPipe");
    p.ballToSpawn = Ref<GameObject>{};
  });
  FireBallShooter* launcher = place<FireBallShooter>("FireBallShooter", {1020, 80}, [](FireBallShooter& f) {
    f.gameObject().setName("PointlessLauncher");
    f.spawnPoint = Ref<GameObject>{};
  });
  // Long enough for three intervals of the pipe. A warning repeated at each interval would be
  // counted more than once.
  w.stepSeconds(3.1f);
  EXPECT_EQ(pipe->releasedCount(), 0);
  EXPECT_EQ(launcher->releasedCount(), 0);
  EXPECT_EQ(logs.count("BallShooter 'EmptyPipe': no ballToSpawn; nothing is released"), 1u);
  EXPECT_EQ(logs.count("FireBallShooter 'PointlessLauncher': no spawnPoint; nothing is released"), 1u);
}

}  // namespace
}  // namespace tarvolo
