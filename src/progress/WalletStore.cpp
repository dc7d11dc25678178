/*
 * Keeps balances within 0 to max, both when an amount is applied and when a stored value is read.
 */
#include "progress/WalletStore.h"

#include <algorithm>

#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"

namespace tarvolo::wallet {

std::int32_t clampedSum(std::int64_t current, std::int64_t delta, std::int32_t max) {
  // The sum is made in 64 bits and narrowed only after clamping, so 10 - 25 gives 0 and two large
  // 32-bit amounts cannot overflow.
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(current + delta, 0, max));
}

std::int32_t readBalance(PreferenceStore& prefs, const char* key, std::int32_t max) {
  const std::int32_t stored = prefs.getInt(key);
  const std::int32_t valid = std::clamp<std::int32_t>(stored, 0, max);
  if (valid != stored) {
    log::warn("Wallet: \"{}\" holds {}, outside 0 to {}; it is read and stored as {}", key, stored, max, valid);
    prefs.setInt(key, valid);
  }
  return valid;
}

}  // namespace tarvolo::wallet
