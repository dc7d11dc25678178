// A flight ends when the ninja comes to rest, and a ninja that keeps moving
// without going anywhere has come to rest too: otherwise a bounce that never
// dies down leaves the player with no next launch and no way to lose.
//
// Level 905 (tests/assets/scenes) is the corner of a world-1 level where
// this was seen: a floor button before a hinge door under a bamboo wall.
// The launch lands the ninja on the button's edge, where standing and
// leaving the button switch its capsule between the stand and flip sizes;
// the growing capsule lifts it off again, so it hops on the spot for ever.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <numbers>

#include "app/ScriptedShots.h"
#include "level/GameController.h"
#include "ninja/RestArea.h"
#include "ninja/Skull.h"
#include "platform/physics/Rigidbody2D.h"
#include "progress/SaveKeys.h"
#include "testkit/AssetOverlay.h"
#include "testkit/NinjaKit.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

TEST(RestInPlace, ANinjaHoppingOnTheSpotIsUsedUpAndTheNextOneComes) {
  testkit::AssetOverlay assets({"Level 905"});
  ASSERT_FALSE(assets.root().empty()) << assets.error();
  auto engine = testkit::makeHeadlessEngine({.seed = 1, .assetRoot = assets.root()});
  engine->prefs().setInt(keys::levelStars(1, keys::StarFamily::Regular), 3);  // the opening can be skipped
  engine->prefs().setInt(keys::CurrentLvl, 905);
  engine->prefs().setInt(keys::CurrentWorld, 1);
  ASSERT_TRUE(engine->scenes().loadSceneNow("Main"));

  ShotDriver driver({{{-2, -1}, 0}});
  driver.setSkipIntro(true);
  auto step = [&] {
    driver.beforeFrame(*engine);
    engine->step(testkit::kFrame);
  };
  GameController* gc = nullptr;
  for (int i = 0; i < 30 && !(gc && gc->levelReady()); ++i) {
    step();
    gc = GameController::Instance(*engine);
  }
  ASSERT_TRUE(gc && gc->levelReady());
  Skull* first = dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get());
  ASSERT_NE(first, nullptr);
  for (int i = 0; i < 600 && !first->isBallThrown; ++i) step();
  ASSERT_TRUE(first->isBallThrown) << "the launch was not played";

  // Follow the flight until it ends, keeping its last 2 s.
  struct Sample {
    Vec2 at;
    float speed;
  };
  std::deque<Sample> last;
  int frame = 0;
  for (; frame < 900 && first->isAlive; ++frame) {
    step();
    last.push_back({first->transform().position(), first->rigid2D->velocity().length()});
    if (last.size() > 120) last.pop_front();
  }
  ASSERT_FALSE(first->isAlive) << "the ninja still hops after " << frame / 60 << " s, at (" << first->transform().position().x
                               << ", " << first->transform().position().y << ")";
  ASSERT_EQ(last.size(), 120u);
  int moving = 0;
  Vec2 low = last.front().at, high = last.front().at;
  for (const Sample& s : last) {
    if (s.speed > 0.1f) ++moving;
    low = {std::min(low.x, s.at.x), std::min(low.y, s.at.y)};
    high = {std::max(high.x, s.at.x), std::max(high.y, s.at.y)};
  }
  EXPECT_GT(moving, 60) << "it was used up while it hopped, not because it lay still";
  EXPECT_LT((high - low).length(), 2 * RestArea::kRadius) << "on the spot";
  EXPECT_EQ(first->animState, "DISAPPEAR") << "used up, not killed";

  for (int i = 0; i < 60; ++i) step();
  EXPECT_EQ(gc->getNinjasUsed(), 1);
  Skull* next = dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get());
  ASSERT_NE(next, nullptr);
  EXPECT_NE(next, first) << "the next ninja waits at the start point";
  EXPECT_TRUE(next->isAlive);
  EXPECT_FALSE(next->isBallThrown);
}

// Flights that move the ninja along a path for six seconds, played by
// driving its body (made kinematic) at the path's velocity, some of them
// while a level object holds the ninja or in water: those that travel are
// never cut short, nor is a ninja held still waiting for the release; the
// hop on the spot is ended, and so are a ninja caught again and again on
// one spot and a swimmer going nowhere.
struct PathCase {
  const char* name;
  Vec2 (*velocity)(float t);
  bool usedUp;
  bool (*held)(float t) = nullptr;  // a wall or rope holds the ninja at t
  bool swims = false;
};

std::ostream& operator<<(std::ostream& os, const PathCase& c) { return os << c.name; }

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

const PathCase kPaths[] = {
    // Rolling slowly along the ground: a metre every two seconds.
    {"Roll", [](float) { return Vec2{0.5f, 0}; }, false},
    // Riding a platform that shuttles 1.5 units each way every 3 s.
    {"PlatformRide", [](float t) { return Vec2{1.5f * kTwoPi / 3 * std::cos(kTwoPi * t / 3), 0}; }, false},
    // Swinging on a pendulum arc of 1.5 units' radius, 50 degrees each side.
    {"Swing",
     [](float t) {
       const float a = 0.87f * std::sin(kTwoPi * t / 2), da = 0.87f * kTwoPi / 2 * std::cos(kTwoPi * t / 2);
       return Vec2{1.5f * std::cos(a) * da, 1.5f * std::sin(a) * da};
     },
     false},
    // Circling a small planet under its pull, 1 unit from its centre.
    {"Orbit", [](float t) { return Vec2{-std::sin(kTwoPi * t / 2.5f), std::cos(kTwoPi * t / 2.5f)} * (kTwoPi / 2.5f); }, false},
    // Hopping 0.3 units up and down on the spot, never below a speed of 0.1
    // for long.
    {"HopOnTheSpot", [](float t) { return Vec2{0, 0.15f * kTwoPi / 0.4f * std::cos(kTwoPi * t / 0.4f)}; }, true},
    // Hanging still on a rope, waiting for the player's release.
    {"HeldStill", [](float) { return Vec2{}; }, false, [](float) { return true; }},
    // Wedged by a cling wall: it clings for a second, jumps, is caught again
    // on the same spot a fifth of a second later.
    {"CaughtAgainOnTheSpot", [](float t) { return Vec2{0, std::fmod(t, 1.2f) < 1 ? -0.2f : 1.0f}; }, true,
     [](float t) { return std::fmod(t, 1.2f) < 1; }},
    // Lying on a pool's floor.
    {"LyingInWater", [](float) { return Vec2{}; }, true, nullptr, true},
    // Swimming slowly across a pool.
    {"SwimmingAcross", [](float) { return Vec2{0.6f, 0}; }, false, nullptr, true},
};

class RestPath : public ::testing::TestWithParam<PathCase> {};

TEST_P(RestPath, OnlyAFlightThatGoesNowhereIsUsedUp) {
  testkit::NinjaWorld w = testkit::makeNinjaWorld();
  ASSERT_NE(w.ninja, nullptr);
  Skull& ninja = *w.ninja;
  testkit::Pointer(*w.engine).drag(ninja.center, ninja.center, 4);  // a launch with no pull
  ASSERT_TRUE(ninja.isBallThrown);
  Rigidbody2D& body = *ninja.rigid2D;
  body.setBodyType(RigidbodyType2D::Kinematic);
  if (GetParam().swims) ninja.enterWater();  // as the water does, holding it too

  float t = 0;
  for (int frame = 0; frame < 360 && ninja.isAlive; ++frame, t += testkit::kFrame) {
    body.setVelocity(GetParam().velocity(t));
    ninja.setInteracting(GetParam().swims || (GetParam().held && GetParam().held(t)));
    w.step();
  }
  EXPECT_EQ(!ninja.isAlive, GetParam().usedUp) << "after " << t << " s";
  if (GetParam().usedUp) {
    EXPECT_GT(t, RestArea::kSettleTime + ninja.timeToRespawnMax - 0.1f) << "the hop is given its time first";
  }
}

INSTANTIATE_TEST_SUITE_P(Flights, RestPath, ::testing::ValuesIn(kPaths),
                         [](const ::testing::TestParamInfo<PathCase>& i) { return std::string(i.param.name); });

}  // namespace
}  // namespace tarvolo
