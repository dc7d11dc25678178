// The physics layer's cost: a level-like world (ground, walls, dynamic boxes
// and circles, 20 trigger areas, 2 hinge chains, one fast body) stepped
// through the engine (components, callbacks, transform sync) and as bare
// Box2D steps of the very same world, at 50, 150 and 300 dynamic bodies.
//
// Awake: both sides start from a fresh world and time the same stretch of
// steps while everything falls and piles up, so they see the same contacts.
// The level's stand-in game code counts enters and exits on every body and
// stays on the trigger areas only, as the game's contact code does.
// Settled: both sides are stepped until the pile has gone to sleep, then
// time steps of the resting world. Each iteration times the two sides back
// to back (in alternating order), so a busy machine slows both alike; the
// ratio is taken from each side's fastest run. The last lines print the six
// ratios.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "testkit/PhysicsKit.h"
#include "testkit/PhysicsLevelWorld.h"
#include "testkit/Testkit.h"
#include "platform/physics/PhysicsWorld.h"

// Counts heap allocations, to check that a warmed-up step makes none.
namespace {
std::atomic<long> g_allocations{0};
}  // namespace

#pragma GCC diagnostic ignored "-Wmismatched-new-delete"  // new and delete below pair malloc and free

void* operator new(std::size_t size) {
  g_allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace tarvolo {
namespace {

constexpr int kWarmUpSteps = 20;
constexpr int kTimedSteps = 200;
constexpr int kMaxSettleSteps = 20000;

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fastest of the runs: the cost of the work itself, with the least of
// what else the machine was doing at the time (taken alike for both sides).
double fastest(const std::vector<double>& v) { return v.empty() ? 0 : *std::min_element(v.begin(), v.end()); }

int awakeBodies(b2World& world) {
  int n = 0;
  for (b2Body* b = world.GetBodyList(); b; b = b->GetNext()) n += (b->GetType() == b2_dynamicBody && b->IsAwake()) ? 1 : 0;
  return n;
}

struct Result {
  double engineStep = 0, bareStep = 0;  // seconds per fixed step
  int awake = 0;                        // dynamic bodies awake at the end
};
std::map<std::string, Result> g_results;

// One side of the comparison: a world and how to step it.
struct EngineSide {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  explicit EngineSide(const testkit::LevelWorldShape& shape) { testkit::buildLevelWorld(*engine, shape); }
  // The fixed step's physics work, as Engine runs it each fixed step.
  void step() {
    engine->physics().step(testkit::kFixedStep);
    engine->physics().dispatchEvents();
  }
  b2World& box2d() { return engine->physics().box2d(); }
};
struct BareSide {
  b2World world{b2Vec2(0.0f, -9.81f)};
  explicit BareSide(const testkit::LevelWorldShape& shape) { testkit::buildBareLevelWorld(world, shape); }
  void step() { world.Step(testkit::kFixedStep, 8, 3); }
  b2World& box2d() { return world; }
};

template <typename Side>
double timeSteps(Side& side) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kTimedSteps; ++i) side.step();
  return secondsSince(start);
}

void BM_Step(benchmark::State& state) {
  log::setConsoleLevel(log::Level::Warn);
  testkit::LevelWorldShape shape;
  shape.dynamicBodies = static_cast<int>(state.range(0));
  shape.everyoneCountsStays = false;
  const bool settled = state.range(1) != 0;

  // Settled worlds are made once: resting, they stay as they are.
  std::unique_ptr<EngineSide> restingEngine;
  std::unique_ptr<BareSide> restingBare;
  if (settled) {
    restingEngine = std::make_unique<EngineSide>(shape);
    restingBare = std::make_unique<BareSide>(shape);
    for (int i = 0; i < kMaxSettleSteps && awakeBodies(restingBare->box2d()) > 0; ++i) {
      restingBare->step();
      restingEngine->step();
    }
  }

  std::vector<double> engineTimes, bareTimes;
  long allocations = 0;
  bool engineFirst = true;
  for (auto _ : state) {
    std::unique_ptr<EngineSide> freshEngine;
    std::unique_ptr<BareSide> freshBare;
    if (!settled) {
      freshEngine = std::make_unique<EngineSide>(shape);
      freshBare = std::make_unique<BareSide>(shape);
      for (int i = 0; i < kWarmUpSteps; ++i) freshEngine->step(), freshBare->step();
    }
    EngineSide& engine = settled ? *restingEngine : *freshEngine;
    BareSide& bare = settled ? *restingBare : *freshBare;
    double e = 0, b = 0;
    long before = 0;
    if (engineFirst) {
      before = g_allocations.load();
      e = timeSteps(engine);
      allocations += g_allocations.load() - before;
      b = timeSteps(bare);
    } else {
      b = timeSteps(bare);
      before = g_allocations.load();
      e = timeSteps(engine);
      allocations += g_allocations.load() - before;
    }
    engineFirst = !engineFirst;
    engineTimes.push_back(e / kTimedSteps);
    bareTimes.push_back(b / kTimedSteps);
    state.SetIterationTime(e + b);
    // Both sides simulated the same thing.
    if (testkit::poseHash(engine.box2d()) != testkit::poseHash(bare.box2d())) state.SkipWithError("engine and bare worlds diverged");
  }
  Result r;
  r.engineStep = fastest(engineTimes);
  r.bareStep = fastest(bareTimes);
  if (settled) r.awake = awakeBodies(restingBare->box2d());
  char name[64];
  std::snprintf(name, sizeof name, "%3d bodies, %s", shape.dynamicBodies, settled ? "settled" : "awake");
  g_results[name] = r;
  state.counters["engine_us"] = r.engineStep * 1e6;
  state.counters["bare_us"] = r.bareStep * 1e6;
  state.counters["ratio"] = r.bareStep > 0 ? r.engineStep / r.bareStep : 0;
  state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * kTimedSteps);
  if (settled) state.counters["awake"] = r.awake;
}
BENCHMARK(BM_Step)
    ->ArgNames({"bodies", "settled"})
    ->ArgsProduct({{50, 150, 300}, {0, 1}})
    ->UseManualTime()
    ->MinTime(1.0)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tarvolo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  if (tarvolo::g_results.empty()) {
    std::printf("engine/bare step ratio: unavailable (no case ran)\n");
    return 1;
  }
  for (const auto& [name, r] : tarvolo::g_results) {
    std::printf("%-36s engine %7.1f us  bare %7.1f us  engine/bare step ratio: %.3f\n", name.c_str(), r.engineStep * 1e6,
                r.bareStep * 1e6, r.engineStep / r.bareStep);
  }
  return 0;
}
