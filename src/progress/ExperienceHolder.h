#pragma once
// What the level controller asks of the experience holder (the component
// PlayerExpHolder on "TopHud"). The controller finds the component
// implementing it on that object and does nothing while there is none.
namespace tarvolo {

class GameObject;

class ExperienceHolder {
 public:
  virtual ~ExperienceHolder() = default;
  // Recomputes the rank from the saved stars.
  virtual void calculateRank() = 0;
  virtual void updateNinjaSlider() = 0;
  // Skill points still to spend.
  virtual int getNinjaSkillPoint() const = 0;
  // The "+1 XP" label of the victory screen, or null.
  virtual GameObject* plusOneXPLabel() const = 0;
};

}  // namespace tarvolo
