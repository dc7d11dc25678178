// Adds the worn ninja to the headless run summary: "basic", "samurai",
// "oldman" or "cyber", by the equipped key that holds 1 (basic when none does).
#include "app/RunSummary.h"
#include "platform/Engine.h"
#include "platform/prefs/PreferenceStore.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {

void addWornSkin(Engine& engine, nlohmann::json& s) {
  PreferenceStore& prefs = engine.prefs();
  const std::pair<const char*, const char*> worn[] = {{keys::SamuraiSkinEquipped, "samurai"},
                                                      {keys::OldManSkinEquipped, "oldman"},
                                                      {keys::CyberNinjaSkinEquipped, "cyber"}};
  s["skin"] = "basic";
  if (prefs.getInt(keys::NormalSkinEquipped, 0) == 1) return;
  for (const auto& [key, name] : worn) {
    if (prefs.getInt(key, 0) == 1) {
      s["skin"] = name;
      return;
    }
  }
}

[[maybe_unused]] const bool wornSkinRegistered = addSummaryContributor(addWornSkin);

}  // namespace
}  // namespace tarvolo
