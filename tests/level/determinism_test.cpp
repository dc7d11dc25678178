// A scripted level run repeats exactly: same launch, same world, same hash.
#include <gtest/gtest.h>

#include <cstring>

#include "level/GameController.h"
#include "ninja/Skull.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Plays the same launch twice in two separate engines and compares the outcomes bit for bit.
// playLevelOne opens the level, waits out the opening, drags the ninja and lets the world run on;
// hashTransforms then folds each object's position and rotation into one number. The order of the
// objects counts too, so the same poses listed differently give another hash.
std::uint64_t hashTransforms(Engine& engine) {
  std::uint64_t h = 1469598103934665603ull;  // FNV-1a over every object's pose
  auto mix = [&](float v) {
    std::uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    for (int i = 0; i < 4; ++i) {
      h ^= (bits >> (8 * i)) & 0xff;
      h *= 1099511628211ull;
    }
  };
  for (GameObject* o : engine.allObjects()) {
    Vec2 p = o->transform().position();
    mix(p.x);
    mix(p.y);
    mix(o->transform().rotation());
  }
  return h;
}

struct RunResult {
  std::uint64_t hash;
  Vec2 ninja;
};

RunResult playLevelOne() {
  auto engine = testkit::makeHeadlessEngine({.seed = 7, .assetRoot = ""});
  engine->prefs().setInt(keys::CurrentLvl, 1);
  EXPECT_TRUE(engine->scenes().loadSceneNow("Main"));
  engine->runFrames(60 * 8);  // the mission card and the pan
  GameController* gc = GameController::Instance(*engine);
  Skull* ninja = gc ? dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get()) : nullptr;
  EXPECT_NE(ninja, nullptr);
  // Two failed runs would return equal empty results and match, so the expectation above has to
  // report the failure.
  if (!ninja) return {};
  // Taken before the drag, which pulls down and left so that the launch goes up and right.
  const Vec2 anchor = ninja->center;
  testkit::Pointer(*engine).drag(anchor, anchor + Vec2{-2.2f, -1.0f});
  EXPECT_TRUE(ninja->isBallThrown);
  engine->runFrames(240);
  return {hashTransforms(*engine), ninja->transform().position()};
}

TEST(Determinism, AScriptedLaunchOnLevelOneRepeatsExactly) {
  RunResult a = playLevelOne();
  RunResult b = playLevelOne();
  EXPECT_EQ(a.hash, b.hash);
  EXPECT_EQ(a.ninja, b.ninja);
  EXPECT_GT(a.ninja.x, -5 + 3) << "the ninja flew to the right";
}

}  // namespace
}  // namespace tarvolo
