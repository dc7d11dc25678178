// Abilities of the worn ninja that act through scoring and contacts: the
// on-fire combo and the ground slam. Each acts only with its ability flag on.
#include "audio/SoundManager.h"
#include "ninja/GiveNinjaCostume.h"
#include "ninja/Skull.h"
#include "platform/Engine.h"

namespace tarvolo {

namespace {
// From the fourth trick of a ninja on, it is on fire.
constexpr int kTricksBeforeFire = 3;
constexpr Vec2 kSlamOffset{1.2f, 0.1f};
}  // namespace

void Skull::addAndCheckComboCount() {
  if (!abilitiesCheck || !abilitiesCheck->comboMagic) return;
  ++comboCount;
  if (comboCount <= kTricksBeforeFire) return;
  if (SoundManager* s = soundManager.get()) s->onFireStart();
  onFire = true;
  if (comboOnFireParticleFx) comboOnFireParticleFx->setActive(true);
}

// Two blasts, one on each side of the ninja.
void Skull::createGroundSlam() {
  if (!abilitiesCheck || !(abilitiesCheck->groundSlam || abilitiesCheck->greaterGroundSlam)) return;
  if (SoundManager* s = soundManager.get()) s->groundSlam();
  shake(0.05f, 0.5f);
  if (!groundSlamExplosion) return;
  const Vec2 at = transform().position();
  engine().instantiate(*groundSlamExplosion, at + Vec2{-kSlamOffset.x, kSlamOffset.y}, 0);
  engine().instantiate(*groundSlamExplosion, at + kSlamOffset, 0);
}

}  // namespace tarvolo
