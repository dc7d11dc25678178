// The level's enemies and explosives played in a level: every way an enemy
// dies, what its death scores and counts, the moving enemy's shuttle, the
// explosive crate, the stone slab and the explosion effects.
#include <gtest/gtest.h>

#include <algorithm>

#include "../ninja/NinjaFixture.h"
#include "level/Map.h"
#include "level/Tags.h"
#include "ninja/KillableByShield.h"
#include "ninja/NinjaPose.h"
#include "objects/Enemy.h"
#include "objects/EnemyMoving.h"
#include "objects/Explosives.h"
#include "platform/physics/Collision.h"
#include "platform/render/SpriteRenderer.h"

namespace tarvolo {
namespace {

// On the ninja: kills what it touches the way the ninja's shield does, in
// the same contact step as the ninja's own touch.
class ShieldStandIn : public Component {
 public:
  int kills = 0;
  void onCollisionEnter2D(const Collision2D& collision) override {
    // The search goes up through the parents, since the collider that was touched may sit below
    // the object that can be killed.
    if (auto* victim = collision.gameObject().getComponentInParent<KillableByShield>()) {
      victim->killEnemy();
      ++kills;
    }
  }
};

class EnemyTest : public NinjaFixture {
 protected:
  EnemyTest() : NinjaFixture(testkit::NinjaWorldOptions{.level = 4}) {}

  void SetUp() override {
    NinjaFixture::SetUp();
    flick(anchor());  // off the anchor, at rest for now
    ASSERT_TRUE(ninja->isBallThrown);
    ninja->isInteracting = true;  // never used up while a test sets it up
    ninja->rigid2D->setGravityScale(0);
    // The tests place their objects from x = 200 on, so here the ninja touches nothing of theirs
    // until send moves it. Without gravity it stays put.
    ninja->transform().setPosition({-100, 50});
    // The effects "Main" gives its controller.
    w.controller->explosionPrefab = w.engine->findTemplate("fx/Explosion");
    w.controller->explosionEffectPrefab = w.engine->findTemplate("fx/ExplosionEffect");
    w.controller->enemyDeathExplosion = w.engine->findTemplate("fx/EnemyDeathExplosion");
    // Enough objectives left that no death here ends the level.
    w.controller->enemyAmount = 10;
    w.step();
  }

  // Reports a missing template with EXPECT, because ASSERT cannot be used in a function that
  // returns a value; the caller then gets null.
  GameObject* make(const std::string& name, Vec2 at, float rotation = 0) {
    GameObject* proto = w.engine->findTemplate("world1/" + name);
    EXPECT_NE(proto, nullptr) << name;
    return proto ? w.engine->instantiate(*proto, at, rotation) : nullptr;
  }
  // An enemy floating where nothing else is, unless gravity is asked for.
  Enemy* enemy(Vec2 at, float rotation = 0, bool floating = true) {
    GameObject* o = make("Enemy", at, rotation);
    if (!o) return nullptr;
    Enemy* e = o->getComponent<Enemy>();
    // Switched off before the first step, so the enemy has not begun to fall.
    if (floating) e->rigid2D->setGravityScale(0);
    return e;
  }
  // A plain body: no tag reacts to it unless one is given.
  GameObject* crate(Vec2 at, Vec2 velocity, const char* tag = tags::Untagged) {
    GameObject* c = w.engine->createObject("Crate");
    c->setTag(tag);
    c->transform().setPosition(at);
    auto* body = c->addComponent<Rigidbody2D>();
    c->addComponent<BoxCollider2D>()->setSize({0.5f, 0.5f});
    body->setGravityScale(0);
    body->setVelocity(velocity);
    return c;
  }
  GameObject* ground(Vec2 at, Vec2 size) {
    GameObject* g = w.engine->createObject("Floor");
    g->setTag(tags::Ground);
    g->transform().setPosition(at);
    g->addComponent<BoxCollider2D>()->setSize(size);
    return g;
  }
  // Sends the ninja from `at` with velocity `v`.
  void send(Vec2 at, Vec2 v) {
    // Gravity is 0 since SetUp unless a test turns it on, so the ninja flies straight on at v
    // until it touches something.
    ninja->transform().setPosition(at);
    body().setVelocity(v);
  }
  bool gone(const Ref<GameObject>& o) const { return !o.get(); }
  size_t count(const std::string& name) const {
    size_t n = 0;
    for (GameObject* o : w.engine->allObjects()) n += (o->name() == name && !o->isDestroyed()) ? 1 : 0;
    return n;
  }
  GameObject* findLive(const std::string& name) const {
    for (GameObject* o : w.engine->allObjects()) {
      if (o->name() == name && !o->isDestroyed()) return o;
    }
    return nullptr;
  }
  bool scored(std::uint32_t id) const {
    const auto& ids = w.controller->hitObjectIDs;
    // The controller's ids are compared as signed 32-bit values, so the unsigned id is converted
    // first: 4294967295 is looked up as -1.
    return std::find(ids.begin(), ids.end(), static_cast<std::int32_t>(id)) != ids.end();
  }
};

// ------------------------------------------------------------------ deaths

TEST_F(EnemyTest, TheNinjaKillsAnEnemyThatScoresCountsAndExplodesOnce) {
  Enemy* e = enemy({200, 50});
  ASSERT_NE(e, nullptr);
  w.step();
  // From here on the enemy is watched through this reference; e itself must not be used once the
  // enemy has died.
  const Ref<GameObject> enemyObject = &e->gameObject();
  const int before = w.controller->EnemyAmount();
  const int combo = w.controller->scoreComboTotal;
  w.audio->clearEvents();

  // Starts 1.5 units to the left at 6 units a second, so the centres would meet after 0.25 s; the
  // loop stops as soon as the enemy dies.
  send({198.5f, 50}, {6, 0});
  Vec2 spawn;
  for (int i = 0; i < 30 && !gone(enemyObject); ++i) {
    // The marker goes with the enemy, so its place is noted before each step and the last note is
    // the one from just before the death. The enemy may still move in that step, hence the
    // tolerance of 0.1 below.
    spawn = enemyObject->transform().find("ExplosionSpawn")->position();
    w.step();
  }
  ASSERT_TRUE(gone(enemyObject)) << "the enemy is removed in the step it dies";
  EXPECT_EQ(w.controller->EnemyAmount(), before - 1);
  EXPECT_EQ(w.controller->scoreComboTotal, combo + 500);
  EXPECT_TRUE(scored(ninja->gameObject().instanceId())) << "a contact death is keyed by the other body";
  EXPECT_EQ(plays("killEnemy"), 1u) << "one death sound";
  ASSERT_EQ(count("EnemyDeathExplosion"), 1u);
  const Vec2 blast = findLive("EnemyDeathExplosion")->transform().position();
  EXPECT_NEAR(blast.x, spawn.x, 0.1f);
  EXPECT_NEAR(blast.y, spawn.y + 0.5f, 0.1f);
}

// Rows: how an enemy floating in the air is hit, and whether it dies.
TEST_F(EnemyTest, AContactKillsByTheHittersSpeedTagAndTheEnemysTilt) {
  struct Row {
    const char* what;
    float rotation;
    bool onPlanet;
    float speed;
    const char* tag;
    bool dies;
  };
  // The rows stand on both sides of each limit. Upright, a plain crate kills at 0.7 units a second
  // but not at 0.69. Tilted 45 or -30 degrees, the enemy dies from a slow crate too; at 29.5 it
  // does not. 365 degrees looks like 5 but counts as toppled, so the angle is not wrapped. On a
  // planet the 45 degree tilt no longer helps a slow crate, while a fast one still kills.
  const Row rows[] = {
      {"upright, crate below the killing speed", 0, false, 0.69f, tags::Untagged, false},
      {"upright, crate at the killing speed", 0, false, 0.7f, tags::Untagged, true},
      {"upright, slow laser", 0, false, 0.2f, tags::Lazer, true},
      {"just upright at 29.5 degrees, slow crate", 29.5f, false, 0.3f, tags::Untagged, false},
      {"toppled at 45 degrees, slow crate", 45, false, 0.3f, tags::Untagged, true},
      {"toppled at exactly -30 degrees, slow crate", -30, false, 0.3f, tags::Untagged, true},
      {"turned past a full circle, slow crate", 365, false, 0.3f, tags::Untagged, true},
      {"on a planet at 45 degrees, slow crate", 45, true, 0.3f, tags::Untagged, false},
      {"on a planet at 45 degrees, fast crate", 45, true, 2, tags::Untagged, true},
  };
  float x = 200;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    // Every row gets a place of its own, because survivors and crates of earlier rows stay in the
    // world.
    x += 20;
    Enemy* e = enemy({x, 50});
    ASSERT_NE(e, nullptr);
    e->onPlanet = r.onPlanet;
    e->rigid2D->setRotation(r.rotation);
    e->rigid2D->setFreezeRotation(true);  // keeps its tilt until the hit
    w.step();
    const Ref<GameObject> enemyObject = &e->gameObject();
    const int before = w.controller->EnemyAmount();
    // The crate's edge starts 0.02 units from the enemy's side.
    const Ref<GameObject> c = crate({x - 0.68f, 50}, {r.speed, 0}, r.tag);
    // The crate's half width is 0.25, so an offset of 0.68 puts its edge 0.43 from the enemy's
    // centre. The slowest row, at 0.2 units a second, needs 0.1 s for the gap of 0.02, which these
    // steps have to cover.
    for (int i = 0; i < 40; ++i) w.step();
    EXPECT_EQ(gone(enemyObject), r.dies);
    EXPECT_EQ(w.controller->EnemyAmount(), before - (r.dies ? 1 : 0));
    if (r.dies) {
      EXPECT_TRUE(scored(c->instanceId()));
    }
  }
}

TEST_F(EnemyTest, AToppledEnemyDiesOnTheGroundUnlessOnAPlanet) {
  // The floor's top is at 40.5 and it reaches from x = 295 to 305, so all three enemies, 3 units
  // apart, come down on it.
  ground({300, 40}, {10, 1});
  Enemy* standing = enemy({297, 41.6f}, 0, false);
  Enemy* toppled = enemy({300, 41.8f}, 45, false);
  Enemy* planet = enemy({303, 41.8f}, 45, false);
  planet->onPlanet = true;
  const Ref<GameObject> a = &standing->gameObject(), b = &toppled->gameObject(), c = &planet->gameObject();
  const int before = w.controller->EnemyAmount();
  w.stepSeconds(1);
  EXPECT_FALSE(gone(a)) << "standing on the ground";
  EXPECT_TRUE(gone(b)) << "fell over onto the ground";
  EXPECT_FALSE(gone(c)) << "toppling does not count on a planet";
  EXPECT_EQ(w.controller->EnemyAmount(), before - 1);
}

TEST_F(EnemyTest, AnEnemyFlungTooFastDiesWithinHalfASecondAndScoresOnItsOwnId) {
  Enemy* fast = enemy({400, 50});
  Enemy* slow = enemy({400, 80});
  // Takes the speed check made when an enemy starts out of the way, so the speeds set below are
  // left to a later check.
  w.step();
  const Ref<GameObject> f = &fast->gameObject(), s = &slow->gameObject();
  const std::uint32_t id = f->instanceId();
  const int before = w.controller->EnemyAmount();
  const int combo = w.controller->scoreComboTotal;
  // On either side of the limit of 15: 16 is too fast, 14.9 is not.
  fast->rigid2D->setVelocity({16, 0});
  slow->rigid2D->setVelocity({14.9f, 0});
  w.stepSeconds(0.5f);
  EXPECT_TRUE(gone(f));
  EXPECT_FALSE(gone(s)) << "15 and below is not out of bounds";
  EXPECT_EQ(w.controller->EnemyAmount(), before - 1);
  EXPECT_EQ(w.controller->scoreComboTotal, combo + 500);
  EXPECT_TRUE(scored(id));
  EXPECT_EQ(count("EnemyDeathExplosion"), 1u);
}

TEST_F(EnemyTest, TheSpeedWatchLooksAtOnceWhenTheEnemyStarts) {
  GameObject* proto = w.engine->findTemplate("world1/Enemy");
  ASSERT_NE(proto, nullptr);
  GameObject* o = w.engine->instantiate(*proto, {450, 50}, 0);
  Enemy* e = o->getComponent<Enemy>();
  e->rigid2D->setGravityScale(0);
  // Set before the first step, so a speed of 20, above the limit of 15, is already there at the
  // first check. One step must then be enough.
  e->rigid2D->setVelocity({20, 0});
  const Ref<GameObject> enemyObject = o;
  w.step();
  EXPECT_TRUE(gone(enemyObject));
}

TEST_F(EnemyTest, TheNinjaAndItsShieldTogetherKillOnce) {
  // Two killers meet the enemy in one contact step, the enemy's own reaction to the ninja and this
  // one. The death must count once whichever comes first: 500 points, not 1000, one off the
  // objective, one sound, one blast.
  auto* shield = ninja->gameObject().addComponent<ShieldStandIn>();
  Enemy* e = enemy({500, 50});
  w.step();
  const Ref<GameObject> enemyObject = &e->gameObject();
  const int before = w.controller->EnemyAmount();
  const int combo = w.controller->scoreComboTotal;
  w.audio->clearEvents();
  send({498.5f, 50}, {6, 0});
  for (int i = 0; i < 30 && !gone(enemyObject); ++i) w.step();
  ASSERT_TRUE(gone(enemyObject));
  EXPECT_EQ(shield->kills, 1);
  EXPECT_EQ(w.controller->EnemyAmount(), before - 1);
  EXPECT_EQ(w.controller->scoreComboTotal, combo + 500);
  EXPECT_EQ(plays("killEnemy"), 1u);
  EXPECT_EQ(count("EnemyDeathExplosion"), 1u);
}

// Keyed by the ninja, the second enemy of one flight adds no points; both
// still count down the objective.
TEST_F(EnemyTest, TwoEnemiesInOneFlightScoreOnceAndCountTwice) {
  Enemy* first = enemy({600, 50});
  Enemy* second = enemy({603, 50});
  w.step();
  const Ref<GameObject> a = &first->gameObject(), b = &second->gameObject();
  const int before = w.controller->EnemyAmount();
  const int combo = w.controller->scoreComboTotal;
  send({598.5f, 50}, {10, 0});
  for (int i = 0; i < 60 && !(gone(a) && gone(b)); ++i) {
    // The first hit can take speed from the ninja, so it is given back before every further step
    // until the second enemy is gone too.
    if (gone(a)) body().setVelocity({10, 0});  // on towards the second
    w.step();
  }
  ASSERT_TRUE(gone(a) && gone(b));
  EXPECT_EQ(w.controller->EnemyAmount(), before - 2);
  EXPECT_EQ(w.controller->scoreComboTotal, combo + 500);
}

// The level controller's own objective is a score here; an enemy's death
// still counts one down and, at zero, ends the level.
TEST_F(EnemyTest, InALevelOfAnotherObjectiveADeathStillCountsDown) {
  ASSERT_NE(w.controller->getMapScript()->levelGameMode, gameMode::MonsterDefeat);
  // SetUp raised the count to 10; with the map's own 1 the next death brings it to zero.
  w.controller->enemyAmount = w.controller->getMapScript()->enemyAmount;
  ASSERT_EQ(w.controller->EnemyAmount(), 1);
  Enemy* e = enemy({700, 50});
  w.step();
  e->killEnemy();
  w.step();
  EXPECT_EQ(w.controller->EnemyAmount(), 0);
  EXPECT_TRUE(w.controller->GameOver());
}

TEST_F(EnemyTest, WithoutALevelControllerAnEnemyStillDiesAndSounds) {
  Enemy* e = enemy({750, 50});
  w.step();
  // Cleared after the step in which the enemy starts. The removal and the sound must work without
  // a controller, while the count stays at the 10 from SetUp.
  e->gameController = nullptr;
  const Ref<GameObject> enemyObject = &e->gameObject();
  w.audio->clearEvents();
  e->killEnemy();
  w.step();
  EXPECT_TRUE(gone(enemyObject));
  EXPECT_EQ(plays("killEnemy"), 1u);
  EXPECT_EQ(w.controller->EnemyAmount(), 10) << "nothing reached the controller";
}

// ------------------------------------------------------------------ moving enemy

TEST_F(EnemyTest, AMovingEnemyShuttlesBetweenItsMarkersFacingTheWayItGoes) {
  GameObject* mover = make("EnemyMoving", {800, 50});
  ASSERT_NE(mover, nullptr);
  auto* moving = mover->getComponent<EnemyMoving>();
  w.step();
  ASSERT_NE(moving->rigid2D.get(), nullptr) << "found at start";
  ASSERT_NE(moving->ourPlayerSprite.get(), nullptr);
  GameObject* moved = moving->platform.get();
  const float start = moving->platformStartPos->transform().position().x;
  const float end = moving->platformEndPos->transform().position().x;

  // One leg takes 2 s, so the checks fall at 1 s, half way out; 2.05 s, just turned; 2.55 s, on
  // the way back; and 4.15 s, just past a full round of 4 s.
  w.stepSeconds(1);  // half of the first leg
  EXPECT_NEAR(moved->transform().position().x, (start + end) / 2, 0.1f);
  EXPECT_TRUE(moving->ourPlayerSprite->flipX) << "moving right: mirrored";
  w.stepSeconds(1.05f);
  EXPECT_TRUE(moving->returning);
  w.stepSeconds(0.5f);
  EXPECT_LT(moved->transform().position().x, end);
  EXPECT_FALSE(moving->ourPlayerSprite->flipX) << "moving left: as drawn";
  w.stepSeconds(1.6f);
  EXPECT_FALSE(moving->returning) << "back at the start, outbound again";
  EXPECT_NEAR(moved->transform().position().y, 50, 1e-4f) << "the shuttle keeps the markers' height";
}

TEST_F(EnemyTest, TheNinjaKillsAMovingEnemyAndTheShuttleCarriesOnEmpty) {
  GameObject* mover = make("EnemyMoving", {900, 50});
  auto* moving = mover->getComponent<EnemyMoving>();
  w.step();
  // Only this object is the enemy; mover carries the shuttle and must outlive it.
  const Ref<GameObject> moved = moving->platform;
  const int before = w.controller->EnemyAmount();
  // Aimed from where the enemy is now, since it may already have moved in the step above.
  send(moved->transform().position() + Vec2{-1.5f, 0}, {6, 0});
  for (int i = 0; i < 30 && !gone(moved); ++i) w.step();
  ASSERT_TRUE(gone(moved));
  EXPECT_EQ(w.controller->EnemyAmount(), before - 1);
  w.stepSeconds(2);  // nothing left to move or turn
  EXPECT_FALSE(mover->isDestroyed());
}

// ------------------------------------------------------------------ explosives

TEST_F(EnemyTest, TheNinjaSetsOffTheCrateOnceWithItsBlastAndSound) {
  GameObject* tnt = make("TNT", {1000, 50});
  ASSERT_NE(tnt, nullptr);
  tnt->getComponent<Rigidbody2D>()->setGravityScale(0);
  w.step();
  const Ref<GameObject> crateObject = tnt;
  const int combo = w.controller->scoreComboTotal;
  w.audio->clearEvents();
  send({998.5f, 50}, {6, 0});
  for (int i = 0; i < 30 && !gone(crateObject); ++i) w.step();
  ASSERT_TRUE(gone(crateObject));
  EXPECT_EQ(plays("explosion"), 1u) << "one blast sound";
  EXPECT_EQ(w.controller->scoreComboTotal, combo + 300) << "the ninja's BOOM";
  ASSERT_EQ(count("Explosion"), 1u);
  EXPECT_EQ(count("ExplosionEffect"), 1u);
  EXPECT_NEAR(findLive("Explosion")->transform().position().x, 1000, 0.1f);

  w.stepSeconds(0.6f);  // the blast's animation has ended
  EXPECT_EQ(count("Explosion"), 0u) << "removed by its own animation";
  // The effect is given 1.2 s in all, twice as long as the blast; whether it is still there at 0.6
  // s is not checked.
  w.stepSeconds(0.6f);
  EXPECT_EQ(count("ExplosionEffect"), 0u);
}

TEST_F(EnemyTest, OtherBodiesDoNotSetOffTheCrate) {
  GameObject* tnt = make("TNT", {1100, 50});
  tnt->getComponent<Rigidbody2D>()->setGravityScale(0);
  w.step();
  w.audio->clearEvents();
  // Begins 1 unit to the left at 4 units a second, so it meets the TNT within 0.25 s, and the 0.5
  // s below leave time for a late blast to show.
  crate({1100 - 1.0f, 50}, {4, 0});
  w.stepSeconds(0.5f);
  EXPECT_FALSE(tnt->isDestroyed());
  EXPECT_FALSE(tnt->getComponent<TNT>()->exploded());
  EXPECT_EQ(plays("explosion"), 0u);
  EXPECT_EQ(count("Explosion"), 0u);
}

TEST_F(EnemyTest, TheEnemysDeathPuffRemovesItselfAtTheEndOfItsAnimation) {
  Enemy* e = enemy({1200, 50});
  w.step();
  e->killEnemy();
  w.step();
  ASSERT_EQ(count("EnemyDeathExplosion"), 1u);
  // The animation's end is bracketed: the puff is there 0.4 s after the check above and gone at
  // 0.8 s.
  w.stepSeconds(0.4f);
  EXPECT_EQ(count("EnemyDeathExplosion"), 1u) << "still showing";
  w.stepSeconds(0.4f);
  EXPECT_EQ(count("EnemyDeathExplosion"), 0u);
}

// ------------------------------------------------------------------ stone

TEST_F(EnemyTest, TheNinjaLandingOnAStoneSlabStands) {
  GameObject* slab = make("StoneSlab", {1300, 50});
  ASSERT_NE(slab, nullptr);
  w.step();
  // Starts in another pose, so that Stand has to come from the landing.
  ninja->setAnimState(pose::Flip);
  // SetUp turned gravity off; the landing needs it.
  ninja->rigid2D->setGravityScale(1);
  send({1300, 51.5f}, {0, -3});
  for (int i = 0; i < 60 && ninja->animState != pose::Stand; ++i) w.step();
  EXPECT_EQ(ninja->animState, pose::Stand);
}

TEST_F(EnemyTest, AKilledNinjaKeepsItsPoseOnAStoneSlab) {
  make("StoneSlab", {1400, 50});
  w.step();
  // The same drop as in the test above, but with isAlive false the landing must not turn Hurt into
  // Stand.
  ninja->isAlive = false;
  ninja->setAnimState(pose::Hurt);
  ninja->rigid2D->setGravityScale(1);
  send({1400, 51.5f}, {0, -3});
  // Falling at 3 units a second or faster, the ninja covers the 1.5 units between the centres in
  // this time, so it does reach the slab before the pose is checked.
  w.stepSeconds(0.5f);
  EXPECT_EQ(ninja->animState, pose::Hurt);
}

}  // namespace
}  // namespace tarvolo
