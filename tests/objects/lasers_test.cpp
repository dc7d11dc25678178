// Lasers and the level's safe area: the pulsing beam's travel and restarts,
// the blinking beam's phases, what both do to the ninja, to buttons and to
// bodies they touch, their power rules, and the safe area that kills a ninja
// leaving it unheld.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "level/Tags.h"
#include "ninja/ContactKit.h"
#include "objects/ButtonOnOff.h"
#include "objects/DeathZone.h"
#include "objects/Enemy.h"
#include "objects/LaserTarget.h"
#include "objects/MovingLazer.h"
#include "objects/TimedLazerNew.h"
#include "platform/Log.h"
#include "platform/render/LineRenderer.h"
#include "testkit/LampColors.h"

namespace tarvolo {
namespace {

using testkit::ContactFixture;


// Records the tags of the objects whose contacts began with its body: a
// stand-in for an enemy, which dies on a contact with a "Lazer" object.
class TagLog : public Component {
 public:
  // Kept in the order of contact, with repeats.
  std::vector<std::string> tags;
  // Stores a copy of the tag, so the record outlives the object that was touched.
  void onCollisionEnter2D(const Collision2D& c) override { tags.push_back(c.gameObject().tag()); }
  bool saw(const std::string& tag) const { return std::find(tags.begin(), tags.end(), tag) != tags.end(); }
};

// A body moved in code that a deadly beam destroys, as a shuttling enemy.
class ShuttlingTarget : public Component, public LaserTarget {
 public:
  // A beam may report the same body many times, so tests ask for at least one hit or for none, not
  // for an exact count.
  int hits = 0;
  void hitByLaser(GameObject&) override { ++hits; }
};

class Lasers : public ContactFixture {
 protected:
  // Does not step, unlike the helper of the same name in the gravity tests: the laser tests set
  // speeds, times and power on the returned emitter, and these have to be in place before the
  // first step starts it.
  GameObject* spawn(const std::string& name, Vec2 at, float rotation = 0) {
    GameObject* prototype = w.engine->findTemplate("world3/" + name);
    EXPECT_NE(prototype, nullptr) << name;
    return prototype ? w.engine->instantiate(*prototype, at, rotation) : nullptr;
  }
  MovingLazer* moving(Vec2 at, float rotation = 0) { return spawn("MovingLazer", at, rotation)->getComponent<MovingLazer>(); }
  TimedLazerNew* timed(Vec2 at, float rotation = 0) { return spawn("TimedLazerNew", at, rotation)->getComponent<TimedLazerNew>(); }
  static float length(const LineRenderer& line) { return Vec2::distance(line.getPosition(0), line.getPosition(1)); }
  // A wall the beam cannot pass, `gap` above the beam's start.
  GameObject* wallAbove(Vec2 start, float gap) {
    // The piece is 0.5 thick and placed by its centre, so 0.25 is added to put its lower face
    // exactly `gap` above the start: a gap of 3 gives a centre at 3.25.
    return testkit::makePiece(*w.engine, "Ground", start + Vec2{0, gap + 0.25f}, {{3, 0.5f}});
  }
  // Holds the ninja still in the air at `at`.
  void holdNinjaAt(Vec2 at) {
    // Gravity and speed are both cleared, so afterwards a beam is the one thing that can move the
    // ninja.
    body().setGravityScale(0);
    body().setVelocity({0, 0});
    ninja->transform().setPosition(at);
  }
  // Loads from world1, so it cannot go through spawn, which puts world3 in front of the name.
  GameObject* floorButton(Vec2 at, float rotation) {
    GameObject* prototype = w.engine->findTemplate("world1/FloorButton");
    EXPECT_NE(prototype, nullptr);
    return prototype ? w.engine->instantiate(*prototype, at, rotation) : nullptr;
  }
  // Dynamic so that it takes part in contacts, but weightless so that it stays in the beam's path.
  GameObject* looseBody(Vec2 at) {
    GameObject* b = testkit::makePiece(*w.engine, "WoodBox", at, {{0.6f, 0.6f}});
    auto* rb = b->addComponent<Rigidbody2D>();
    rb->setBodyType(RigidbodyType2D::Dynamic);
    rb->setGravityScale(0);
    return b;
  }
};

// ------------------------------------------------------------ both beams

// Both emitters start up through one beam set-up: an emitter without its
// start point or its killing box, or too narrow to kill, says so once in
// the log under its own kind and name, and its beam starts at the emitter,
// drawn at its width, with the tip's glow beside the emitter.
struct SetUpCase {
  // Serves both as the template's name and as the start of the expected log lines.
  const char* kind;
  // The killing box is narrower than the drawn beam by 0.5 on the moving laser and by 2 on the
  // timed one, so these widths leave it exactly nothing.
  float narrowWidth;  // the drawn width that leaves the beam no killing box
};

TEST_F(Lasers, BothEmittersSetUpTheirBeamAlikeAndNameWhatIsMissing) {
  for (const SetUpCase c : {SetUpCase{"MovingLazer", 0.5f}, SetUpCase{"TimedLazerNew", 2}}) {
    SCOPED_TRACE(c.kind);
    // Made anew in each round, so a count of one refers to this emitter and not to the one before.
    log::LogCapture logs;
    GameObject* emitter = spawn(c.kind, {300, 40});
    ASSERT_NE(emitter, nullptr);
    emitter->setName("Bare");
    // The two emitters have no common type for these members, so pointers to them are collected in
    // the branches and the checks below are written once.
    LineRenderer* line = nullptr;
    Ref<GameObject>* glow = nullptr;
    Vec2* start = nullptr;
    if (auto* m = emitter->getComponent<MovingLazer>()) {
      // Cleared before the first step, as if the references had not been set in the level; the
      // step below then runs the set-up that has to cope with it.
      m->startingPoint.reset();
      m->lazerCollider.reset();
      m->lazerWidth = c.narrowWidth;
      line = m->lazer.get(), glow = &m->spawnedLazerParticleFx, start = &m->startingPosition;
    } else if (auto* t = emitter->getComponent<TimedLazerNew>()) {
      t->startingPoint.reset();
      t->lazerCollider.reset();
      t->lazerWidth = c.narrowWidth;
      line = t->lazer.get(), glow = &t->spawnedLazerParticleFx, start = &t->startingPosition;
    }
    ASSERT_TRUE(line && glow && start);
    w.step();

    const std::string who = std::string(c.kind) + " 'Bare': ";
    EXPECT_EQ(logs.count(who + "no startingPoint; the beam starts at the emitter"), 1u);
    EXPECT_EQ(logs.count(who + "no lazerCollider; the beam cannot kill"), 1u);
    EXPECT_EQ(logs.count(who + "lazerWidth"), 1u) << "the narrow width is reported";
    EXPECT_EQ(*start, emitter->transform().position());
    EXPECT_FLOAT_EQ(line->startWidth, c.narrowWidth);
    ASSERT_TRUE(*glow);
    EXPECT_EQ((*glow)->transform().parent(), emitter->transform().parent()) << "the glow is made beside the emitter";
  }
}

// ------------------------------------------------------------ moving beam

TEST_F(Lasers, AMovingBeamWithNothingInItsWayGrowsJustPastItsMaximumAndRestarts) {
  MovingLazer* laser = moving({300, 60});
  // Growth of 0.2 a frame passes the length of 3 after about 16 frames, so the 120 frames below
  // hold some seven restarts; the test asks for six.
  laser->lazerSpeed = 20;  // 0.2 units a frame
  laser->maxLineLength = 3;
  // Trigger areas (here the level's safe area round it) do not stop a beam.
  w.engine->instantiate(*w.engine->findTemplate("world3/DeathZone"), {300, 60}, 0);
  w.step();
  const LineRenderer& line = *laser->lazer;
  EXPECT_FLOAT_EQ(line.startWidth, laser->lazerWidth);
  float longest = 0;
  int restarts = 0;
  float last = 0;
  for (int i = 0; i < 120; ++i) {
    w.step();
    const float l = length(line);
    longest = std::max(longest, l);
    // The beam grows from frame to frame until it restarts, so a drop in length marks a restart.
    if (l < last) ++restarts;
    last = l;
  }
  EXPECT_GT(longest, 3.0f);
  EXPECT_LE(longest, 3.0f + 0.2f + 1e-3f) << "one frame's step past the maximum at most";
  EXPECT_GE(restarts, 6) << "it restarts every 15 frames or so";
  // The killing box runs along the drawn beam, narrower than the glow.
  const BoxCollider2D& box = *laser->lazerCollider;
  // Right after a restart the beam has almost no length; the box then keeps a least height of
  // 0.02.
  EXPECT_NEAR(box.size().y, std::max(length(line), 0.02f), 1e-4f);
  EXPECT_NEAR(box.size().x, laser->lazerWidth - 0.5f, 1e-5f);
  // The offset is the box's centre, so half its height makes the box begin at the beam's start and
  // end at the tip.
  EXPECT_NEAR(box.offset().y, box.size().y / 2, 1e-5f);
  // The tip's glow rides on the tip.
  ASSERT_NE(laser->spawnedLazerParticleFx.get(), nullptr);
  EXPECT_EQ(laser->spawnedLazerParticleFx->transform().position(), laser->movingEndPoint->transform().position());
}

TEST_F(Lasers, AMovingBeamThatMeetsAWallFlickersBetweenTheEmitterAndTheWall) {
  for (float rotation : {0.0f, -90.0f}) {
    SCOPED_TRACE(rotation == 0 ? "pointing up" : "pointing right");
    // The second round is moved 40 units to the right, since the first laser and its wall are
    // still in the scene.
    MovingLazer* laser = moving({300 + 40 * std::abs(rotation) / 90, 60}, rotation);
    laser->lazerSpeed = 10;  // 0.1 units a frame: at most 0.6 past the wall before the next line test
    w.step();
    const Vec2 start = laser->startingPoint->transform().position();
    const Vec2 up = laser->transform().up();
    // Placed along the beam by its centre: 2.25 less half the thickness of 0.5 puts the near face
    // 2 units from the start. The wall is turned with the emitter so that this face lies square
    // across the beam.
    GameObject* wall = testkit::makePiece(*w.engine, "Ground", start + up * 2.25f, {{3, 0.5f}});
    wall->transform().setRotation(rotation);
    float longest = 0;
    int restarts = 0;
    float last = 0;
    for (int i = 0; i < 240; ++i) {
      w.step();
      const float l = length(*laser->lazer);
      longest = std::max(longest, l);
      // Only a clear drop counts as a restart here. Reaching the wall takes 20 frames and the next
      // line test up to 6 more, so 240 frames hold at least nine such rounds and eight is a
      // cautious bound.
      if (l + 0.5f < last) ++restarts;
      last = l;
    }
    EXPECT_GT(longest, 2.0f) << "the beam reaches the wall";
    EXPECT_LT(longest, 2.0f + 0.7f) << "and restarts at most 0.1 s after";
    EXPECT_GE(restarts, 8);
    // The beam runs along the emitter's up.
    const Vec2 along = (laser->lazer->getPosition(1) - laser->lazer->getPosition(0)).normalized();
    // Just after a restart both ends nearly coincide and the line has no dependable direction, so
    // the check is left out for that frame.
    if (length(*laser->lazer) > 0.05f) {
      EXPECT_NEAR(Vec2::dot(along, up), 1, 1e-3f);
    }
  }
}

TEST_F(Lasers, APausedGameHoldsTheMovingBeamsTip) {
  // The tip steps per frame; with game time stopped the line test that
  // stops it at walls waits too, so the tip must wait with it.
  MovingLazer* laser = moving({300, 60});
  w.stepSeconds(0.5f);
  const Vec2 tip = laser->movingEndPoint->transform().position();
  w.engine->time().setTimeScale(0);
  // Frames go on while game time stands, so a tip that moved by a fixed step per frame without
  // regard to the time scale would show here.
  w.step(30);
  EXPECT_EQ(laser->movingEndPoint->transform().position(), tip);
  w.engine->time().setTimeScale(1);
  w.step(2);
  EXPECT_GT(laser->movingEndPoint->transform().position().y, tip.y);
}

TEST_F(Lasers, AMovingBeamKillsTheNinjaOnlyWhenPoweredButPushesItEitherWay) {
  for (bool powered : {false, true}) {  // the powered beam kills: last
    SCOPED_TRACE(powered ? "powered" : "unpowered");
    MovingLazer* laser = moving({powered ? 300.0f : 330.0f, 60});
    laser->lazerSpeed = 10;
    // Wires the emitter to a button, which makes poweredOn count; an unwired laser shines without
    // it and hides its lamp.
    laser->isControlledByButton = true;
    laser->poweredOn = powered;
    w.step();
    EXPECT_EQ(laser->lazer->enabled(), powered);
    EXPECT_EQ(laser->lazerCollider->enabled(), powered);
    EXPECT_EQ(laser->energySprite->color, powered ? testkit::kLampGreen : testkit::kLampRed);
    holdNinjaAt(laser->startingPoint->transform().position() + Vec2{0, 2});
    float topSpeed = 0;
    for (int i = 0; i < 60 && ninja->isAlive; ++i) {
      w.step();
      // The highest speed is kept because the push comes in pulses and the speed on the last frame
      // could be small.
      topSpeed = std::max(topSpeed, body().velocity().y);
    }
    EXPECT_EQ(ninja->isAlive, !powered);
    if (!powered) {
      EXPECT_GT(topSpeed, 0.2f) << "the line test pushes along the beam";
    }
    // Removed before the next round, so the unpowered beam cannot touch the ninja again while the
    // powered one is tested.
    w.engine->destroy(&laser->gameObject());
    w.step();
  }
}

TEST_F(Lasers, AMovingBeamPressesAButtonPoweredOrNot) {
  for (bool powered : {true, false}) {
    SCOPED_TRACE(powered ? "powered" : "unpowered");
    MovingLazer* laser = moving({powered ? 300.0f : 330.0f, 60});
    laser->lazerSpeed = 10;
    laser->isControlledByButton = true;
    laser->poweredOn = powered;
    // A button hanging face down across the beam, 1.5 above its start.
    GameObject* b = floorButton(Vec2{laser->transform().position().x, 60.36f + 1.5f}, 180);
    auto* button = b->getComponent<ButtonOnOff>();
    // After six frames at 0.1 units each the tip is about 0.6 up, well short of the button at 1.5,
    // so a press this early would not come from the beam reaching it.
    w.stepSeconds(0.1f);
    EXPECT_FALSE(button->pressed());
    w.stepSeconds(2);
    EXPECT_TRUE(button->pressed());
  }
}

TEST_F(Lasers, ABeamTouchesBodiesAsAnObjectTaggedLazer) {
  // An enemy dies on a contact with a "Lazer" object; so does any body
  // that listens for the tag.
  MovingLazer* laser = moving({300, 60});
  laser->lazerSpeed = 10;
  TimedLazerNew* blinking = timed({330, 60});
  blinking->setTimeActive = 1;
  blinking->setTimeDown = 1;
  GameObject* first = looseBody({300, 62});
  GameObject* second = looseBody({330, 62});
  auto* firstLog = first->addComponent<TagLog>();
  auto* secondLog = second->addComponent<TagLog>();
  // Long enough for both: the moving tip needs about 20 frames to climb 2 units, and the blinking
  // beam begins in its on phase.
  w.stepSeconds(1);
  EXPECT_TRUE(firstLog->saw(tags::Lazer));
  EXPECT_TRUE(secondLog->saw(tags::Lazer));
}

TEST_F(Lasers, ABodyMovedInCodeHearsOfADeadlyBeamThatFindsIt) {
  struct Case {
    const char* name;
    bool timedBeam;
    bool powered;
    // Zero asks for no hit at all, not just for no least number.
    int hitsAtLeast;
  };
  const Case cases[] = {
      {"pulsing, powered", false, true, 1},
      {"pulsing, unpowered", false, false, 0},
      {"blinking, powered", true, true, 1},
      {"blinking, unpowered", true, false, 0},
  };
  float x = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Power is set through the base both emitters share, so wiring and switching are written once
    // for the two kinds.
    IcanUseButton* power = nullptr;
    if (c.timedBeam) {
      TimedLazerNew* t = timed({x, 60});
      t->setTimeActive = 1;
      t->setTimeDown = 1;
      power = t;
    } else {
      MovingLazer* m = moving({x, 60});
      m->lazerSpeed = 10;
      power = m;
    }
    power->isControlledByButton = true;
    power->poweredOn = c.powered;
    GameObject* body = testkit::makePiece(*w.engine, "Untagged", {x, 62}, {{0.6f, 0.6f}});
    // Kinematic, so physics does not push it about; the test is about whether the beam itself
    // tells such a body that it was found.
    body->addComponent<Rigidbody2D>()->setBodyType(RigidbodyType2D::Kinematic);
    auto* target = body->addComponent<ShuttlingTarget>();
    w.stepSeconds(1);
    if (c.hitsAtLeast > 0) {
      EXPECT_GE(target->hits, c.hitsAtLeast);
    } else {
      EXPECT_EQ(target->hits, 0);
    }
    x += 30;
  }
}

TEST_F(Lasers, BeamsKillStandingAndShuttlingEnemies) {
  struct Case {
    const char* name;
    const char* enemyTemplate;
    // Two units to the left put the beam at the middle of the run, so the shuttle has to cross it.
    float placedLeft;  // a shuttle runs 4 units right from where it is placed
    bool timedBeam;
  };
  const Case cases[] = {
      {"pulsing beam, standing enemy", "world1/Enemy", 0, false},
      {"pulsing beam, shuttling enemy", "world1/EnemyMoving", 2, false},
      {"blinking beam, standing enemy", "world1/Enemy", 0, true},
      {"blinking beam, shuttling enemy", "world1/EnemyMoving", 2, true},
  };
  float x = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.timedBeam) {
      TimedLazerNew* t = timed({x, 60});
      t->setTimeActive = 1;
      t->setTimeDown = 1;
    } else {
      moving({x, 60})->lazerSpeed = 10;
    }
    GameObject* prototype = w.engine->findTemplate(c.enemyTemplate);
    ASSERT_NE(prototype, nullptr);
    // Standing on nothing, held up, or shuttling across the beam.
    GameObject* placed = w.engine->instantiate(*prototype, {x - c.placedLeft, 62}, 0);
    Enemy* enemy = placed->getComponentInChildren<Enemy>();
    ASSERT_NE(enemy, nullptr);
    // A standing enemy has no ground under it here and would drop out of the beam's path before
    // being hit.
    if (Rigidbody2D* rb = enemy->rigid2D.get(); rb && rb->isDynamic()) rb->setGravityScale(0);
    // Turns false once the object is destroyed, so it can be tested after the steps, when the
    // plain enemy pointer must no longer be used.
    Ref<GameObject> enemyObject = &enemy->gameObject();
    // Read anew for each case, because the enemies of earlier cases have changed the count
    // already.
    const int before = w.controller->enemyAmount;
    w.stepSeconds(2);
    EXPECT_FALSE(enemyObject) << "the enemy is gone";
    EXPECT_EQ(w.controller->enemyAmount, before - 1) << "one objective done";
    x += 30;
  }
}

// ------------------------------------------------------------ timed beam

TEST_F(Lasers, ATimedBeamIsOnAndOffForItsSetTimesAndEndsAtTheFirstObstacle) {
  TimedLazerNew* laser = timed({300, 60});
  laser->setTimeActive = 0.5f;
  laser->setTimeDown = 0.5f;
  w.step();
  const Vec2 start = laser->startingPoint->transform().position();
  const Vec2 farthest = laser->maxEndPoint->transform().position();
  // Frames on and off over three seconds, and where the beam ended.
  std::vector<bool> on;
  for (int i = 0; i < 180; ++i) {
    w.step();
    // A frame counts as on when the beam is both drawn and deadly; if the two switched at
    // different times, the run lengths below would come out wrong.
    on.push_back(laser->lazer->enabled() && laser->lazerCollider->enabled());
  }
  // Turns the frames into lengths of equal stretches: on, on, off, off, off becomes 2, 3. The
  // first frame is counted by the initial 1.
  std::vector<int> runs{1};
  for (size_t i = 1; i < on.size(); ++i) {
    if (on[i] == on[i - 1]) ++runs.back();
    else runs.push_back(1);
  }
  ASSERT_GE(runs.size(), 5u);
  // Half a second is 30 frames. The first and last runs are left out since the recording cuts into
  // them.
  for (size_t i = 1; i + 1 < runs.size(); ++i) EXPECT_NEAR(runs[i], 30, 2) << "run " << i;
  EXPECT_EQ(laser->lazer->getPosition(1), farthest) << "nothing in the way: the beam reaches maxEndPoint";
  EXPECT_EQ(laser->lazer->getPosition(0), start);
  EXPECT_NEAR(laser->lazerCollider->size().x, laser->lazerWidth - 2, 1e-5f);

  wallAbove(start, 3);
  // A full cycle lasts one second, so 1.1 s includes a fresh on phase in which the beam's end is
  // found again.
  w.stepSeconds(1.1f);
  EXPECT_NEAR(laser->ourHitPos.y, start.y + 3, 1e-3f) << "the beam ends on the wall";
  EXPECT_NEAR(laser->lazerCollider->size().y, 3, 1e-3f);
  EXPECT_EQ(laser->spawnedLazerParticleFx->transform().position(), laser->ourHitPos);
  // A solid "OutOfMap" piece in the way leaves the end where it was.
  const Vec2 before = laser->ourHitPos;
  // Its lower face is 1 unit above the start, nearer than the wall at 3. If it stopped the beam,
  // the end would move from 3 down to 1.
  testkit::makePiece(*w.engine, "OutOfMap", start + Vec2{0, 1.25f}, {{3, 0.5f}});
  w.stepSeconds(1.1f);
  EXPECT_EQ(laser->ourHitPos, before);
}

TEST_F(Lasers, ATimedBeamHoldsAButtonOnlyInItsOnPhase) {
  TimedLazerNew* laser = timed({300, 60});
  laser->setTimeActive = 1;
  // The dark phase has to outlast the button's own second, or the beam would press the button
  // again before the release could be seen.
  laser->setTimeDown = 2;
  auto* button = floorButton({300, 60.38f + 1.5f}, 180)->getComponent<ButtonOnOff>();
  w.step(3);
  ASSERT_TRUE(laser->active);
  EXPECT_TRUE(button->pressed());
  while (laser->active) w.step();
  EXPECT_FALSE(laser->lazer->enabled());
  w.stepSeconds(0.9f);
  EXPECT_TRUE(button->pressed()) << "the button holds for its own second";
  // 0.9 + 0.2 = 1.1 s after the beam went dark, just past the second for which the button holds.
  w.stepSeconds(0.2f);
  EXPECT_FALSE(button->pressed());
}

TEST_F(Lasers, AnUnpoweredTimedBeamIsDarkAndHarmlessAndHoldsItsPlaceInTheCycle) {
  TimedLazerNew* laser = timed({300, 60});
  laser->setTimeActive = 2;
  laser->setTimeDown = 2;
  laser->isControlledByButton = true;
  w.stepSeconds(0.5f);
  ASSERT_TRUE(laser->active);
  EXPECT_TRUE(laser->lazer->enabled());
  laser->powerOff();
  // Read after the power went off and compared a second later: the phase timer must stand still
  // meanwhile. Half a second of the 2 was used, so about 1.5 s of the on phase remain and the beam
  // comes back deadly.
  const float left = laser->timeActive;
  holdNinjaAt(laser->startingPoint->transform().position() + Vec2{0, 2});
  w.stepSeconds(1);
  EXPECT_TRUE(ninja->isAlive);
  EXPECT_FLOAT_EQ(laser->timeActive, left);
  EXPECT_FALSE(laser->lazer->enabled());
  EXPECT_FALSE(laser->lazerCollider->enabled());
  EXPECT_FALSE(laser->spawnedLazerParticleFx->activeSelf());
  EXPECT_EQ(laser->energySprite->color, testkit::kLampRed);
  laser->powerOn();
  w.stepSeconds(0.3f);
  EXPECT_FALSE(ninja->isAlive) << "back on, in its on phase, it kills";
}

TEST_F(Lasers, PoweringATimedBeamOnInItsOffPhaseKeepsItDark) {
  TimedLazerNew* laser = timed({300, 60});
  laser->setTimeActive = 0.2f;
  laser->setTimeDown = 3;
  laser->isControlledByButton = true;
  w.stepSeconds(0.5f);
  ASSERT_FALSE(laser->active);
  // No frame runs between the two calls and the checks, so the calls themselves have to set the
  // line and the box, and must look at the phase before lighting them.
  laser->powerOff();
  laser->powerOn();
  EXPECT_FALSE(laser->lazer->enabled());
  EXPECT_FALSE(laser->lazerCollider->enabled());
}

// ------------------------------------------------------------ both emitters

TEST_F(Lasers, BeamFramesCycleAtTheirOwnPaceAndASingleFrameStays) {
  struct Case {
    bool timedBeam;
    std::vector<std::string> frames;
    float frameTime;
  };
  const Case cases[] = {
      {false, {"a.svg", "b.svg", "c.svg"}, 0.1f},
      {true, {"a.svg", "b.svg", "c.svg"}, 0.075f},
      {false, {"only.svg"}, 0.1f},
      {true, {"only.svg"}, 0.075f},
  };
  float x = 300;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.timedBeam ? "timed" : "moving") << ", " << c.frames.size() << " frames");
    LineRenderer* line = nullptr;
    if (c.timedBeam) {
      TimedLazerNew* t = timed({x, 60});
      t->lazerSpritesForAnim = c.frames;
      // Keeps the timed beam in its on phase for the whole measurement, so a dark phase cannot
      // interrupt the frames.
      t->setTimeActive = 10;
      line = t->lazer.get();
    } else {
      MovingLazer* m = moving({x, 60});
      m->lazerSpritesForAnim = c.frames;
      line = m->lazer.get();
    }
    x += 30;
    w.step();
    std::vector<std::string> seen{line->sprite};
    // The added 0.5 rounds to the nearest frame: 0.1 s gives 42 frames, and 0.075 s gives 31.5,
    // taken as 32.
    const int frames = static_cast<int>(c.frameTime * 60 * 7 + 0.5f);  // seven frame times
    for (int i = 0; i < frames; ++i) {
      w.step();
      // Records changes of picture only, so a frame shown for several steps appears once and the
      // list can be compared with the order of the cycle.
      if (line->sprite != seen.back()) seen.push_back(line->sprite);
    }
    if (c.frames.size() == 1) {
      EXPECT_EQ(seen, (std::vector<std::string>{"only.svg"}));
    } else {
      ASSERT_GE(seen.size(), 6u);
      for (size_t i = 0; i < 6; ++i) EXPECT_EQ(seen[i], c.frames[i % 3]) << i;
    }
  }
}

TEST_F(Lasers, AFloorButtonSwitchesALaserWiredToItByName) {
  MovingLazer* laser = moving({300, 60});
  // Named before the first step, in which the button looks up its objects by name.
  laser->gameObject().setName("GateLaser");
  laser->isControlledByButton = true;
  laser->poweredOn = true;
  // Far from the laser, so the beam cannot press the button and turnButtonOn is what switches it.
  auto* button = floorButton({340, 50}, 0)->getComponent<ButtonOnOff>();
  button->nameOfObjsControlledByButton = {"GateLaser"};
  button->buttonTurnsOnObjects = false;  // pressing switches the laser off
  w.step();
  ASSERT_EQ(button->objsControlledByButton.size(), 1u);
  EXPECT_TRUE(laser->lazer->enabled());
  button->turnButtonOn();
  EXPECT_FALSE(laser->poweredOn);
  EXPECT_FALSE(laser->lazer->enabled());
  EXPECT_EQ(laser->energySprite->color, testkit::kLampRed);
  // Past the one second that the button stays pressed, so its release has taken effect.
  w.stepSeconds(1.2f);
  EXPECT_TRUE(laser->poweredOn) << "released, the button powers it back on";
  EXPECT_TRUE(laser->lazerCollider->enabled());
  EXPECT_EQ(laser->energySprite->color, testkit::kLampGreen);
}

TEST_F(Lasers, AnUnwiredLaserHidesItsLampAndARepeatedPowerOnDoesNotRestartTheBeam) {
  TimedLazerNew* unwired = timed({330, 60});
  TimedLazerNew* laser = timed({300, 60});
  // Ten seconds of on phase, so neither beam goes dark by its own timing during the test.
  laser->setTimeActive = unwired->setTimeActive = 10;
  laser->isControlledByButton = true;
  w.stepSeconds(0.2f);
  EXPECT_FALSE(unwired->energySprite->enabled());
  EXPECT_TRUE(unwired->lazer->enabled());
  EXPECT_TRUE(laser->energySprite->enabled());
  EXPECT_TRUE(laser->lazer->enabled());
  // Waits for index 2 because a restart leaves the index at 1; from there a restart and no change
  // give different numbers. Ten frames are enough, as a picture lasts 0.075 s, under five frames.
  for (int i = 0; i < 10 && laser->currentAnimIndex != 2; ++i) w.step();
  const int frame = laser->currentAnimIndex;
  ASSERT_EQ(frame, 2);
  laser->powerOn();
  EXPECT_EQ(laser->currentAnimIndex, frame) << "already on: nothing changes";
  laser->powerOff();
  laser->powerOn();
  EXPECT_EQ(laser->currentAnimIndex, 1) << "a real power change restarts the animation at its first frame";
  EXPECT_TRUE(laser->lazer->enabled());
}

// ------------------------------------------------------------ safe area

struct LeaveCase {
  const char* name;
  // Sets isInteracting, the state a piece gives the ninja while it has hold of it.
  bool held;
  // The ninja stays where it is and its collider goes instead, which ends the contact with the
  // area just as moving out would.
  bool colliderOff;
  bool killed;
};

// gtest uses this to print the parameter when a case fails; without it the struct is shown as raw
// bytes.
std::ostream& operator<<(std::ostream& os, const LeaveCase& c) { return os << c.name; }

class SafeArea : public Lasers, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(SafeArea, LeavingItKillsAFreeNinjaOnly) {
  const LeaveCase& c = GetParam();
  GameObject* zone = w.engine->instantiate(*w.engine->findTemplate("world3/DeathZone"), {300, 60}, 0);
  ASSERT_NE(zone->getComponent<DeathZone>(), nullptr);
  holdNinjaAt({300, 60});
  // Gives the area time to register the ninja, since one that was not inside has nothing to leave.
  w.step(3);
  ninja->isInteracting = c.held;
  if (c.colliderOff) {
    ninja->hidePlayerForPortal(false);
  } else {
    ninja->transform().setPosition({300, 60 + 15});
  }
  w.step(3);
  EXPECT_EQ(ninja->isAlive, !c.killed);
}

INSTANTIATE_TEST_SUITE_P(Leaves, SafeArea,
                         ::testing::Values(LeaveCase{"free", false, false, true},
                                           LeaveCase{"held_by_a_piece", true, false, false},
                                           LeaveCase{"collider_switched_off", false, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Lasers, ANinjaLaunchedInsideTheSafeAreaHasNotLeftIt) {
  w.engine->instantiate(*w.engine->findTemplate("world3/DeathZone"), {300, 60}, 0);
  holdNinjaAt({300, 60});
  w.step(3);
  // Not held, so being held cannot be what spares the ninja when its collider changes below.
  ninja->isInteracting = false;
  // Waiting at its anchor the ninja's collider is a trigger; the launch makes
  // it solid, and the changed collider reports leaving every area.
  ninja->circleCol2D->setIsTrigger(true);
  w.step(2);
  ninja->circleCol2D->setIsTrigger(false);
  w.step(2);
  EXPECT_TRUE(ninja->isAlive) << "launched inside the area";
  // The ninja now really moves out and dies, which shows that the area was still watching it after
  // the launch.
  ninja->transform().setPosition({300, 75});
  w.step(3);
  EXPECT_FALSE(ninja->isAlive) << "moved out it has left";
}

TEST_F(Lasers, AHeldNinjaThatLeftTheSafeAreaIsKilledWhenItLeavesAgainFree) {
  w.engine->instantiate(*w.engine->findTemplate("world3/DeathZone"), {300, 60}, 0);
  holdNinjaAt({300, 60});
  w.step(3);
  ninja->isInteracting = true;
  ninja->transform().setPosition({300, 75});
  w.step(3);
  // Letting go outside the area changes nothing by itself: the kill is decided at the moment of
  // leaving, and that passed while the ninja was held.
  ninja->isInteracting = false;
  w.step(3);
  EXPECT_TRUE(ninja->isAlive) << "outside but no new leave: no test";
  // Back inside first, because a new leave needs a new entry.
  ninja->transform().setPosition({300, 60});
  w.step(3);
  ninja->transform().setPosition({300, 75});
  w.step(3);
  EXPECT_FALSE(ninja->isAlive);
}

}  // namespace
}  // namespace tarvolo
