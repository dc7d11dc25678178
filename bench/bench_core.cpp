// Cost of the engine's frame loop itself: one frame with 1,000 objects whose
// components have an empty update.
#include <benchmark/benchmark.h>

#include "platform/scene/Registry.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

class EmptyUpdate : public Component {
 public:
  void update() override { benchmark::DoNotOptimize(this); }
};

void BM_FrameWith1000Objects(benchmark::State& state) {
  log::setConsoleLevel(log::Level::Warn);
  auto engine = testkit::makeHeadlessEngine();
  for (int i = 0; i < 1000; ++i) engine->createObject("Object")->addComponent<EmptyUpdate>();
  engine->step(1.0f / 60.0f);  // starts
  for (auto _ : state) engine->step(1.0f / 60.0f);
  state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_FrameWith1000Objects);

void BM_FrameEmpty(benchmark::State& state) {
  log::setConsoleLevel(log::Level::Warn);
  auto engine = testkit::makeHeadlessEngine();
  for (auto _ : state) engine->step(1.0f / 60.0f);
}
BENCHMARK(BM_FrameEmpty);

}  // namespace
}  // namespace tarvolo

BENCHMARK_MAIN();
