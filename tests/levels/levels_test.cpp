// The world-1 level scenes as the game loads them: their map description,
// a flat ground at the launch height with pits where a level has them,
// structures that stand still until the ninja hits them, bounce pads that
// throw it back, and the out-of-map areas that catch a ninja falling out of
// the level or into a pit.
// Also the world's decor templates: the background covers the view and the
// falling leaves drift slowly over every view of a level, the same each run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "level/Map.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

constexpr float kGroundTop = -3.5f;
constexpr float kLeftWallX = -9.5f;
constexpr float kViewHalfWidth = 8.9f;  // orthographic size 5 at 16:9
constexpr float kViewHalfHeight = 5.0f;

struct LevelCase {
  const char* scene;
  mapSize size;
  float cameraLimit;
  int scoreToReach;
  bool everythingInTheOpeningView;  // the very first level keeps its targets close
  std::vector<std::pair<float, float>> pits = {};  // gaps in the ground, from x to x
  int bouncePads = 0;
  gameMode mode = gameMode::GetTheScore;
  int objectiveAmount = 1;  // the map's enemyAmount: enemies or rings, else 1
};

std::ostream& operator<<(std::ostream& os, const LevelCase& c) { return os << c.scene; }

bool hasTagged(const std::vector<Collider2D*>& colliders, const std::string& tag, bool trigger) {
  for (Collider2D* c : colliders) {
    if (c->gameObject().compareTag(tag) && c->isTrigger() == trigger) return true;
  }
  return false;
}

// Counts the out-of-map areas a body enters.
class OutOfMapProbe : public Component {
 public:
  int entered = 0;
  void onTriggerEnter2D(Collider2D& other) override {
    if (other.gameObject().compareTag("OutOfMap")) ++entered;
  }
};

class LevelScene : public ::testing::TestWithParam<LevelCase> {
 protected:
  void SetUp() override {
    engine = testkit::makeHeadlessEngine();
    std::string error;
    ASSERT_TRUE(engine->scenes().loadSceneNow(GetParam().scene, LoadSceneMode::Single, &error)) << error;
  }
  // The right wall stands at the camera limit plus 9; the ground ends there.
  float levelEnd() const { return GetParam().cameraLimit + 9; }
  bool inPit(float x, float margin) const {
    for (auto [from, to] : GetParam().pits) {
      if (x > from - margin && x < to + margin) return true;
    }
    return false;
  }
  // Everything the ninja can knock over: boxes, stones and loose planks
  // (the wooden posts and the stone slabs are fixed).
  std::vector<GameObject*> props() const {
    auto boxes = engine->findGameObjectsWithTag("WoodBox");
    for (GameObject* stone : engine->findGameObjectsWithTag("Stone")) {
      if (!stone->name().starts_with("StoneSlab")) boxes.push_back(stone);
    }
    for (GameObject* wood : engine->findGameObjectsWithTag("Wood")) {
      if (wood->getComponent<Rigidbody2D>()) boxes.push_back(wood);
    }
    return boxes;
  }

  std::unique_ptr<Engine> engine;
};

TEST_P(LevelScene, MapDescribesTheLevelAndHidesTheNewGamePlusLayout) {
  const LevelCase& level = GetParam();
  ASSERT_NE(engine->find("Objective"), nullptr);
  ASSERT_NE(engine->find("NewGamePlus"), nullptr);
  engine->runFrames(300);

  auto maps = engine->findGameObjectsWithTag("Map");
  ASSERT_EQ(maps.size(), 1u);
  Map* map = maps.front()->getComponent<Map>();
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->levelGameMode, level.mode);
  EXPECT_EQ(map->levelMapSize, level.size);
  EXPECT_EQ(map->scoreToReach, level.scoreToReach);
  EXPECT_EQ(map->enemyAmount, level.objectiveAmount);
  EXPECT_FLOAT_EQ(map->returnMaxCamPos(), level.cameraLimit);
  // A regular game (no New Game Plus) keeps the normal objective layout.
  EXPECT_NE(engine->find("Objective"), nullptr);
  EXPECT_EQ(engine->find("NewGamePlus"), nullptr);
}

TEST_P(LevelScene, GroundIsFlatAtTheLaunchHeightFromWallToWallButForThePits) {
  PhysicsWorld& physics = engine->physics();
  engine->runFrames(1);
  RaycastHit2D hit = physics.lineCast({-5, 0}, {-5, -10}, QueryTriggers::Ignore);
  ASSERT_TRUE(hit);
  EXPECT_TRUE(hit.collider->gameObject().compareTag("Ground"));
  EXPECT_NEAR(hit.point.y, kGroundTop, 0.01f);
  EXPECT_EQ(hit.collider->attachedRigidbody(), nullptr) << "the ground must be static";

  // Solid ground just under the surface all along but in the pits; nothing
  // of the ground sticks out just above it between the walls (props may
  // stand there, and bamboo walls to bank off or to get past, which hang
  // higher up or stand on the ground).
  std::vector<Collider2D*> found;
  for (float x = -9.95f; x <= levelEnd(); x += 0.25f) {
    SCOPED_TRACE(x);
    physics.overlapPointAll({x, kGroundTop - 0.02f}, found, QueryTriggers::Ignore);
    if (inPit(x, 0.05f)) {
      EXPECT_FALSE(hasTagged(found, "Ground", false)) << "ground in a pit";
    } else if (!inPit(x, -0.05f)) {
      EXPECT_TRUE(hasTagged(found, "Ground", false));
    }
    if (x > kLeftWallX + 0.55f && x < levelEnd() - 0.55f) {
      physics.overlapPointAll({x, kGroundTop + 0.02f}, found, QueryTriggers::Ignore);
      // Bank walls and the shooters (bubble pipes, fireball launchers) stand on the ground.
      std::erase_if(found, [](Collider2D* c) {
        const std::string& name = c->gameObject().name();
        return name.starts_with("BankWall") || name.starts_with("BubblePipe") || name.starts_with("FireballLauncher");
      });
      EXPECT_FALSE(hasTagged(found, "Ground", false));
    }
  }
  // The walls stand at both ends, taller than the view.
  for (float x : {kLeftWallX, levelEnd()}) {
    physics.overlapPointAll({x, kViewHalfHeight + 1}, found, QueryTriggers::Ignore);
    EXPECT_TRUE(hasTagged(found, "Ground", false)) << "no wall at x = " << x;
  }
}

TEST_P(LevelScene, StructuresStandStillUntilHit) {
  auto items = props();
  ASSERT_GE(items.size(), 3u);
  struct Pose {
    Vec2 position;
    float rotation;
  };
  std::map<GameObject*, Pose> before;
  for (GameObject* o : items) {
    before[o] = {o->transform().position(), o->transform().rotation()};
    Rigidbody2D* body = o->getComponent<Rigidbody2D>();
    ASSERT_NE(body, nullptr) << o->name();
    EXPECT_TRUE(body->isDynamic()) << o->name() << " must be knocked over by the ninja";
    if (GetParam().everythingInTheOpeningView) {
      EXPECT_LT(std::fabs(o->transform().position().x), kViewHalfWidth - 0.5f) << o->name();
    }
  }
  engine->runFrames(300);
  for (GameObject* o : items) {
    SCOPED_TRACE(o->name());
    ASSERT_FALSE(o->isDestroyed());
    EXPECT_LT(Vec2::distance(o->transform().position(), before[o].position), 0.03f);
    EXPECT_LT(std::fabs(mathf::wrapAngle(o->transform().rotation() - before[o].rotation)), 1.0f);
    Collider2D* shape = o->getComponent<Collider2D>();
    ASSERT_NE(shape, nullptr);
    EXPECT_GT(shape->bounds().min.y, kGroundTop - 0.03f);
  }
}

TEST_P(LevelScene, OutOfMapCatchesWhatFallsOut) {
  PhysicsWorld& physics = engine->physics();
  engine->runFrames(1);
  std::vector<Collider2D*> found;
  auto caught = [&](Vec2 p) {
    physics.overlapPointAll(p, found, QueryTriggers::Include);
    return hasTagged(found, "OutOfMap", true);
  };
  for (float x = -12; x <= levelEnd() + 3; x += 1) EXPECT_TRUE(caught({x, -14})) << "below, x = " << x;
  for (float y : {-5.0f, 0.0f, 8.0f, 20.0f}) {
    EXPECT_TRUE(caught({-14, y})) << "left of the level, y = " << y;
    EXPECT_TRUE(caught({levelEnd() + 4, y})) << "right of the level, y = " << y;
  }
  // The playing field itself is clear, from the launch point to the last view.
  for (Vec2 p : {Vec2{-5, -1.5f}, Vec2{0, 0}, Vec2{GetParam().cameraLimit, 3}, Vec2{levelEnd() - 1, kGroundTop + 0.5f}}) {
    EXPECT_FALSE(caught(p)) << p.x << ", " << p.y;
  }

  // Each pit is guarded just under the ground top, wall to wall of the pit.
  for (auto [from, to] : GetParam().pits) {
    for (float x = from + 0.05f; x < to; x += 0.25f) {
      EXPECT_TRUE(caught({x, kGroundTop - 0.8f})) << "pit at x = " << x;
      EXPECT_TRUE(caught({x, kGroundTop - 6})) << "deep in the pit at x = " << x;
    }
  }

  // A body that drops past the right wall, or into a pit, is reported once
  // it reaches an area.
  std::vector<OutOfMapProbe*> probes;
  std::vector<Vec2> drops = {{levelEnd() + 3, 2}};
  for (auto [from, to] : GetParam().pits) drops.push_back({(from + to) / 2, kGroundTop + 1});
  for (Vec2 at : drops) {
    GameObject* ball = engine->createObject("Probe");
    ball->transform().setPosition(at);
    ball->addComponent<Rigidbody2D>();
    ball->addComponent<CircleCollider2D>()->setRadius(0.3f);
    probes.push_back(ball->addComponent<OutOfMapProbe>());
  }
  engine->runFrames(60);
  for (size_t i = 0; i < probes.size(); ++i) EXPECT_GE(probes[i]->entered, 1) << "dropped at x = " << drops[i].x;
}

TEST_P(LevelScene, BouncePadsThrowABodyBackUp) {
  auto pads = engine->findGameObjectsWithTag("Bounce");
  ASSERT_EQ(static_cast<int>(pads.size()), GetParam().bouncePads);
  std::vector<std::pair<GameObject*, Rigidbody2D*>> balls;
  for (GameObject* pad : pads) {
    EXPECT_EQ(pad->getComponent<Rigidbody2D>(), nullptr) << "a pad stays where it is";
    Collider2D* shape = pad->getComponent<Collider2D>();
    ASSERT_NE(shape, nullptr);
    EXPECT_FALSE(shape->isTrigger());
    GameObject* ball = engine->createObject("Probe");
    ball->transform().setPosition({pad->transform().position().x, kGroundTop + 3});
    Rigidbody2D* body = ball->addComponent<Rigidbody2D>();
    ball->addComponent<CircleCollider2D>()->setRadius(0.3f);
    balls.push_back({ball, body});
  }
  // Dropped 3 units, a ball meets the pad at about 6.5 units a second; it
  // comes back up at more than half of that.
  std::vector<float> fastestUp(balls.size(), 0);
  for (int frame = 0; frame < 90; ++frame) {
    engine->runFrames(1);
    for (size_t i = 0; i < balls.size(); ++i) fastestUp[i] = std::max(fastestUp[i], balls[i].second->velocity().y);
  }
  for (size_t i = 0; i < balls.size(); ++i) EXPECT_GT(fastestUp[i], 3.5f) << "pad at x = " << pads[i]->transform().position().x;
}

INSTANTIATE_TEST_SUITE_P(LevelsOfWorld1, LevelScene,
                         ::testing::Values(LevelCase{"Level 1", mapSize::small, 14, 500, true},
                                           LevelCase{"Level 2", mapSize::small, 14, 1500, false},
                                           LevelCase{"Level 3", mapSize::medium, 25, 2000, false},
                                           LevelCase{"Level 4", mapSize::small, 14, 2000, false, {{4, 7}}},
                                           LevelCase{"Level 5", mapSize::small, 14, 2500, false},
                                           LevelCase{"Level 6", mapSize::medium, 25, 6800, false},
                                           LevelCase{"Level 7", mapSize::medium, 25, 1700, false, {{5, 9}}, 2},
                                           LevelCase{"Level 8", mapSize::medium, 25, 3700, false, {{3, 6}, {11, 14}}},
                                           LevelCase{"Level 9", mapSize::large, 35, 3200, false, {{6, 9}, {24, 27}}, 2},
                                           LevelCase{"Level 10", mapSize::large, 35, 2200, false,
                                                     {{4.5f, 7.5f}, {16, 19}, {30, 33}}, 2},
                                           LevelCase{"Level 11", mapSize::medium, 25, 5400, false},
                                           LevelCase{"Level 12", mapSize::medium, 25, 11400, false, {{5, 10}}},
                                           LevelCase{"Level 13", mapSize::medium, 25, 5400, false, {{10, 15}}},
                                           LevelCase{"Level 14", mapSize::medium, 25, 2000, false},
                                           LevelCase{"Level 15", mapSize::large, 35, 2100, false},
                                           LevelCase{"Level 16", mapSize::large, 35, 2700, false, {{2, 11}}},
                                           LevelCase{"Level 17", mapSize::large, 35, 6300, false},
                                           LevelCase{"Level 18", mapSize::large, 35, 4300, false, {{8, 12}}},
                                           LevelCase{"Level 19", mapSize::large, 35, 4400, false, {{4, 9}}},
                                           LevelCase{"Level 20", mapSize::large, 35, 3800, false, {{8, 12}, {20, 24}}},
                                           LevelCase{"Level 21", mapSize::xlarge, 40, 6900, false, {{6, 10}, {24, 28}}},
                                           LevelCase{"Level 22", mapSize::xlarge, 40, 3700, false, {{4, 13}}},
                                           LevelCase{"Level 23", mapSize::xlarge, 40, 5200, false, {{3.5f, 7}}},
                                           LevelCase{"Level 24", mapSize::xlarge, 40, 7000, false, {{5, 12}, {26, 30}}},
                                           LevelCase{"Level 25", mapSize::xlarge, 40, 4600, false, {{3, 8}, {16, 21}, {33, 36}}},
                                           LevelCase{"Level 26", mapSize::small, 14, 0, false, {}, 0, gameMode::GetTheOrb},
                                           LevelCase{"Level 27", mapSize::medium, 25, 0, false, {{5.5f, 14}}, 0, gameMode::ReachTheDistance},
                                           LevelCase{"Level 28", mapSize::small, 14, 0, false, {}, 0, gameMode::GetTheRings, 3},
                                           LevelCase{"Level 29", mapSize::small, 14, 0, false, {}, 0, gameMode::MonsterDefeat, 2},
                                           LevelCase{"Level 30", mapSize::medium, 25, 5400, false},
                                           LevelCase{"Level 31", mapSize::medium, 25, 0, false, {}, 0, gameMode::MonsterDefeat, 2},
                                           LevelCase{"Level 32", mapSize::medium, 25, 0, false, {}, 0, gameMode::GetTheRings, 3},
                                           LevelCase{"Level 33", mapSize::medium, 25, 0, false, {}, 0, gameMode::ReachTheDistance},
                                           LevelCase{"Level 34", mapSize::medium, 25, 0, false, {}, 0, gameMode::MonsterDefeat, 2},
                                           LevelCase{"Level 35", mapSize::medium, 25, 4700, false},
                                           LevelCase{"Level 36", mapSize::medium, 25, 0, false, {{6.5f, 14}}, 0, gameMode::GetTheOrb},
                                           LevelCase{"Level 37", mapSize::large, 35, 0, false, {{6, 12}}, 0, gameMode::MonsterDefeat, 2},
                                           LevelCase{"Level 38", mapSize::large, 35, 0, false, {{6, 17}}, 0, gameMode::GetTheRings, 3},
                                           LevelCase{"Level 39", mapSize::large, 35, 4700, false},
                                           LevelCase{"Level 40", mapSize::large, 35, 0, false, {{12.1f, 16.6f}}, 0, gameMode::ReachTheDistance},
                                           LevelCase{"Level 41", mapSize::medium, 25, 0, false, {{5.5f, 14}}, 0, gameMode::GetTheOrb},
                                           LevelCase{"Level 42", mapSize::medium, 25, 0, false, {}, 0, gameMode::MonsterDefeat, 3},
                                           LevelCase{"Level 43", mapSize::large, 35, 0, false, {{11.75f, 19.25f}}, 0, gameMode::GetTheRings, 3},
                                           LevelCase{"Level 44", mapSize::medium, 25, 0, false, {}, 0, gameMode::ReachTheDistance},
                                           LevelCase{"Level 45", mapSize::large, 35, 7000, false},
                                           LevelCase{"Level 46", mapSize::large, 35, 0, false, {{6, 17}}, 0, gameMode::GetTheOrb},
                                           LevelCase{"Level 47", mapSize::large, 35, 0, false, {}, 0, gameMode::MonsterDefeat, 3},
                                           LevelCase{"Level 48", mapSize::large, 35, 0, false, {}, 0, gameMode::GetTheRings, 4},
                                           LevelCase{"Level 49", mapSize::xlarge, 40, 0, false, {{12, 16.5f}, {20.5f, 30}, {33, 36.5f}}, 0, gameMode::ReachTheDistance}),
                         [](const ::testing::TestParamInfo<LevelCase>& info) {
                           std::string name = info.param.scene;
                           for (char& ch : name) ch = ch == ' ' ? '_' : ch;
                           return name;
                         });

// ------------------------------------------------------------------ decor

TEST(LevelDecor, BackgroundCoversTheView) {
  auto engine = testkit::makeHeadlessEngine();
  GameObject* proto = engine->findTemplate("world1/Background");
  ASSERT_NE(proto, nullptr);
  auto* sprite = proto->getComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->sortingLayerName, "Background");
  SpriteLibrary library(engine->assets());
  const SpriteInfo* info = library.get(sprite->sprite);
  ASSERT_NE(info, nullptr);
  EXPECT_GE(info->worldSize().x, 2 * kViewHalfWidth);
  EXPECT_GE(info->worldSize().y, 2 * kViewHalfHeight);
}

// The leaves as the level controller places them, at (10, 5.5).
std::vector<ParticleEmitter::Particle> leavesAfter(int frames, std::uint64_t seed) {
  testkit::HeadlessOptions options;
  options.seed = seed;
  auto engine = testkit::makeHeadlessEngine(options);
  GameObject* proto = engine->findTemplate("world1/BambooLeaves");
  if (!proto) return {};
  GameObject* leaves = engine->instantiate(*proto, {10, 5.5f}, 0);
  engine->runFrames(frames);
  std::vector<ParticleEmitter::Particle> out;
  for (auto* emitter : leaves->getComponentsInChildren<ParticleEmitter>()) {
    out.insert(out.end(), emitter->particles().begin(), emitter->particles().end());
  }
  return out;
}

TEST(LevelDecor, LeavesDriftSlowlyOverEveryViewOfALevel) {
  // Just after the start (no wait for the first leaves) and once settled.
  for (int frames : {30, 60 * 40}) {
    SCOPED_TRACE(frames);
    auto leaves = leavesAfter(frames, 1);
    // Views of a medium level: the start, a small level's limit, a medium one's.
    for (float cameraX : {0.0f, 14.0f, 25.0f}) {
      int inView = 0;
      for (const auto& p : leaves) {
        inView += std::fabs(p.position.x - cameraX) < kViewHalfWidth && std::fabs(p.position.y) < kViewHalfHeight;
      }
      EXPECT_GE(inView, 6) << "camera at x = " << cameraX;
      EXPECT_LE(inView, 60) << "camera at x = " << cameraX;
    }
    for (const auto& p : leaves) EXPECT_LT(p.velocity.length(), 1.2f);
  }
}

TEST(LevelDecor, LeavesFallTheSameWayEveryRun) {
  auto a = leavesAfter(600, 7), b = leavesAfter(600, 7);
  ASSERT_EQ(a.size(), b.size());
  ASSERT_FALSE(a.empty());
  for (size_t i = 0; i < a.size(); ++i) {
    EXPECT_EQ(a[i].position.x, b[i].position.x);
    EXPECT_EQ(a[i].position.y, b[i].position.y);
  }
}

}  // namespace
}  // namespace tarvolo
