// Adds the level play's figures to the headless run summary.
#include "app/RunSummary.h"
#include "level/GameController.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {

void addLevelFigures(Engine& engine, nlohmann::json& s) {
  GameController* gc = GameController::Instance();
  if (!gc) return;  // not in a level
  s["level"] = engine.prefs().getInt(keys::CurrentLvl, 1);
  s["world"] = engine.prefs().getInt(keys::CurrentWorld);
  s["gameOver"] = gc->GameOver();
  s["lifeTotal"] = gc->lifeTotal;
  s["ninjasUsed"] = gc->ninjasUsed;
  s["enemyAmount"] = gc->enemyAmount;
  if (Skull* ninja = gc->ourCurrentPlayerObj.get()) {
    Vec2 p = ninja->transform().position();
    s["x"] = p.x;
    s["y"] = p.y;
    s["animState"] = ninja->animState;
    s["isAlive"] = ninja->isAlive;
  }
}

[[maybe_unused]] const bool registered = addSummaryContributor(addLevelFigures);

}  // namespace
}  // namespace tarvolo
