#pragma once
// Balance arithmetic shared by the wallet counters: values in the store are
// never negative and never wrap around, whatever the amounts asked for.
#include <cstdint>
#include <limits>

namespace tarvolo {

class PreferenceStore;

namespace wallet {

// Hearts a player can own; adding never goes beyond it.
inline constexpr std::int32_t kHeartCap = 3;
inline constexpr std::int32_t kMaxBalance = std::numeric_limits<std::int32_t>::max();

// current + delta, clamped into [0, max] (a spend below zero stores 0, a huge
// gain saturates instead of wrapping).
std::int32_t clampedSum(std::int64_t current, std::int64_t delta, std::int32_t max = kMaxBalance);

// Reads an integer balance. A stored value outside [0, max] cannot come from
// the game's own writes (a corrupt or hand-edited store): it is logged, read
// as the nearest valid value and written back so it is reported only once.
std::int32_t readBalance(PreferenceStore& prefs, const char* key, std::int32_t max = kMaxBalance);

}  // namespace wallet
}  // namespace tarvolo
