#pragma once
// The sounds the abilities page plays, asked of the sound manager (on
// "PersistentSoundManager"; SoundManager implements it), so the page needs
// none of the audio folder's headers.
namespace tarvolo {

class AbilityPageSounds {
 public:
  virtual ~AbilityPageSounds() = default;
  virtual void openAbilitiesPage() = 0;
  virtual void ninjaTabSelect() = 0;
  virtual void selectSkill() = 0;
  virtual void learnSkill() = 0;
  virtual void getRingError() = 0;       // with every error message
  virtual void getCalendarReward() = 0;  // a ninja unlocked
  virtual void claimAchievement() = 0;   // a skill point bought
  virtual void buttonPress() = 0;        // a panel closed
};

}  // namespace tarvolo
