// How a ninja ends: killed or used up, it plays a short disappearing
// sequence, closes its combo, spends a ninja while the objective is open
// (abilities may grant one back), then either the next ninja is placed at
// the start point or the level's outcome follows. Ended ninjas stay in the
// scene, inert.
#include "audio/SoundManager.h"
#include "level/GameController.h"
#include "level/LevelTypes.h"
#include "level/Map.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/NinjaPose.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/physics/Colliders.h"
#include "platform/physics/Rigidbody2D.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/SpriteTrail.h"
#include "platform/render/TrailRenderer.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
constexpr float kDisappearStep = 0.3f;
// Prayer: a draw of 0..99 at or below these grants a ninja.
constexpr int kPrayerBest = 20;
constexpr int kGreaterPrayerBest = 35;
}  // namespace

void Skull::killPlayer() {
  if (ending_) {
    log::info("Skull '{}': already ending; killPlayer ignored", gameObject().name());
    return;
  }
  isAlive = false;
  if (SoundManager* s = soundManager.get()) s->hurt();
  ninjaSfxCooldownTimer = 1;  // no action sound for the state change below
  setAnimState(pose::Hurt);
  startRoutine(spawnAfterOneSec());
  showClock(false);
}

Routine Skull::spawnAfterOneSec() {
  ending_ = true;
  if (animState != pose::Hurt) setAnimState(pose::Disappear);
  co_await wait(kDisappearStep);
  if (disappearPuff) engine().instantiate(*disappearPuff, transform().position(), 0);
  if (SoundManager* s = soundManager.get()) s->poofCloudDisappear();
  hideVisuals();  // the puff covers the vanishing
  co_await wait(kDisappearStep);
  spawnNewPlayerChance();
}

void Skull::spawnNewPlayerChance() {
  ending_ = true;
  if (prefs().getInt(keys::ShieldOn) == 1) prefs().setInt(keys::ShieldOn, 0);  // a shield covers one ninja
  ninjaSfxCooldownTimer = 0.5f;
  hideForGood();

  GameController* gc = gameController ? gameController.get() : GameController::Instance(engine());
  if (!gc) {
    log::warn("Skull '{}': no level controller; no next ninja", gameObject().name());
    return;
  }
  gc->calcTotalAndClearHitID_List();
  gc->finalComboScore();

  if (abilitiesCheck && gc->lifeTotal == 1 && abilitiesCheck->ninjaPrayer) tryPrayer(kPrayerBest);
  if (abilitiesCheck && gc->lifeTotal == 1 && abilitiesCheck->greaterNinjaPrayer) tryPrayer(kGreaterPrayerBest);

  // The ninja whose combo reached the score target is not counted as spent.
  Map* map = gc->getMapScript();
  if (map && map->levelGameMode == gameMode::GetTheScore && gc->getScoreTotalThisLev() >= map->scoreToReach &&
      gc->lifeTotal == 1) {
    ++gc->lifeTotal;
    gc->subNinjasUsed();
  }

  if (gc->EnemyAmount() > 0) gc->UpdateLifeTotal();

  if (gc->GameOver()) {
    if (gc->lifeTotal > 0) gc->startVictoryDisplay();
    gc->hideNinjaSelectButtons();
    return;
  }

  gc->showNinjaSelectButtons();
  GameObject* ninjaTemplate = gc->skull.get();
  GameObject* startPoint = gc->longBow.get();
  if (!ninjaTemplate || !startPoint) {
    log::warn("Skull: the level controller has no ninja template (skull) or start point (longBow); no next ninja");
    return;
  }
  GameObject* next = engine().instantiate(*ninjaTemplate, initialStartPos, 0);
  if (Skull* nextNinja = next->getComponent<Skull>()) gc->setCurrentPlayerObj(nextNinja);
  next->transform().setParent(&startPoint->transform(), true);
  next->transform().setLocalScale({1, 1});
}

void Skull::endLostFlight() {
  isInteracting = false;
  resetFlightAbilities();
  resetAllArrows();
  timeToRespawn = 0;
  setClockFill(0);
  showClock(false);
  ninjaSfxCooldownTimer = 0.5f;  // no action sound for the waiting pose
  enableSpriteAnimAndRotation(true);
  GameController* gc = gameController.get();
  if (!gc) return;
  gc->clearComboText();
  gc->UpdateLifeTotal();
}

void Skull::endFinalFlight() {
  if (ending_) return;
  if (rigid2D) {  // it stops where it left the map instead of falling for ever
    rigid2D->setBodyType(RigidbodyType2D::Kinematic);
    rigid2D->setVelocity({0, 0});
    rigid2D->setAngularVelocity(0);
  }
  showClock(false);
  startRoutine(spawnAfterOneSec());
}

int Skull::prayerDraw() { return engine().random().range(0, 100); }

void Skull::tryPrayer(int bestDraw) {
  GameController* gc = gameController.get();
  if (!gc) return;
  const int r = prayerDraw();
  log::info("Ninja prayer: drew {} (grants at {} or less)", r, bestDraw);
  if (r > bestDraw) return;
  ++gc->lifeTotal;
  if (resurrectionVfx && gc->longBow) {
    engine().instantiate(*resurrectionVfx, gc->longBow->transform().position() + Vec2{0, 0.5f}, 0);
  }
  if (SoundManager* s = soundManager.get()) s->prayerHeavenly();
}

void Skull::enableShootStation(LaunchStation* newStation) {
  gameJustStart = true;
  ourCurrentStation = newStation;
  ResetPosition();
  LineRendererSetup();
}

void Skull::hideForGood() {
  isAlive = false;
  if (circleCol2D) circleCol2D->setEnabled(false);
  // Without a collider the body would fall for ever.
  if (rigid2D) rigid2D->setSimulated(false);
  hideVisuals();
  showClock(false);
}

void Skull::hideVisuals() {
  for (SpriteRenderer* sprite : gameObject().getComponentsInChildren<SpriteRenderer>(true)) sprite->setEnabled(false);
  for (SpriteTrail* trail : gameObject().getComponentsInChildren<SpriteTrail>(true)) trail->disableTrail();
  if (ourPlayersTrail) ourPlayersTrail->emitting = false;
  stopDust();
}

}  // namespace tarvolo
