// The physics layer's cost: a level-like world (ground, walls, 150 dynamic
// boxes and circles, 20 trigger areas, 2 hinge chains, one fast body)
// stepped through the engine (components, callbacks, transform sync) and as
// bare Box2D steps of the very same world. Both start from a fresh world and
// time the same stretch of steps, so they see the same contacts. The last
// line is the ratio of the two per fixed step.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <new>
#include <string>

#include "testkit/PhysicsLevelWorld.h"
#include "testkit/PhysicsKit.h"
#include "testkit/Testkit.h"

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

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void BM_EngineStep(benchmark::State& state) {
  log::setConsoleLevel(log::Level::Warn);
  long allocations = 0;
  for (auto _ : state) {
    auto engine = testkit::makeHeadlessEngine();
    testkit::buildLevelWorld(*engine);
    testkit::runFixedSteps(*engine, kWarmUpSteps);
    long before = g_allocations.load();
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimedSteps; ++i) engine->step(testkit::kFixedStep);
    state.SetIterationTime(secondsSince(start));
    allocations += g_allocations.load() - before;
  }
  state.counters["steps"] = kTimedSteps;
  state.counters["allocs/step"] = static_cast<double>(allocations) / static_cast<double>(state.iterations() * kTimedSteps);
}
BENCHMARK(BM_EngineStep)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_BareBox2dStep(benchmark::State& state) {
  for (auto _ : state) {
    b2World world(b2Vec2(0.0f, -9.81f));
    testkit::buildBareLevelWorld(world);
    for (int i = 0; i < kWarmUpSteps; ++i) world.Step(testkit::kFixedStep, 8, 3);
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kTimedSteps; ++i) world.Step(testkit::kFixedStep, 8, 3);
    state.SetIterationTime(secondsSince(start));
  }
  state.counters["steps"] = kTimedSteps;
}
BENCHMARK(BM_BareBox2dStep)->UseManualTime()->Unit(benchmark::kMillisecond);

// Keeps each run's time per iteration while printing as usual.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& r : runs) {
      if (r.run_type == Run::RT_Iteration && r.iterations > 0) perIteration[r.run_name.function_name] = r.real_accumulated_time / static_cast<double>(r.iterations);
    }
  }
  std::map<std::string, double> perIteration;
};

}  // namespace
}  // namespace tarvolo

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  tarvolo::RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  double engine = reporter.perIteration["BM_EngineStep"];
  double bare = reporter.perIteration["BM_BareBox2dStep"];
  if (engine <= 0 || bare <= 0) {
    std::printf("engine/bare step ratio: unavailable (run both benchmarks)\n");
    return 1;
  }
  std::printf("engine step %.1f us, bare step %.1f us\n", engine / tarvolo::kTimedSteps * 1e6, bare / tarvolo::kTimedSteps * 1e6);
  std::printf("engine/bare step ratio: %.3f\n", engine / bare);
  return 0;
}
