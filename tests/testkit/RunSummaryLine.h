#pragma once
// Reading the run summary the game binary prints: the line of its output that
// is a JSON object (stdout and stderr come together, so log lines surround it).
#include <string>

#include <nlohmann/json.hpp>

namespace tarvolo::testkit {

namespace detail {
// Every line of `output` that starts with '{', parsed (a broken one is
// discarded), in order; `keepLast` keeps scanning to the last such line.
inline nlohmann::json jsonLine(const std::string& output, bool keepLast) {
  nlohmann::json found;
  size_t start = 0;
  while (start < output.size()) {
    size_t end = output.find('\n', start);
    if (end == std::string::npos) end = output.size();
    if (output[start] == '{') {
      found = nlohmann::json::parse(output.substr(start, end - start), nullptr, false);
      if (!keepLast) return found;
    }
    start = end + 1;
  }
  return found;
}
}  // namespace detail

// The first JSON line of the output; null when there is none, discarded when it
// does not parse.
inline nlohmann::json runSummaryLine(const std::string& output) { return detail::jsonLine(output, false); }
// The last JSON line of the output, for runs that may print more than one.
inline nlohmann::json lastRunSummaryLine(const std::string& output) { return detail::jsonLine(output, true); }

}  // namespace tarvolo::testkit
