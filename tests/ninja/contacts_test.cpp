// The ninja's contact handler: hit effects and the hit-stop, the breaking
// abilities, the moves level objects make it perform, and the tricks its
// Score component counts.
#include <cmath>

#include "ContactKit.h"
#include "level/ScreenShake.h"
#include "level/UIManager.h"
#include "ninja/BreakEffectSpawner.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/NinjaContactReaction.h"
#include "platform/Camera.h"
#include "platform/anim/Animator.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/TrailRenderer.h"

namespace tarvolo {
namespace {

using testkit::ContactFixture;
using testkit::PieceOptions;

// A level object the ninja knows nothing of: it records the ninja's contacts
// and whether the ninja was still alive when it heard of each.
class ContactRecorder : public Component, public NinjaContactReaction {
 public:
  // One entry per contact in order of arrival, so comparing the list with {true} checks two things
  // at once: there was a single contact, and the ninja was alive during it.
  std::vector<bool> aliveAtContact;
  Vec2 lastPoint{};
  void onNinjaContact(Skull& ninja, const ContactPoint2D& contact) override {
    aliveAtContact.push_back(ninja.isAlive);
    lastPoint = contact.point;
  }
};

// A breakable piece's material: records the break effects asked of it.
class BreakEffectRecorder : public Component, public BreakEffectSpawner {
 public:
  std::vector<std::pair<std::string, Vec2>> effects;
  void destroyStone(Vec2 at) override { effects.emplace_back("stone", at); }
  void destroySpikeBall(Vec2 at) override { effects.emplace_back("spikeBall", at); }
};

TEST_F(ContactFixture, GroundGivesAtMostOneHitEffectPerQuarterSecondAndNeverAHitStop) {
  GameObject* ground = piece("Ground", {{6, 0.5f}});
  auto* probe = ground->getComponent<testkit::ContactProbe>();
  std::set<std::uint32_t> seen;
  // Starting the last frame at -1000 makes the first gap at least 1000, so the first effect does
  // not lower the minimum; only the distances between real effects can.
  int lastEffectFrame = -1000, shortestGap = 1000;
  for (int frame = 0; frame < 120; ++frame) {
    if (frame % 6 == 0) {  // hop onto the ground ten times a second
      ninja->transform().setPosition(ground->transform().position() + Vec2{0, 0.75f});
      body().setVelocity({0, -3});
    }
    w.step();
    ASSERT_NE(w.engine->time().timeScale(), 0.0f) << "the ground never stops time (frame " << frame << ")";
    bool fresh = false;
    for (const char* name : {"HitFxOne", "HitFxTwo"}) {
      // The insert must stay on the left of the ||. With fresh first, a true value would skip the
      // insert, and the unrecorded id would pass for a new effect one frame later.
      for (std::uint32_t id : effects(name)) fresh = seen.insert(id).second || fresh;
    }
    if (fresh) {
      shortestGap = std::min(shortestGap, frame - lastEffectFrame);
      lastEffectFrame = frame;
    }
  }
  EXPECT_GE(probe->contacts, 15) << "the ninja landed again and again";
  EXPECT_GE(seen.size(), 5u);
  // At 60 frames a second the cooldown is 15 frames, so effects at frames 0, 15 and so on up to
  // 105 make 8 in the 120 frames; the limit of 9 leaves one over.
  EXPECT_LE(seen.size(), 9u);
  EXPECT_GE(shortestGap, 15) << "0.25 s of game time between two effects";
}

TEST_F(ContactFixture, AHitStopComesOnlyWithANewKindOfObject) {
  GameObject* box = piece("WoodBox");
  GameObject* stoneA = piece("Stone");
  GameObject* stoneB = piece("Stone");
  std::vector<bool> stops;
  for (GameObject* p : {box, stoneA, stoneB}) {
    stops.push_back(landOn(*p));
    // The hit-stop holds game time still for 0.1 s of real time, and the 0.25 s cooldown runs in
    // game time, so the two need 0.35 s together; half a second covers both.
    w.stepSeconds(0.5f);  // the stop ends, the effect cools down
    EXPECT_EQ(w.engine->time().timeScale(), 1.0f);
  }
  // WoodBox is new, Stone differs from the WoodBox before it, and the second Stone matches the
  // kind kept in lastHitObj although it is another object.
  EXPECT_EQ(stops, (std::vector<bool>{true, true, false}));
  EXPECT_EQ(ninja->lastHitObj, "Stone");
}

TEST_F(ContactFixture, AHitStopEndsAtFullSpeedEvenInSlowMotionButNotInThePauseMenu) {
  w.engine->time().setTimeScale(0.25f);  // the victory slow motion
  ninja->ninjaVfxCooldownTimer = 0;
  ninja->createActionFx(ninja->transform().position(), "WoodBox");
  EXPECT_EQ(w.engine->time().timeScale(), 0.0f);
  // Three frames are 0.05 s, inside the stop's 0.1 s; the five after them bring it to about 0.13
  // s, past its end. The time scale is 0 meanwhile, so the stop cannot be timed in scaled time.
  w.step(3);
  EXPECT_EQ(w.engine->time().timeScale(), 0.0f) << "0.1 s of real time";
  w.step(5);
  EXPECT_EQ(w.engine->time().timeScale(), 1.0f);

  GameObject* screens = w.engine->createObject("UIManager");
  UIManager* ui = screens->addComponent<UIManager>();
  w.step();
  ui->PauseBtn_Onclick();
  ASSERT_TRUE(ui->isPaused());
  ninja->ninjaVfxCooldownTimer = 0;
  // The kind differs from the WoodBox of the first call because a repeated kind starts no
  // hit-stop, and then there would be nothing to disturb the pause.
  ninja->createActionFx(ninja->transform().position(), "Stone");
  w.stepSeconds(0.5f);
  EXPECT_EQ(w.engine->time().timeScale(), 0.0f) << "the pause keeps time still";
  ui->ContinueBtn_Onclick();
  EXPECT_EQ(w.engine->time().timeScale(), 1.0f);
}

TEST_F(ContactFixture, SpikeBreakBreaksTheFirstSpikeBallOfTheLevelPlayOnly) {
  ninja->abilitiesCheck->spikeBreak = true;
  // The true asks for a round piece, which is why the checks below fetch a CircleCollider2D and
  // not a box.
  GameObject* first = piece("InstantDeath", {{1, 1}, true});
  GameObject* second = piece("InstantDeath", {{1, 1}, true});

  landOn(*first, {3, -5});
  w.step();
  EXPECT_TRUE(ninja->isAlive);
  // The flag sits on the controller, not on the ninja or the ball. Once it is set, the next spike
  // ball kills even though spikeBreak is still on.
  EXPECT_TRUE(w.controller->hasBrokenSpikeBall);
  EXPECT_FALSE(first->getComponent<CircleCollider2D>()->enabled());
  EXPECT_FALSE(first->getComponent<SpriteRenderer>()->enabled());
  EXPECT_EQ(plays("breakSpikeBall"), 1u);

  landOn(*second);
  EXPECT_FALSE(ninja->isAlive);
  EXPECT_EQ(ninja->animState, "HURT");
  EXPECT_TRUE(second->getComponent<CircleCollider2D>()->enabled()) << "the second ball stays whole";
}

TEST_F(ContactFixture, BreakingKeepsMostOfTheSpeedOfAMomentBefore) {
  ninja->abilitiesCheck->stoneBreak = true;
  GameObject* stone = piece("Stone");
  auto* material = stone->addComponent<BreakEffectRecorder>();
  landOn(*stone);
  // Sampled every 0.2 s, so the speed before the contact.
  const Vec2 cached = ninja->velocityCache;
  // The ninja leaves with nine tenths of the cached speed, not of what the collision left it: a
  // cached y of -5 would come out near -4.5.
  EXPECT_NEAR(body().velocity().x, cached.x * 0.9f, 0.15f);
  EXPECT_NEAR(body().velocity().y, cached.y * 0.9f, 0.15f);
  EXPECT_TRUE(w.controller->hasBrokenStone);
  EXPECT_FALSE(stone->getComponent<BoxCollider2D>()->enabled());
  EXPECT_EQ(plays("samStoneBreak"), 1u);
  ASSERT_EQ(material->effects.size(), 1u) << "the stone's material shows its break";
  EXPECT_EQ(material->effects[0].first, "stone");
  EXPECT_EQ(material->effects[0].second, stone->transform().position());
}

// The two tags share one flag, hasBrokenSpinner, so breaking the Spinner uses up the break for the
// SpinnerWood too. The wooden piece's child has a collider as well as a sprite, to show that
// neither is switched off when the break is refused.
TEST_F(ContactFixture, BothSpinnerKindsShareOneBreak) {
  ninja->abilitiesCheck->spinnerBreak = true;
  GameObject* spinner = piece("Spinner");
  GameObject* blade = w.engine->createObject("Blade", &spinner->transform());
  blade->addComponent<SpriteRenderer>()->setSprite("art/sandbox/post.svg");
  GameObject* wooden = piece("SpinnerWood");
  GameObject* plank = w.engine->createObject("Plank", &wooden->transform());
  plank->addComponent<SpriteRenderer>()->setSprite("art/sandbox/post.svg");
  plank->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});

  landOn(*spinner);
  EXPECT_TRUE(w.controller->hasBrokenSpinner);
  EXPECT_FALSE(spinner->getComponent<BoxCollider2D>()->enabled());
  EXPECT_FALSE(blade->getComponent<SpriteRenderer>()->enabled()) << "its child sprites hide too";

  w.stepSeconds(0.3f);
  landOn(*wooden);
  EXPECT_TRUE(wooden->getComponent<BoxCollider2D>()->enabled()) << "after a spinner, a wooden one stays whole";
  EXPECT_TRUE(plank->getComponent<BoxCollider2D>()->enabled());
  EXPECT_TRUE(plank->getComponent<SpriteRenderer>()->enabled());
}

TEST_F(ContactFixture, WithoutTheAbilityNothingBreaks) {
  GameObject* stone = piece("Stone");
  GameObject* boulder = piece("Boulder", {{1, 1}, true});
  landOn(*stone);
  w.stepSeconds(0.3f);
  landOn(*boulder);
  EXPECT_TRUE(stone->getComponent<BoxCollider2D>()->enabled());
  EXPECT_TRUE(boulder->getComponent<CircleCollider2D>()->enabled());
  EXPECT_FALSE(w.controller->hasBrokenStone || w.controller->hasBrokenBoulder);
  EXPECT_TRUE(ninja->isAlive);
}

TEST_F(ContactFixture, ALevelObjectReactsThroughItsOwnComponentBeforeTheNinjasTagRules) {
  GameObject* plain = piece("Untagged");
  auto* onPlain = plain->addComponent<ContactRecorder>();
  landOn(*plain);
  ASSERT_EQ(onPlain->aliveAtContact, (std::vector<bool>{true}));
  EXPECT_LT((onPlain->lastPoint - plain->transform().position()).length(), 1.5f) << "the contact point is on the piece";

  // A laser kills the ninja by its tag; the object's own reaction ran first.
  w.stepSeconds(0.3f);
  GameObject* laser = piece("Lazer");
  auto* onLaser = laser->addComponent<ContactRecorder>();
  landOn(*laser);
  // The landing ends with isAlive false. Had the tag rule run before the reaction, the recorder
  // would have noted false instead of true.
  EXPECT_EQ(onLaser->aliveAtContact, (std::vector<bool>{true}));
  EXPECT_FALSE(ninja->isAlive);
}

TEST_F(ContactFixture, TheBouncePadShakesTheCameraAndABareBounceTagDoesNot) {
  auto* shaker = w.camera->gameObject().addComponent<ScreenShake>();
  GameObject* bare = piece("Bounce");
  landOn(*bare);
  EXPECT_EQ(shaker->ShakeTimer, 0.0f) << "the shake is the pad's reaction, not the tag's";

  GameObject* prototype = w.engine->findTemplate("world1/BouncePad");
  ASSERT_NE(prototype, nullptr);
  GameObject* pad = w.engine->instantiate(*prototype, {bare->transform().position().x + 20, 60}, 0);
  w.stepSeconds(0.3f);
  landOn(*pad);
  EXPECT_GT(shaker->ShakeTimer, 0.4f);
  EXPECT_FLOAT_EQ(shaker->ShakeAmount, 0.05f);
}

TEST_F(ContactFixture, OutOfMapPutsTheNinjaBackOnItsAnchorAndSpendsOne) {
  GameObject* outside = piece("OutOfMap", {{6, 2}, false, true});
  ninja->isInteracting = false;
  // The area is 2 high, so its top edge is 1 above its centre and the ninja starts half a unit
  // over that edge, moving down.
  ninja->transform().setPosition(outside->transform().position() + Vec2{0, 1.5f});
  body().setVelocity({0, -5});
  // The loop stops in the frame the throw is called off, or after 60 frames, so the checks see the
  // ninja just as it was put back.
  for (int i = 0; i < 60 && ninja->isBallThrown; ++i) w.step();
  EXPECT_FALSE(ninja->isBallThrown);
  EXPECT_EQ(ninja->transform().position(), anchor());
  EXPECT_TRUE(body().isKinematic());
  EXPECT_TRUE(ninja->catapultLineFront->enabled());
  EXPECT_EQ(w.controller->getNinjasUsed(), 1);
  EXPECT_TRUE(ninja->isAlive) << "the same ninja waits for its next launch";
}

// ------------------------------------------------------------------ moves

struct MoveCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table cannot capture anything; what they need
  // comes in through the Skull.
  void (*move)(Skull&);
  Vec2 velocity;
  // The value expected of isInteracting after the move. In the rope and swim moves it equals the
  // last argument passed.
  bool staysHeld;
  const char* state;  // empty: unchanged
};

std::ostream& operator<<(std::ostream& os, const MoveCase& c) { return os << c.name; }

class Moves : public ContactFixture, public ::testing::WithParamInterface<MoveCase> {};

TEST_P(Moves, TheMoveGivesItsImpulseAndState) {
  const MoveCase& c = GetParam();
  GameObject* platform = w.engine->createObject("Platform");
  ninja->transform().setParent(&platform->transform(), true);
  // From rest, the velocity read after the move is the move's own push. No step runs in between,
  // so gravity cannot bend it and a tolerance of 1e-4 is enough.
  body().setVelocity({0, 0});
  ninja->setAnimState("SWIM");
  c.move(*ninja);
  EXPECT_NEAR(body().velocity().x, c.velocity.x, 1e-4f);
  EXPECT_NEAR(body().velocity().y, c.velocity.y, 1e-4f);
  EXPECT_EQ(ninja->transform().parent(), nullptr) << "detached from what carried it";
  EXPECT_EQ(ninja->isInteracting, c.staysHeld);
  // An empty state string starts with the null character, so the expected value falls back to
  // SWIM, the state set before the move.
  EXPECT_EQ(ninja->animState, c.state[0] ? c.state : "SWIM");
  EXPECT_TRUE(body().isDynamic());
}

// Where a move takes a bool first, it picks the side, with true for right and positive x. In the
// rope and swim moves a true second argument keeps the hold and leaves the state alone:
// throughFromRope(false, true) gives {-5, 6}, isInteracting true and SWIM. GoogleTest needs the
// case names to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ninja, Moves,
    ::testing::Values(
        MoveCase{"PlatformLeft", [](Skull& s) { s.jumpFromMovingPlatform(false); }, {-5, 5}, false, "JUMPHIGH"},
        MoveCase{"PlatformRight", [](Skull& s) { s.jumpFromMovingPlatform(true); }, {5, 5}, false, "JUMPHIGH"},
        MoveCase{"PlatformUp", [](Skull& s) { s.jumpFromMovingPlatformUp(1.5f); }, {1.5f, 8}, false, "JUMPHIGH"},
        MoveCase{"FenceLeft", [](Skull& s) { s.throughFromFence(false); }, {-3, 3}, false, "JUMPHIGH"},
        MoveCase{"RopeRight", [](Skull& s) { s.throughFromRope(true, false); }, {5, 6}, false, "JUMPHIGH"},
        MoveCase{"RopeWhileSwimming", [](Skull& s) { s.throughFromRope(false, true); }, {-5, 6}, true, ""},
        MoveCase{"WaterExitLeft", [](Skull& s) { s.exitFromWater(false, false); }, {-4, 5}, false, "JUMPHIGH"},
        MoveCase{"SwimStroke", [](Skull& s) { s.swimInWater(true, false); }, {4, 4}, false, ""},
        MoveCase{"SwimmingKeepsHold", [](Skull& s) { s.swimInWater(false, true); }, {-4, 4}, true, ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactFixture, TheSwimStrokeTriggerPlaysOneStrokeAndReturnsToSwimming) {
  Animator& anim = *ninja->getOurAnimator();
  ninja->setAnimState("SWIM");
  w.step(2);
  ASSERT_EQ(anim.currentState(), "SWIM");
  ninja->swimInWater(true, true);
  w.step();
  EXPECT_EQ(anim.currentState(), "SWIM2");
  // Counting the frame before, the two checks fall at about 0.22 s and 0.57 s after the trigger,
  // so the stroke's length has to lie between them.
  w.stepSeconds(0.2f);
  EXPECT_EQ(anim.currentState(), "SWIM2") << "the SWIM bool does not cut the stroke short";
  w.stepSeconds(0.35f);
  EXPECT_EQ(anim.currentState(), "SWIM");
}

TEST_F(ContactFixture, PlanetsAndBarrelsPushAwayFromTheirCentre) {
  const Vec2 at = ninja->transform().position();
  body().setVelocity({0, 0});
  // The offset has length 5, so the unit direction away from the centre is (0.6, 0.8), and a force
  // of 10 gives (6, 8); the distance does not scale the push.
  ninja->jumpFromPlanet(at + Vec2{-3, -4}, 10);  // centre down-left: pushed up-right
  EXPECT_NEAR(body().velocity().x, 6, 1e-3f);
  EXPECT_NEAR(body().velocity().y, 8, 1e-3f);
  EXPECT_FALSE(ninja->isInteracting);
  EXPECT_EQ(ninja->animState, "JUMPHIGH");

  body().setVelocity({0, 0});
  ninja->shootFromBarrel(at + Vec2{0, -1}, 7);
  EXPECT_NEAR(body().velocity().x, 0, 1e-3f);
  EXPECT_NEAR(body().velocity().y, 7, 1e-3f);
  EXPECT_EQ(ninja->animState, "FLIP");
}

TEST_F(ContactFixture, HangingOnARopeAndCrossingAPortal) {
  ninja->ResetAtCurrentPosition();
  // With the simulation off nothing moves the body, so its position can be compared exactly after
  // half a second.
  EXPECT_FALSE(body().simulated());
  EXPECT_TRUE(body().isKinematic());
  EXPECT_TRUE(collider().isTrigger());
  const Vec2 hanging = ninja->transform().position();
  w.stepSeconds(0.5f);
  EXPECT_EQ(ninja->transform().position(), hanging);

  ninja->hidePlayerForPortal(false);
  EXPECT_FALSE(collider().enabled());
  EXPECT_FALSE(ninja->ourPlayersTrail->enabled());
  ninja->hidePlayerForPortal(true);
  EXPECT_TRUE(collider().enabled());
}

TEST_F(ContactFixture, ArrowsShowOneDirectionAtATime) {
  for (const char* name : {"Left", "Right", "Up"}) {
    GameObject* arrow = w.engine->createObject(std::string("Arrow") + name, &ninja->transform());
    if (name[0] == 'L') ninja->arrowLeft = arrow;
    if (name[0] == 'R') ninja->arrowRight = arrow;
    if (name[0] == 'U') ninja->arrowUp = arrow;
  }
  // A tilt planted on purpose, which the up arrow must lose when it is shown.
  ninja->arrowUp->transform().setRotation(40);
  ninja->setArrowDirection(arrowDirection::up);
  EXPECT_TRUE(ninja->arrowUp->activeSelf());
  EXPECT_FALSE(ninja->arrowLeft->activeSelf());
  EXPECT_FLOAT_EQ(ninja->arrowUp->transform().rotation(), 0) << "the up arrow starts upright";
  ninja->setArrowDirection(arrowDirection::left);
  EXPECT_TRUE(ninja->arrowLeft->activeSelf());
  EXPECT_FALSE(ninja->arrowUp->activeSelf());
  EXPECT_FALSE(ninja->arrowRight->activeSelf());
}

// ------------------------------------------------------------------ tricks

TEST_F(ContactFixture, AnObjectScoresOncePerComboAndAgainInTheNext) {
  GameObject* box = piece("WoodBox");
  landOn(*box);
  w.stepSeconds(0.3f);
  landOn(*box);
  const std::int32_t id = static_cast<std::int32_t>(box->instanceId());
  EXPECT_EQ(w.controller->hitObjectIDs, (std::vector<std::int32_t>{id}));
  EXPECT_EQ(w.controller->scoreComboTotal, 100);

  // Closing the combo adds its 100 points times 1 trick to the level's score and empties the id
  // list, which is why the box can score again below.
  w.controller->calcTotalAndClearHitID_List();
  EXPECT_EQ(w.controller->getScoreTotalThisLev(), 100);
  w.stepSeconds(0.3f);
  landOn(*box);
  EXPECT_EQ(w.controller->hitObjectIDs, (std::vector<std::int32_t>{id}));
}

TEST_F(ContactFixture, AreasScoreWhateverTheNinjaStateButContactsOnlyWhileAlive) {
  GameObject* water = piece("Water", {{4, 4}, false, true});
  GameObject* box = piece("WoodBox");
  ninja->killPlayer();
  landOn(*box);
  EXPECT_TRUE(w.controller->hitObjectIDs.empty()) << "a dying ninja scores no contact";
  ninja->transform().setPosition(water->transform().position());
  // The ninja is put inside the area, not dropped on it; entering the trigger is enough to score,
  // dead or not.
  w.step(2);
  EXPECT_EQ(w.controller->hitObjectIDs, (std::vector<std::int32_t>{static_cast<std::int32_t>(water->instanceId())}));
  EXPECT_EQ(w.controller->scoreComboTotal, 100);
}

}  // namespace
}  // namespace tarvolo
