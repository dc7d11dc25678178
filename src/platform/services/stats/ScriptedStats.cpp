/*
 * Counts the recorded events whose name matches exactly, case included; an unknown name gives 0.
 */
#include "platform/services/stats/ScriptedStats.h"

#include <algorithm>

namespace tarvolo {

size_t ScriptedStats::count(const std::string& name) const {
  return static_cast<size_t>(std::count_if(events_.begin(), events_.end(), [&](const auto& e) { return e.name == name; }));
}

}  // namespace tarvolo
