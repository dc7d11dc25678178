#pragma once
// Usage statistics: named custom events with key/value data, reported at
// purchases, unlocks, claims, level completions, lost hearts and skips.
#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "platform/services/Service.h"

namespace tarvolo {

using StatValue = std::variant<std::int64_t, double, bool, std::string>;
using StatData = std::map<std::string, StatValue>;

class UsageStats : public Service {
 public:
  virtual void customEvent(const std::string& name, const StatData& data = {}) = 0;
};

}  // namespace tarvolo
