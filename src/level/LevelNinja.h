#pragma once
// What the level's controller and screens ask of the ninja in play, so the
// level folder needs none of the ninja's own headers (the ninja's folder
// depends on the level, not the other way round). Skull implements
// LevelNinja, GiveNinjaCostume implements NinjaWardrobe.
#include "platform/Component.h"

namespace tarvolo {

// The worn ninja's skins and the ability flags the level reads.
class NinjaWardrobe {
 public:
  virtual ~NinjaWardrobe() = default;
  virtual int returnAmtInSkinList() const = 0;
  virtual void cycleThroughSkins(int dir) = 0;
  virtual void checkForAbilitiesUnlocked() = 0;
  // The shop changed what is owned or worn: take the owned ninjas again and
  // wear the stored choice (its look and its abilities).
  virtual void wearStoredNinja() = 0;
  // The shield ability: the next level's first ninja wears a shield.
  virtual bool wearsShieldBonus() const = 0;
};

// A component base so that references to it are checked Refs and data can
// name it like any component.
class LevelNinja : public Component {
 public:
  // Called for every trick scored.
  virtual void addAndCheckComboCount() = 0;
  // Spends a ninja and brings the next one (the continue after a defeat).
  virtual void spawnNewPlayerChance() = 0;
  // Null when the ninja wears nothing (no costume component).
  virtual NinjaWardrobe* wardrobe() const = 0;
};

}  // namespace tarvolo
