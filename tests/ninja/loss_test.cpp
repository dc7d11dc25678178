// How a ninja ends: the disappearing sequence, closing the combo, spending
// a ninja, the prayer abilities, and the next ninja or the level's outcome;
// and the small life-cycle components (eyes, ragdoll, glass, closest point).
#include <functional>

#include "ContactKit.h"
#include "level/Map.h"
#include "ninja/ClosestPointColliderTool.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/PlayerBlink.h"
#include "ninja/PlayerGlassVelocitySaver.h"
#include "platform/Random.h"
#include "platform/anim/Animator.h"
#include "platform/physics/HingeJoint2D.h"
#include "progress/SaveKeys.h"

namespace tarvolo {
namespace {

using testkit::ContactFixture;

class LossFixture : public ContactFixture {
 protected:
  // Read afresh on each use, because the controller puts the next ninja in this place when one
  // ends; a missing or different object gives null.
  Skull* current() const { return dynamic_cast<Skull*>(w.controller->ourCurrentPlayerObj.get()); }
  size_t count(const std::string& name) const { return effects(name).size(); }
};

TEST_F(LossFixture, AKilledNinjaKeepsHurtAndAUsedUpOneShowsDisappear) {
  struct Case {
    const char* name;
    std::function<void(Skull&)> end;
    const char* state;
  };
  for (const Case& c : {Case{"killed", [](Skull& s) { s.killPlayer(); }, "HURT"},
                        Case{"used up", [](Skull& s) { s.startRoutine(s.spawnAfterOneSec()); }, "DISAPPEAR"}}) {
    SCOPED_TRACE(c.name);
    Skull* ninjaNow = current();
    ASSERT_NE(ninjaNow, nullptr);
    // The second case starts with the ninja that the first case brought into play. It still waits
    // on its anchor, so the pointer handles it before it is ended.
    if (!ninjaNow->isBallThrown) {
      testkit::Pointer(*w.engine).drag(ninjaNow->center, ninjaNow->center, 1);
      ninjaNow->isInteracting = true;
    }
    const int usedBefore = w.controller->getNinjasUsed();
    c.end(*ninjaNow);
    // The two waits bracket the end: after 0.25 s the ninja still has its collider, after 0.65 s
    // it is over. The routine is thus finished well before the second in its name.
    w.stepSeconds(0.25f);
    EXPECT_EQ(ninjaNow->animState, c.state);
    EXPECT_EQ(ninjaNow->getOurAnimator()->currentState(), c.state);
    EXPECT_TRUE(ninjaNow->circleCol2D->enabled()) << "not ended yet";
    EXPECT_EQ(current(), ninjaNow);

    w.stepSeconds(0.4f);
    EXPECT_FALSE(ninjaNow->isAlive);
    EXPECT_FALSE(ninjaNow->circleCol2D->enabled()) << "ended ninjas stay, without collider";
    EXPECT_FALSE(ninjaNow->rigid2D->simulated());
    EXPECT_EQ(w.controller->getNinjasUsed(), usedBefore + 1);
    ASSERT_NE(current(), ninjaNow) << "the next ninja is in play";
    EXPECT_EQ(current()->transform().parent(), &w.longBow->transform());
    EXPECT_EQ(current()->transform().localScale(), (Vec2{1, 1}));
    EXPECT_EQ(current()->center, ninjaNow->initialStartPos);
  }
  EXPECT_EQ(plays("poofCloudDisappear"), 2u);
}

// One flight spends one ninja, whatever mix of out-of-map contacts, hazards
// and the disappearing sequence ends it.
TEST_F(LossFixture, OneFlightSpendsOneNinjaWhateverEndsIt) {
  struct Case {
    const char* name;
    std::function<void(Skull&)> end;
    bool sameNinjaWaits;
  };
  // The extra areas lie exactly on the first, so that the ninja enters them all at once. It starts
  // half a unit above their top edge, moving down.
  auto fallOut = [this](Skull& s, int areas) {
    GameObject* area = piece("OutOfMap", {{6, 2}, false, true});
    for (int i = 1; i < areas; ++i) testkit::makePiece(*w.engine, "OutOfMap", area->transform().position(), {{6, 2}, false, true});
    s.isInteracting = false;
    s.transform().setPosition(area->transform().position() + Vec2{0, 1.5f});
    s.rigid2D->setVelocity({0, -5});
  };
  const Case cases[] = {
      {"two out-of-map areas at once", [&](Skull& s) { fallOut(s, 2); }, true},
      {"an out-of-map area over the anchor too",
       [&](Skull& s) {
         // The fall sends the ninja back to its anchor, and there it meets another area. That
         // contact comes when the ninja is no longer in flight, and must not spend one more.
         testkit::makePiece(*w.engine, "OutOfMap", s.center, {{1, 1}, false, true});
         fallOut(s, 1);
       },
       true},
      {"used up, then out of the map",
       [&](Skull& s) {
         // The sequence is already running when the ninja falls out, so the fall must neither
         // spend a second ninja nor bring this one back to wait; the sequence puts the next one in
         // play.
         s.startRoutine(s.spawnAfterOneSec());
         fallOut(s, 1);
       },
       false},
      {"killed, then out of the map",
       [&](Skull& s) {
         s.killPlayer();
         fallOut(s, 1);
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Skull* flying = current();
    ASSERT_NE(flying, nullptr);
    if (!flying->isBallThrown) {
      testkit::Pointer(*w.engine).drag(flying->center, flying->center + Vec2{-1, 0}, 1);
      ASSERT_TRUE(flying->isBallThrown);
      flying->isInteracting = true;
    }
    const int usedBefore = w.controller->getNinjasUsed();
    c.end(*flying);
    w.stepSeconds(1.0f);
    EXPECT_EQ(w.controller->getNinjasUsed(), usedBefore + 1);
    EXPECT_EQ(current() == flying, c.sameNinjaWaits);
    EXPECT_FALSE(current()->isBallThrown);
  }
}

// A flight that leaves the map with no launch after it ends like a resting
// one: its combo is closed and the level's outcome follows.
class FinalFlightFixture : public LossFixture {
 protected:
  void fallOutAfterOneTrick(int lifeTotal, bool winFirst) {
    w.engine->prefs().setInt(keys::CurrentLvl, 4);
    w.controller->lifeTotal = lifeTotal;
    // With a single enemy left, one call of UpdateEnemyAmount is enough to win, and without that
    // call the level is still open.
    w.controller->enemyAmount = 1;
    GameObject* area = piece("OutOfMap", {{6, 2}, false, true});
    landOn(*piece("WoodBox"));
    ASSERT_EQ(w.controller->scoreComboTotal, 100);
    if (winFirst) w.controller->UpdateEnemyAmount();
    ninja->isInteracting = false;
    ninja->transform().setPosition(area->transform().position() + Vec2{0, 1.5f});
    body().setVelocity({0, -5});
    w.stepSeconds(4);  // the sequence, and the victory's slow motion
    EXPECT_EQ(w.controller->getScoreTotalThisLev(), 100) << "the combo is added";
    EXPECT_TRUE(w.controller->GameOver());
    // Four seconds of full-speed time at the starting speed of 5 would carry it 20 units down even
    // without gravity, so a bound of 10 tells a stopped ninja from a falling one.
    EXPECT_GT(ninja->transform().position().y, area->transform().position().y - 10) << "it does not fall for ever";
  }
};

TEST_F(FinalFlightFixture, TheLastNinjaOutOfTheMapLosesTheLevelWithItsCombo) {
  fallOutAfterOneTrick(1, false);
  EXPECT_EQ(w.controller->lifeTotal, 0);
  EXPECT_FALSE(w.controller->victoryShown());
}

TEST_F(FinalFlightFixture, ANinjaOutOfTheMapAfterTheWinOpensTheVictory) {
  fallOutAfterOneTrick(3, true);
  // The level was already won, so this flight is not charged, unlike that of the last ninja above,
  // which took lifeTotal from 1 to 0.
  EXPECT_EQ(w.controller->getNinjasUsed(), 0);
  EXPECT_TRUE(w.controller->victoryShown());
}

TEST_F(LossFixture, EndingClosesTheComboIntoTheLevelScore) {
  GameObject* box = piece("WoodBox");
  GameObject* stone = piece("Stone");
  landOn(*box);
  w.stepSeconds(0.3f);
  landOn(*stone);
  ASSERT_EQ(w.controller->scoreComboTotal, 200);
  ninja->killPlayer();
  w.stepSeconds(0.7f);
  EXPECT_EQ(w.controller->getScoreTotalThisLev(), 400) << "200 points x 2 tricks";
  EXPECT_TRUE(w.controller->hitObjectIDs.empty());
}

TEST_F(LossFixture, AfterTheLastEnemyTheNinjaEndsWithoutSpendingOne) {
  GameObject* left = w.engine->createObject("LeftArrow");
  GameObject* right = w.engine->createObject("RightArrow");
  w.controller->leftArrowSelNinja = left;
  w.controller->rightArrowSelNinja = right;
  w.controller->enemyAmount = 1;
  w.controller->UpdateEnemyAmount();
  ASSERT_TRUE(w.controller->GameOver());

  ninja->killPlayer();
  // At the victory's time scale of 0.25, a sequence of up to 0.65 s takes up to 2.6 s of frames,
  // so three seconds see it through.
  w.stepSeconds(3);  // the victory slow motion stretches the sequence
  EXPECT_EQ(w.controller->getNinjasUsed(), 0);
  EXPECT_EQ(current(), ninja) << "no next ninja";
  EXPECT_FALSE(left->activeSelf());
  EXPECT_FALSE(right->activeSelf());
  EXPECT_TRUE(w.controller->victoryShown()) << "the victory screen is on its way";
}

// Seeds whose first (and second) draw of 0..99 match.
std::uint64_t seedFor(const std::function<bool(int, int)>& wanted) {
  // One wanted value comes up in about 1 of 100 seeds and a wanted pair in about 1 of 10,000, so
  // the range is wide enough for both. Zero is not tried, as it is the answer for nothing found.
  for (std::uint64_t seed = 1; seed < 100000; ++seed) {
    // This works only as long as the code under test makes the same draws in the same order from a
    // freshly seeded generator. Another draw placed before the prayer's would shift the values.
    Random r(seed);
    const int first = r.range(0, 100);
    const int second = r.range(0, 100);
    if (wanted(first, second)) return seed;
  }
  return 0;
}

// Each case builds its own level play: the controller is a singleton.
TEST(NinjaPrayer, PrayerDrawsGrantTheLastNinjaBack) {
  struct Case {
    const char* name;
    bool prayer, greater;
    std::function<bool(int, int)> draws;
    bool granted;
  };
  // The prayer's limit lies between 20 and 21, the greater one's between 35 and 36. With both, the
  // greater prayer makes its own draw after the first fails: 21 fails, then 35 grants. Alone it
  // uses the first draw, so 36 fails there.
  const Case cases[] = {
      {"draw 20 grants", true, false, [](int a, int) { return a == 20; }, true},
      {"draw 21 does not", true, false, [](int a, int) { return a == 21; }, false},
      {"greater prayer tries again at 35", true, true, [](int a, int b) { return a == 21 && b == 35; }, true},
      {"greater prayer alone, 36", false, true, [](int a, int) { return a == 36; }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testkit::NinjaWorld world = testkit::makeNinjaWorld();
    ASSERT_NE(world.ninja, nullptr);
    GameController& gc = *world.controller;
    world.engine->prefs().setInt(keys::CurrentLvl, 4);  // a level with a limited supply
    gc.lifeTotal = 1;
    // Enemies must be left, or the level could count as won and GameOver would say nothing about
    // the supply of ninjas.
    ASSERT_GT(gc.EnemyAmount(), 0);
    Skull& s = *world.ninja;
    s.abilitiesCheck->ninjaPrayer = c.prayer;
    s.abilitiesCheck->greaterNinjaPrayer = c.greater;
    const std::uint64_t seed = seedFor(c.draws);
    ASSERT_NE(seed, 0u);
    // Set last before the call, so that nothing in the setup can use up the first draws.
    world.engine->random().setSeed(seed);
    s.spawnNewPlayerChance();

    EXPECT_EQ(gc.lifeTotal, c.granted ? 1 : 0);
    EXPECT_EQ(gc.GameOver(), !c.granted);
    EXPECT_EQ(gc.ourCurrentPlayerObj.get() != &s, c.granted) << "a next ninja only when granted";
    EXPECT_EQ(world.audio->countPlays("prayerHeavenly"), c.granted ? 1u : 0u);
    bool halo = false;
    for (GameObject* o : world.engine->allObjects()) {
      halo = halo || (o->name() == "ResurrectionVfx" &&
                      (o->transform().position() - (world.longBow->transform().position() + Vec2{0, 0.5f})).length() < 1e-4f);
    }
    EXPECT_EQ(halo, c.granted);
  }
}

TEST_F(LossFixture, ALastNinjaWhoseComboReachesTheScoreIsNotLost) {
  Map* map = w.controller->getMapScript();
  ASSERT_NE(map, nullptr);
  map->levelGameMode = gameMode::GetTheScore;
  map->scoreToReach = 100;
  // The 150 points already made pass the 100 asked for, so the last ninja has reached the goal and
  // is not lost although an enemy is still standing.
  w.controller->scoreTotalThisLevel = 150;
  w.engine->prefs().setInt(keys::CurrentLvl, 4);
  w.controller->lifeTotal = 1;
  w.controller->enemyAmount = 1;
  ninja->spawnNewPlayerChance();
  EXPECT_EQ(w.controller->lifeTotal, 1) << "back to 2, then one spent";
  EXPECT_EQ(w.controller->getNinjasUsed(), 0);
  EXPECT_FALSE(w.controller->GameOver());
}

TEST_F(LossFixture, EndingTakesTheShieldOff) {
  w.engine->prefs().setInt(keys::ShieldOn, 1);
  ninja->spawnNewPlayerChance();
  EXPECT_EQ(w.engine->prefs().getInt(keys::ShieldOn), 0);
}

// ------------------------------------------------------------------ abilities

TEST_F(LossFixture, TheFourthTrickSetsAComboMagicNinjaOnFireAndGroundExplodesIt) {
  // The counter does not move without comboMagic, so the loop below starts from 0 and the ninja
  // catches fire on the fourth call.
  ninja->addAndCheckComboCount();
  EXPECT_EQ(ninja->comboCount, 0) << "nothing without the ability";
  ninja->abilitiesCheck->comboMagic = true;
  for (int i = 1; i <= 4; ++i) {
    ninja->addAndCheckComboCount();
    EXPECT_EQ(ninja->onFire, i == 4) << "trick " << i;
  }
  EXPECT_TRUE(ninja->comboOnFireParticleFx->activeSelf());

  GameObject* ground = piece("Ground");
  landOn(*ground);
  w.step();
  EXPECT_EQ(ninja->comboCount, 3) << "5 with the ground's own trick, less 2 for the explosion";
  // The particles and the flag part ways here: the explosion switches the effect off, while onFire
  // stays true with a count of 3, below the four that lit it.
  EXPECT_FALSE(ninja->comboOnFireParticleFx->activeSelf());
  EXPECT_TRUE(ninja->onFire) << "it stays on fire";
  EXPECT_EQ(count("ComboOnFireEndExplosion"), 1u);
}

TEST_F(LossFixture, GroundSlamBlastsOnBothSides) {
  GameObject* ground = piece("Ground");
  landOn(*ground);
  EXPECT_EQ(count("GroundSlamExplosion"), 0u) << "nothing without the ability";
  w.stepSeconds(0.3f);
  ninja->abilitiesCheck->groundSlam = true;
  landOn(*ground);
  const Vec2 at = ninja->transform().position();
  std::vector<float> offsets;
  for (GameObject* o : w.engine->allObjects()) {
    if (o->name() == "GroundSlamExplosion") offsets.push_back(o->transform().position().x - at.x);
  }
  ASSERT_EQ(offsets.size(), 2u);
  // The two blasts may be listed in either order; sorting makes the first offset the left one.
  std::sort(offsets.begin(), offsets.end());
  EXPECT_NEAR(offsets[0], -1.2f, 0.1f);
  EXPECT_NEAR(offsets[1], 1.2f, 0.1f);
  w.stepSeconds(1.5f);
  EXPECT_EQ(count("GroundSlamExplosion"), 0u) << "effects remove themselves";
}

// ------------------------------------------------------------------ small parts

TEST_F(LossFixture, TheEyesBlinkWithTheEquippedNinjasSprites) {
  for (bool oldMan : {false, true}) {
    SCOPED_TRACE(oldMan ? "legend ninja" : "basic ninja");
    w.engine->prefs().setInt(keys::OldManSkinEquipped, oldMan ? 1 : 0);
    GameObject& eyes = *ninja->ninjaEyes;
    // The sprites are chosen when the eyes are switched on. The preference has just changed, so
    // turning them off and on makes them read it again; the check of the open sprite follows
    // without a step.
    eyes.setActive(false);
    eyes.setActive(true);
    auto* blink = eyes.getComponent<PlayerBlink>();
    ASSERT_NE(blink, nullptr);
    auto* sprite = eyes.getComponent<SpriteRenderer>();
    const std::string open = oldMan ? blink->oldManEyesOpen : blink->playerEyesOpen;
    const std::string closed = oldMan ? blink->oldManEyesClosed : blink->playerEyesClosed;
    EXPECT_EQ(sprite->sprite, open);
    int closedFrames = 0, blinks = 0;
    bool wasClosed = false;
    // 540 frames are 9 s. Blinks at most 4 s apart give at least 2 (9 / 4), and blinks at least 2
    // s apart give at most 4 (9 / 2).
    for (int i = 0; i < 60 * 9; ++i) {
      w.step();
      const bool isClosed = sprite->sprite == closed;
      if (isClosed && !wasClosed) ++blinks;
      closedFrames += isClosed;
      wasClosed = isClosed;
    }
    EXPECT_GE(blinks, 2);
    EXPECT_LE(blinks, 4) << "every 2 to 4 seconds";
    EXPECT_NEAR(static_cast<float>(closedFrames) / blinks, 12, 1.5f) << "closed for 0.2 s";
  }
}

TEST(NinjaRagdoll, AContactLetsThePartsFallAndSkeleDeathFreesTheHead) {
  std::unique_ptr<Engine> e = testkit::makeHeadlessEngine();
  GameObject* prototype = e->findTemplate("ninja/Ragdoll");
  ASSERT_NE(prototype, nullptr);
  GameObject* ragdoll = e->instantiate(*prototype, {0, 0}, 0);
  GameObject* ball = e->createObject("Ball");
  ball->transform().setPosition({0, 2});
  ball->addComponent<Rigidbody2D>();
  ball->addComponent<CircleCollider2D>()->setRadius(0.2f);
  Transform* head = ragdoll->transform().find("Head");
  ASSERT_NE(head, nullptr);
  EXPECT_TRUE(head->gameObject().getComponent<Rigidbody2D>()->isKinematic());
  // Ends in the frame where the ball's contact switches the ragdoll's own collider off; the limit
  // of 120 frames keeps a missed contact from looping for ever.
  for (int i = 0; i < 120 && ragdoll->getComponent<CircleCollider2D>()->enabled(); ++i) e->step(testkit::kFrame);
  EXPECT_FALSE(ragdoll->getComponent<CircleCollider2D>()->enabled());
  for (Transform* part : ragdoll->transform().children()) {
    SCOPED_TRACE(part->gameObject().name());
    EXPECT_TRUE(part->gameObject().getComponent<Rigidbody2D>()->isDynamic());
    EXPECT_TRUE(part->gameObject().getComponent<CircleCollider2D>()->enabled());
    if (auto* hinge = part->gameObject().getComponent<HingeJoint2D>()) {
      EXPECT_TRUE(hinge->enabled());
    }
  }
  // Both the component and the operation are looked up by name, so renaming either breaks this
  // call without a compile error.
  ragdoll->findComponent("PlayerRagdoll")->callOperation("SkeleDeath");
  EXPECT_FALSE(head->gameObject().getComponent<HingeJoint2D>()->enabled());
}

TEST_F(ContactFixture, GlassRemembersAThirdOfTheFirstEntrySpeed) {
  GameObject* area = piece("GlassArea", {{2, 2}, false, true});
  auto* saver = area->addComponent<PlayerGlassVelocitySaver>();
  ninja->transform().setPosition(area->transform().position() + Vec2{-2, 0});
  body().setGravityScale(0);
  // The area's left edge is 1 unit from its centre and the ninja starts 2 away. With gravity off
  // it arrives at its starting speed of 6, a third of which is the 2 checked below; half a second
  // covers 3 units, enough to get in.
  body().setVelocity({6, 0});
  w.stepSeconds(0.5f);
  EXPECT_NEAR(saver->playerEntryVel.x, 2, 1e-3f);
  EXPECT_NEAR(saver->playerEntryVel.y, 0, 1e-3f);
  EXPECT_FALSE(area->getComponent<BoxCollider2D>()->enabled()) << "only the first entry";
}

TEST(ClosestPoint, TheNearestPointOnABoxAndNoTemporaryObjectLeft) {
  std::unique_ptr<Engine> e = testkit::makeHeadlessEngine();
  GameObject* box = e->createObject("Box");
  auto* shape = box->addComponent<BoxCollider2D>();
  shape->setSize({2, 2});
  e->step(testkit::kFrame);
  // Counted after the box exists, so the two totals differ only if the query leaves an object
  // behind.
  const size_t objects = e->objectCount();
  // The box reaches 1 to each side. The point (5, 0.5) is beyond the right edge but within the
  // height, so only x is pulled in, giving (1, 0.5).
  const Vec2 p = ClosestPointColliderTool::ClosestPoint(*shape, {5, 0.5f});
  EXPECT_NEAR(p.x, 1, 0.02f);  // the physics keeps a thin skin around polygons
  EXPECT_NEAR(p.y, 0.5f, 1e-3f);
  EXPECT_EQ(e->objectCount(), objects);
  EXPECT_EQ(e->find("tempCollider"), nullptr);
}

}  // namespace
}  // namespace tarvolo
