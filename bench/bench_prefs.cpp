// Cost of the preference store's calls: a durable setInt on the SQLite file
// (one synced transaction), a getInt from it, and setInt on the memory store.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/prefs/PreferenceStore.h"

namespace {

namespace fs = std::filesystem;

// A folder on disk (under $TMPDIR) for one benchmark's store.
struct ScratchDir {
  fs::path root;
  ScratchDir() {
    std::string pattern = (fs::temp_directory_path() / "tarvolo-bench-prefs-XXXXXX").string();
    root = mkdtemp(pattern.data());
  }
  ~ScratchDir() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
  std::string file() const { return (root / "prefs.sqlite").string(); }
};

// About as many keys as a player's store holds after many levels.
void fillTypicalKeys(tarvolo::PreferenceStore& store) {
  for (int level = 1; level <= 150; ++level)
    store.setInt("Level." + std::to_string(level) + ".StarsCount", 3);
  store.setInt("PlayerTotalCoins", 500);
}

void BM_SqliteSetInt(benchmark::State& state) {
  ScratchDir dir;
  auto store = tarvolo::openPreferenceStore(dir.file());
  fillTypicalKeys(*store);
  std::int32_t coins = 0;
  for (auto _ : state) store->setInt("PlayerTotalCoins", ++coins);
}
BENCHMARK(BM_SqliteSetInt)->Unit(benchmark::kMicrosecond);

void BM_SqliteGetInt(benchmark::State& state) {
  ScratchDir dir;
  auto store = tarvolo::openPreferenceStore(dir.file());
  fillTypicalKeys(*store);
  const std::string key = "PlayerTotalCoins";
  for (auto _ : state) benchmark::DoNotOptimize(store->getInt(key));
}
BENCHMARK(BM_SqliteGetInt)->Unit(benchmark::kMicrosecond);

void BM_MemorySetInt(benchmark::State& state) {
  auto store = tarvolo::makeMemoryPreferenceStore();
  fillTypicalKeys(*store);
  const std::string key = "PlayerTotalCoins";
  std::int32_t coins = 0;
  for (auto _ : state) store->setInt(key, ++coins);
}
BENCHMARK(BM_MemorySetInt)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
