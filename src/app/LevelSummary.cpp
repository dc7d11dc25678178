// Adds the level play's figures to the headless run summary.
#include "app/RunSummary.h"
#include "level/GameController.h"
#include "level/UIManager.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "progress/SaveKeys.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {

// Adds nothing outside a level, so a reader of the summary must expect these keys to be missing.
void addLevelFigures(Engine& engine, nlohmann::json& s) {
  GameController* gc = GameController::Instance(engine);
  if (!gc) return;  // not in a level
  s["level"] = engine.prefs().getInt(keys::CurrentLvl, 1);
  s["world"] = engine.prefs().getInt(keys::CurrentWorld);
  s["gameOver"] = gc->GameOver();
  s["lifeTotal"] = gc->lifeTotal;
  s["ninjasUsed"] = gc->ninjasUsed;
  s["enemyAmount"] = gc->enemyAmount;
  // Won: decided with the objective counter down to 0 (a loss leaves it above).
  const bool won = gc->GameOver() && gc->enemyAmount <= 0;
  s["won"] = won;
  // Stars follow from the ninjas used, which a lost or undecided level has too, so only a win may
  // ask for them.
  s["stars"] = won ? UIManager::getStars(gc->ninjasUsed) : 0;
  s["score"] = gc->scoreTotalThisLevel;
  s["highestCombo"] = gc->highestCombo;
  s["timeToComplete"] = gc->timeToComplete;
  s["totDist"] = gc->totDist;
  // Without a UIManager the key is left out rather than written as false.
  if (UIManager* ui = UIManager::Instance(engine)) s["paused"] = ui->isPaused();
  PreferenceStore& prefs = engine.prefs();
  s["hearts"] = wallet::readBalance(prefs, keys::PlayerLives, wallet::kHeartCap);
  s["gems"] = wallet::readBalance(prefs, keys::PlayerTotalGems);
  s["coins"] = wallet::readBalance(prefs, keys::PlayerTotalCoins);
  // The position and state keys appear only while the current player object is a Skull; the cast
  // gives null for another type and for no object at all.
  if (Skull* ninja = dynamic_cast<Skull*>(gc->ourCurrentPlayerObj.get())) {
    Vec2 p = ninja->transform().position();
    s["x"] = p.x;
    s["y"] = p.y;
    s["animState"] = ninja->animState;
    s["isAlive"] = ninja->isAlive;
  }
}

// Initialising this constant registers the function before it is needed; nothing reads the value.
[[maybe_unused]] const bool registered = addSummaryContributor(addLevelFigures);

}  // namespace
}  // namespace tarvolo
