/*
 * Builds the run's JSON summary from a few engine values, then passes it to each registered
 * contributor in registration order. Contributors run last, so they can also replace the basic
 * fields.
 */
#include "app/RunSummary.h"

#include <vector>

#include "platform/Engine.h"
#include "platform/scene/SceneManager.h"

namespace tarvolo {

namespace {
std::vector<SummaryContributor>& contributors() {
  // Built on first use, so static initialisers in other files can register whatever their order.
  static std::vector<SummaryContributor> list;
  return list;
}
}  // namespace

bool addSummaryContributor(SummaryContributor contributor) {
  contributors().push_back(std::move(contributor));
  return true;
}

nlohmann::json buildRunSummary(Engine& engine, std::uint64_t frames) {
  nlohmann::json s;
  Scene* active = engine.scenes().activeScene();
  s["scene"] = active ? active->name : "";
  s["frames"] = frames;
  s["seed"] = engine.random().seed();
  for (const auto& c : contributors()) c(engine, s);
  return s;
}

}  // namespace tarvolo
