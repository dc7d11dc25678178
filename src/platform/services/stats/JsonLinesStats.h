#pragma once
// The desktop statistics: every event is appended to a local file as one line
// of JSON, {"time":"<ISO 8601 local time>","event":"<name>","data":{...}},
// so the file can be read with any JSON-lines tool. The folder is created
// when needed; a file that cannot be written is logged (once until it works
// again) and the event is dropped without harm to the game.
#include "platform/services/stats/UsageStats.h"

namespace tarvolo {

class JsonLinesStats : public UsageStats {
 public:
  explicit JsonLinesStats(std::string path) : path_(std::move(path)) {}
  void attach(const ServiceContext& context) override { clock_ = &context.clock; }
  void customEvent(const std::string& name, const StatData& data = {}) override;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  const Clock* clock_ = nullptr;
  bool failing_ = false;
};

}  // namespace tarvolo
