#pragma once
// The one-line JSON summary a headless run prints when it ends. Game parts
// add their own fields by registering a contributor.
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

namespace tarvolo {

class Engine;

using SummaryContributor = std::function<void(Engine& engine, nlohmann::json& summary)>;

// Registers a contributor (use from a static initialiser in a game file).
bool addSummaryContributor(SummaryContributor contributor);
nlohmann::json buildRunSummary(Engine& engine, std::uint64_t frames);

}  // namespace tarvolo
