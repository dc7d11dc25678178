// Adds the ninja's progression to the headless run summary: the stored rank,
// the experience counted from the saved stars and the unspent skill points.
#include "app/RunSummary.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "progress/ExperienceLadder.h"
#include "progress/PlayerExpHolder.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {

void addRankFigures(Engine& engine, nlohmann::json& s) {
  PreferenceStore& prefs = engine.prefs();
  // The ladder of the scene's top bar where there is one, else the game's own.
  GameObject* hud = engine.find("TopHud");
  PlayerExpHolder* holder = hud ? hud->getComponent<PlayerExpHolder>() : nullptr;
  const int topRank = holder ? holder->topRank() : static_cast<int>(experience::defaultThresholds().size());
  s["rank"] = experience::readStoredRank(prefs, topRank);
  s["experience"] = experience::countExperience(prefs);
  s["skillPoints"] = wallet::readBalance(prefs, keys::NinjaSkillPoints);
}

[[maybe_unused]] const bool rankFiguresRegistered = addSummaryContributor(addRankFigures);

}  // namespace
}  // namespace tarvolo
