#pragma once
// Statistics for tests: keeps every event in order.
#include <vector>

#include "platform/services/stats/UsageStats.h"

namespace tarvolo {

struct StatEvent {
  std::string name;
  StatData data;
};

class ScriptedStats : public UsageStats {
 public:
  void customEvent(const std::string& name, const StatData& data = {}) override { events_.push_back({name, data}); }
  const std::vector<StatEvent>& events() const { return events_; }
  // How many events of this name were reported.
  size_t count(const std::string& name) const;
  void clear() { events_.clear(); }

 private:
  std::vector<StatEvent> events_;
};

}  // namespace tarvolo
