// The touched objectives, played in test levels through the level play scene
// "Main": numbered rings taken in turn, the goal line and the scroll; the
// ring finder, the ninja's shield and the scroll magnet.
#include <gtest/gtest.h>

#include <algorithm>

#include "ObjectiveLevelFixture.h"
#include "collectibles/GetOrb.h"
#include "collectibles/GetRing.h"
#include "collectibles/MasterRingScript.h"
#include "collectibles/ReachTheDistance.h"
#include "level/Tags.h"
#include "ninja/GiveNinjaCostume.h"
#include "platform/anim/Animator.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/text/Text.h"

namespace tarvolo {
namespace {

// The test levels' pieces lie on the arc of this launch; the flat one flies
// low and long, over the goal lines.
constexpr Vec2 kArcShot{-1.6f, -1.6f};
constexpr Vec2 kFlatShot{-2.0f, -1.0f};
constexpr int kRingsLevel = 901, kGoalLevel = 902, kScrollLevel = 903;

class Objectives : public testkit::ObjectiveLevelFixture {
 protected:
  template <typename T>
  T* piece(const std::string& name) {
    GameObject* o = engine->find(name);
    EXPECT_NE(o, nullptr) << name;
    return o ? o->getComponent<T>() : nullptr;
  }
  MasterRingScript* holder(const std::string& name = "RingsHolder") { return piece<MasterRingScript>(name); }
  GetRing* ring(int n, const std::string& holderName = "RingsHolder") {
    MasterRingScript* h = holder(holderName);
    Transform* t = h ? h->transform().find("Ring" + std::to_string(n)) : nullptr;
    EXPECT_NE(t, nullptr) << "ring " << n;
    return t ? t->gameObject().getComponent<GetRing>() : nullptr;
  }
  static CapsuleCollider2D& areaOf(GetRing& r) { return *r.gameObject().getComponent<CapsuleCollider2D>(); }
  static Color colourOf(GetRing& r, const char* part) {
    return r.transform().find(part)->gameObject().getComponent<SpriteRenderer>()->color;
  }

  // Plays until the victory screen is on its way.
  void winWith(const std::vector<Vec2>& drags, int frameLimit = 1500) {
    EXPECT_TRUE(play(drags, frameLimit, [&] { return victoryShown(); }))
        << "no victory after " << frame << " frames, " << gc()->EnemyAmount() << " objectives open";
  }
  // Plays one launch and runs until that ninja has ended.
  void flyOnce(Vec2 drag) {
    Skull* launched = nullptr;
    play({drag}, 900, [&] {
      Skull* n = ninja();
      if (!launched && n && n->isBallThrown) launched = n;
      return launched && !launched->isAlive;
    });
    ASSERT_NE(launched, nullptr) << "no launch";
    ASSERT_FALSE(launched->isAlive) << "the flight did not end";
  }

  // A launch without force: the ninja is in flight and held there (never
  // used up) while a test moves it through the pieces.
  Skull* heldInFlight() {
    play({{0, 0}}, 300, [&] { return ninja() && ninja()->isBallThrown; });
    Skull* n = ninja();
    EXPECT_TRUE(n && n->isBallThrown);
    if (n) n->isInteracting = true;
    return n;
  }
  // The ninja appears at `at` moving with `v`; frames run until `done` (at most half a second).
  template <typename Done>
  bool flyInto(Skull& n, Vec2 at, Vec2 v, Done done) {
    n.transform().setPosition(at);
    n.rigid2D->setVelocity(v);
    for (int i = 0; i < 30; ++i) {
      step();
      if (done()) return true;
    }
    return false;
  }
  // Through a ring from its left, out on the right, and away from it again.
  void flyThrough(Skull& n, GetRing& r) {
    const Vec2 at = r.transform().position();
    flyInto(n, at - Vec2{1, 0}, {12, 0}, [&] { return n.transform().position().x > at.x + 1; });
    n.transform().setPosition(at + Vec2{0, -3});
    step(2);
  }
  // A shield on the ninja, as the shield ability gives it: a trigger area
  // tagged "Shield" on a child object, `offset` from the ninja's centre.
  GameObject* addShield(Skull& n, Vec2 offset, float radius) {
    GameObject* shield = engine->createObject("Shield");
    shield->setTag(tags::Shield);
    shield->transform().setParent(&n.transform());
    shield->transform().setLocalPosition(offset);
    auto* area = shield->addComponent<CircleCollider2D>();
    area->setRadius(radius);
    area->setIsTrigger(true);
    return shield;
  }
  bool scored(std::uint32_t key) const {
    const auto& ids = gc()->hitObjectIDs;
    return std::find(ids.begin(), ids.end(), static_cast<std::int32_t>(key)) != ids.end();
  }
};

// ------------------------------------------------------------------ rings

TEST_F(Objectives, RingsFlownThroughInTurnWinTheLevel) {
  open(kRingsLevel);
  EXPECT_EQ(gc()->EnemyAmount(), 3) << "one objective per ring";
  EXPECT_EQ(engine->find("NewGamePlus"), nullptr) << "the New Game Plus rings are put away";
  EXPECT_EQ(ring(2)->transform().find("Badge/Number")->gameObject().getComponent<Text>()->getText(), "2");

  winWith({kArcShot});
  EXPECT_EQ(holder()->ringsCollected, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(gc()->EnemyAmount(), 0);
  EXPECT_EQ(gc()->ninjasUsed, 0) << "the winning flight spends no ninja";
  for (const char* clip : {"getRing1", "getRing2", "getRing3"}) EXPECT_EQ(plays(clip), 1u) << clip;
  EXPECT_EQ(plays("getRingError"), 0u);
  for (int n = 1; n <= 3; ++n) {
    GetRing& r = *ring(n);
    EXPECT_TRUE(r.taken());
    EXPECT_FALSE(areaOf(r).enabled()) << "ring " << n << " cannot count twice";
    EXPECT_FALSE(r.ringGlowParticles->isPlaying()) << "its glow stopped";
  }
}

// In New Game Plus the holder "RingsHolderNGP" counts, and its ring 2 comes
// first on the arc: the first flight buzzes rings 2 and 3 and takes ring 1;
// they stay live and the second flight takes them in their turn.
TEST_F(Objectives, RingsOutOfTurnBuzzStayLiveAndAreTakenInTheirTurn) {
  open(kRingsLevel, true);
  EXPECT_EQ(engine->find("RingsHolder"), nullptr) << "the normal rings are put away";
  const std::string ngp = "RingsHolderNGP";

  flyOnce(kArcShot);
  EXPECT_EQ(holder(ngp)->ringsCollected, (std::vector<std::int32_t>{1}));
  EXPECT_EQ(gc()->EnemyAmount(), 2);
  EXPECT_EQ(plays("getRingError"), 2u);
  EXPECT_EQ(plays("getRing1"), 1u);
  EXPECT_TRUE(areaOf(*ring(2, ngp)).enabled());
  EXPECT_TRUE(areaOf(*ring(3, ngp)).enabled());
  EXPECT_TRUE(ring(2, ngp)->ringGlowParticles->isPlaying());
  // Each animation switches the animator off as it ends: the buzzed ring
  // back as it was, the taken one a pale ghost.
  for (int n : {1, 2}) EXPECT_FALSE(ring(n, ngp)->gameObject().getComponent<Animator>()->enabled()) << n;
  EXPECT_EQ(colourOf(*ring(2, ngp), "Front"), Color::white());
  EXPECT_LT(colourOf(*ring(1, ngp), "Front").a, 0.5f);

  winWith({kArcShot});
  EXPECT_EQ(holder(ngp)->ringsCollected, (std::vector<std::int32_t>{1, 2, 3}));
  EXPECT_EQ(gc()->ninjasUsed, 1);
  EXPECT_EQ(plays("getRingError"), 2u) << "ring 1, already taken, is not touched again";
}

// With the ring finder any ring counts; a ring taken stays taken. A ninja
// without it then takes the rest from the lowest one up.
TEST_F(Objectives, RingFinderTakesRingsInAnyOrderEachOnce) {
  open(kRingsLevel);
  Skull* n = heldInFlight();
  ASSERT_NE(n, nullptr);
  n->abilitiesCheck->ringFinder = true;
  flyThrough(*n, *ring(3));
  EXPECT_EQ(holder()->ringsCollected, (std::vector<std::int32_t>{3}));
  EXPECT_EQ(gc()->EnemyAmount(), 2);
  flyThrough(*n, *ring(3));
  EXPECT_EQ(holder()->ringsCollected.size(), 1u) << "taken once";
  EXPECT_EQ(plays("getRing3"), 1u);

  n->abilitiesCheck->ringFinder = false;
  flyThrough(*n, *ring(2));
  EXPECT_EQ(plays("getRingError"), 1u) << "ring 1 is next in turn";
  flyThrough(*n, *ring(1));
  flyThrough(*n, *ring(2));
  EXPECT_EQ(holder()->ringsCollected, (std::vector<std::int32_t>{3, 1, 2}));
  EXPECT_TRUE(won());
}

// Each launch sets the ring areas: widened by a fifth for a ninja with the
// ring finder; back to 0.56 x 1.68 for one without, and then so for the
// rest of the level scene.
TEST_F(Objectives, RingAreasFollowTheLaunchesOfTheLevel) {
  open(kRingsLevel);
  constexpr Vec2 kIntoTheGround{-0.4f, 0.4f};
  Skull* last = nullptr;
  auto launch = [&](bool finder) {
    // The next ninja waits on its anchor, its abilities set up; then it wears the ring finder or not.
    ASSERT_TRUE(play({}, 600, [&] { return ninja() && ninja() != last && !ninja()->isBallThrown; }));
    last = ninja();
    last->abilitiesCheck->ringFinder = finder;
    flyOnce(kIntoTheGround);
  };
  auto areaSize = [&](int n) { return areaOf(*ring(n)).size(); };

  launch(true);
  EXPECT_NEAR(areaSize(1).x, 0.56f * 1.2f, 1e-4f);
  EXPECT_NEAR(areaSize(3).y, 1.68f * 1.2f, 1e-4f);
  holder()->increaseRingCollider();
  EXPECT_NEAR(areaSize(1).x, 0.56f * 1.2f, 1e-4f) << "widened once";

  launch(false);
  launch(true);
  for (int n = 1; n <= 3; ++n) {
    EXPECT_EQ(areaSize(n), (Vec2{0.56f, 1.68f})) << "ring " << n;
  }
  EXPECT_TRUE(holder()->ringSizeIncreased);
}

// ------------------------------------------------------------------ goal line and scroll

struct LevelCase {
  bool newGamePlus;
  const char* piece;
};

TEST_F(Objectives, GoalLineWinsTheLevelWithAThousandPointGoal) {
  for (LevelCase c : {LevelCase{false, "Objective/Goal"}, LevelCase{true, "NewGamePlus/GoalNGP"}}) {
    SCOPED_TRACE(c.piece);
    frame = 0;
    open(kGoalLevel, c.newGamePlus);
    ReachTheDistance* goal = piece<ReachTheDistance>(c.piece);
    ASSERT_NE(goal, nullptr);
    EXPECT_EQ(gc()->EnemyAmount(), 1);
    ASSERT_TRUE(play({kFlatShot}, 600, [&] { return goal->reached(); }));
    EXPECT_TRUE(scored(ninja()->gameObject().instanceId())) << "keyed by the ninja that crossed";
    EXPECT_GE(gc()->scoreComboTotal, 1000);
    EXPECT_EQ(gc()->EnemyAmount(), 0);
    EXPECT_EQ(plays("getGoal"), 1u);
    EXPECT_FALSE(goal->gameObject().getComponent<EdgeCollider2D>()->enabled()) << "reached once";

    winWith({});
    EXPECT_GE(gc()->scoreTotalThisLevel, 1000) << "the goal's points close with the combo";
    EXPECT_EQ(gc()->ninjasUsed, 0);
  }
}

TEST_F(Objectives, ScrollTakenWinsTheLevelWithAThousandPoints) {
  for (LevelCase c : {LevelCase{false, "Objective/Orb"}, LevelCase{true, "NewGamePlus/NGP Orb"}}) {
    SCOPED_TRACE(c.piece);
    frame = 0;
    open(kScrollLevel, c.newGamePlus);
    GetOrb* scroll = piece<GetOrb>(c.piece);
    ASSERT_NE(scroll, nullptr);
    const std::uint32_t key = scroll->gameObject().instanceId();
    Ref<GameObject> object(&scroll->gameObject());
    ASSERT_TRUE(play({kArcShot}, 600, [&] { return !object; })) << "the scroll is taken and removed";
    EXPECT_TRUE(scored(key)) << "keyed by the scroll";
    EXPECT_EQ(gc()->EnemyAmount(), 0);
    EXPECT_EQ(plays("getOrb"), 1u) << "one pickup sound, with the burst";
    EXPECT_NE(engine->find("OrbExplosionEffect"), nullptr);

    winWith({});
    EXPECT_GE(gc()->scoreTotalThisLevel, 1000);
  }
}

// The shield alone counts as the ninja; touching together with the body, in
// the same step, still finishes each piece once.
TEST_F(Objectives, ShieldCountsAsTheNinjaAndWithTheBodyOnlyOnce) {
  struct Case {
    int level;
    const char* piece;
    Vec2 shieldOffset;
    float shieldRadius;
  };
  const Case cases[] = {
      {kRingsLevel, "Objective/RingsHolder/Ring1", {0, 3}, 0.4f},  // the shield alone
      {kGoalLevel, "Objective/Goal", {1.5f, 0}, 0.4f},   // ahead of the body across the line
      {kScrollLevel, "Objective/Orb", {0, 3}, 0.4f},
      {kRingsLevel, "Objective/RingsHolder/Ring1", {0, 0}, 0.8f},  // shield and body together
      {kGoalLevel, "Objective/Goal", {0, 0}, 0.8f},
      {kScrollLevel, "Objective/Orb", {0, 0}, 0.8f},
  };
  for (const Case& c : cases) {
    const bool alone = c.shieldOffset != Vec2{0, 0};
    SCOPED_TRACE(std::string(c.piece) + (alone ? ", shield alone" : ", together"));
    frame = 0;
    open(c.level);
    Skull* n = heldInFlight();
    ASSERT_NE(n, nullptr);
    GameObject* shield = addShield(*n, c.shieldOffset, c.shieldRadius);
    GameObject* target = engine->find(c.piece);
    ASSERT_NE(target, nullptr);
    const int before = gc()->EnemyAmount();
    const Vec2 at = target->transform().position() + Vec2{0, c.level == kGoalLevel ? 1.0f : 0.0f};
    // The shield's centre arrives right on the piece, the body's too when it sits there.
    n->rigid2D->setGravityScale(0);
    flyInto(*n, at - c.shieldOffset - Vec2{0.1f, 0}, {2, 0}, [] { return false; });
    EXPECT_EQ(gc()->EnemyAmount(), before - 1) << "one objective done";
    if (c.level == kGoalLevel) {
      EXPECT_EQ(gc()->scoreComboTotal, 1000) << "one goal";
      if (alone) {
        EXPECT_TRUE(scored(shield->instanceId())) << "keyed by the shield that crossed";
      }
    }
    if (c.level == kScrollLevel) {
      EXPECT_EQ(gc()->scoreComboTotal, 1000) << "one pickup";
    }
    if (c.level == kRingsLevel) {
      EXPECT_EQ(holder()->ringsCollected, (std::vector<std::int32_t>{1}));
      EXPECT_EQ(plays("getRingError"), 0u) << "the second touch finds the ring taken";
    }
  }
}

// With the magnet the scroll's area grows; the touched scroll flies to the
// ninja and is taken where it arrives, for no points.
TEST_F(Objectives, MagnetScrollFliesToTheNinjaAndIsTakenWithoutPoints) {
  open(kScrollLevel);
  GetOrb* scroll = piece<GetOrb>("Objective/Orb");
  ASSERT_NE(scroll, nullptr);
  auto* area = scroll->gameObject().getComponent<CircleCollider2D>();
  ScrollMagnet& magnet = *scroll;  // as the ability set-up reaches it
  magnet.makeMagnetic();
  EXPECT_FLOAT_EQ(area->radius(), 1.0f);
  magnet.removeMagnetic();
  EXPECT_FLOAT_EQ(area->radius(), 0.37f);
  EXPECT_FALSE(scroll->isMagnetic);
  magnet.makeMagnetic();
  EXPECT_TRUE(scroll->isMagnetic);

  Skull* n = heldInFlight();
  ASSERT_NE(n, nullptr);
  n->rigid2D->setGravityScale(0);
  const Vec2 start = scroll->transform().position();
  const std::uint32_t key = scroll->gameObject().instanceId();
  Ref<GameObject> object(&scroll->gameObject());
  // Within the magnet's reach but far outside the plain pickup area.
  ASSERT_TRUE(flyInto(*n, start + Vec2{-1.2f, 0}, {1, 0}, [&] { return scroll->magnetizeToPlayer; }));
  EXPECT_EQ(gc()->EnemyAmount(), 1) << "not taken yet";
  n->rigid2D->setVelocity({0, 0});
  for (int i = 0; i < 60 && object; ++i) step();
  ASSERT_FALSE(object) << "the scroll reached the ninja";
  EXPECT_EQ(gc()->EnemyAmount(), 0);
  EXPECT_FALSE(scored(key)) << "no points on the magnet's path";
  EXPECT_EQ(gc()->scoreComboTotal, 0);
  EXPECT_EQ(plays("getOrb"), 1u);
  GameObject* burst = engine->find("OrbExplosionEffect");
  ASSERT_NE(burst, nullptr);
  EXPECT_LT(Vec2::distance(burst->transform().position(), n->transform().position()), 0.2f) << "taken at the ninja";
}

TEST_F(Objectives, ScrollAndGoalFinishOnceWhateverCallsThem) {
  open(kScrollLevel);
  GetOrb* scroll = piece<GetOrb>("Objective/Orb");
  ASSERT_NE(scroll, nullptr);
  gc()->enemyAmount = 2;  // the second call would win the level if it counted
  scroll->Die();
  scroll->Die();
  EXPECT_EQ(gc()->EnemyAmount(), 1);
  EXPECT_TRUE(scroll->callOperation("Die")) << "the registered operation";
  EXPECT_EQ(gc()->EnemyAmount(), 1);

  open(kGoalLevel);
  ReachTheDistance* goal = piece<ReachTheDistance>("Objective/Goal");
  ASSERT_NE(goal, nullptr);
  gc()->enemyAmount = 2;
  goal->Die();
  goal->Die();
  EXPECT_EQ(gc()->EnemyAmount(), 1);
  EXPECT_EQ(gc()->scoreComboTotal, 1000) << "keyed by the line when called directly";
}

// Pieces placed where they cannot work say so and do not break.
TEST(ObjectivePieces, WithoutTheirHolderOrControllerTheySayWhyAndHoldUp) {
  auto engine = testkit::makeHeadlessEngine();
  log::LogCapture logs;
  GameObject* ring = engine->instantiate(*engine->findTemplate("world1/Ring"), {0, 0}, 0);
  Ref<GameObject> scroll(engine->instantiate(*engine->findTemplate("world1/Orb"), {5, 0}, 0));
  GameObject* goal = engine->instantiate(*engine->findTemplate("world1/GoalLine"), {10, 0}, 0);
  engine->runFrames(2, testkit::kFrame);
  EXPECT_TRUE(logs.contains("is not inside a ring holder"));

  // A ball tagged as the ninja rolls through all three.
  GameObject* ball = engine->createObject("Ball");
  ball->setTag(tags::Skull);
  ball->transform().setPosition({-1, 0.5f});
  auto* body = ball->addComponent<Rigidbody2D>();
  body->setGravityScale(0);
  ball->addComponent<CircleCollider2D>()->setRadius(0.3f);
  body->setVelocity({20, 0});
  engine->runFrames(60, testkit::kFrame);
  EXPECT_GT(ball->transform().position().x, 10.5f);
  EXPECT_FALSE(ring->getComponent<GetRing>()->taken());
  EXPECT_TRUE(logs.contains("no level controller"));
  EXPECT_FALSE(scroll) << "taken all the same";
  EXPECT_TRUE(goal->getComponent<ReachTheDistance>()->reached());
}

}  // namespace
}  // namespace tarvolo
