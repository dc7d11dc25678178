// Adds the worn ninja and its ability flags in force to the headless run
// summary of a level.
#include "app/RunSummary.h"
#include "level/GameController.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"

namespace tarvolo {

namespace {

void addWornNinja(Engine& engine, nlohmann::json& s) {
  GameController* gc = GameController::Instance(engine);
  if (!gc) return;  // not in a level
  auto* ninja = dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get());
  GiveNinjaCostume* costume = ninja ? ninja->getNinjaAbilities() : nullptr;
  if (!costume) return;
  s["ninjaType"] = ninjaTypeName(costume->wornNinjaType());
  s["abilities"] = costume->activeAbilityFlags();
}

[[maybe_unused]] const bool wornNinjaRegistered = addSummaryContributor(addWornNinja);

}  // namespace
}  // namespace tarvolo
