#pragma once
// The engine's one source of uniform random numbers; seeded so runs repeat.
#include <cstdint>
#include <random>

namespace tarvolo {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { setSeed(seed); }
  void setSeed(std::uint64_t seed) { seed_ = seed; gen_.seed(seed); }
  std::uint64_t seed() const { return seed_; }

  // Uniform in [0, 1].
  float value() { return static_cast<float>(gen_() >> 40) / static_cast<float>((1u << 24) - 1); }
  // Uniform float in [min, max].
  float range(float min, float max) { return min + (max - min) * value(); }
  // Uniform integer in [min, maxExclusive); min when the range is empty.
  int range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    std::uint64_t span = static_cast<std::uint64_t>(maxExclusive - min);
    return min + static_cast<int>(gen_() % span);
  }

 private:
  std::mt19937_64 gen_;
  std::uint64_t seed_ = 1;
};

}  // namespace tarvolo
