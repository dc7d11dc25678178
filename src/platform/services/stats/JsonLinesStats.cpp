/*
 * Builds one JSON object for each event and appends it to the file, which is opened anew each
 * time.
 */
#include "platform/services/stats/JsonLinesStats.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/Log.h"
#include "platform/services/clock/Clock.h"

namespace tarvolo {

void JsonLinesStats::customEvent(const std::string& name, const StatData& data) {
  nlohmann::json line;
  // Events sent before attach() have no clock and are written without a time.
  if (clock_) line["time"] = clock_->now().toIso8601();
  line["event"] = name;
  // Set explicitly so that an event without data still has an empty object.
  line["data"] = nlohmann::json::object();
  for (const auto& entry : data) {
    nlohmann::json& slot = line["data"][entry.first];
    std::visit([&slot](const auto& v) { slot = v; }, entry.second);
  }
  // Text that is not valid UTF-8 is written with replacement characters
  // rather than refused, so every line stays valid JSON.
  const std::string text = line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);

  namespace fs = std::filesystem;
  // A folder error is not checked here; it shows when the file fails to open.
  std::error_code ec;
  const fs::path file(path_);
  if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
  std::ofstream out(file, std::ios::app | std::ios::binary);
  if (out) out << text << '\n';
  if (!out) {
    // Warns once per run of failures; a successful write rearms the warning.
    if (!failing_) log::warn("stats: cannot write to {}; events are dropped", path_);
    failing_ = true;
    return;
  }
  failing_ = false;
}

}  // namespace tarvolo
