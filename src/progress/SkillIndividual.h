#pragma once
// One ability button of a ninja's tree on the abilities page. Its icon names
// the ability: the ability's store key is the tree's ninja type name followed
// by the icon's name ("basic" + "DblJump"). It shows whether it is learned
// (green), can be learned (white) or is locked (grey), and a click shows its
// details on the page.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "progress/NinjaType.h"

namespace tarvolo {

class Button;
class SkillsMaster;

class SkillIndividual : public Component {
 public:
  ninjaType ourNinjaType = ninjaType::basic;
  std::vector<Ref<SkillIndividual>> skillPreReqs;  // only the first entry counts
  int rankPreReq = 0;                              // minimum "NinjaRank"
  int abilityCost = 0;                             // gems; 0 hides the price
  Ref<Button> ourSkillBtn;                         // set at activation
  Ref<SkillsMaster> ourSkillsMaster;               // set at activation
  std::string ourSpriteName;                       // set at activation: the icon's name
  bool isLearned = false;
  bool canLearn = false;  // never set back while the page lives
  std::string ourAbilityName;
  std::string abilityDescription;

  void awake() override;

  // Button handler: shows this ability's details on the page.
  void clickThisSkill();
  // Reads the ability key; a learned ability turns green.
  void checkIfLearned();
  // Rank and first prerequisite met: can be learned (white), else grey.
  void checkPreReqs();
  // The page's learn button follows what this ability allows.
  void enableOrDisableButton();

  // "basicDblJump".
  std::string abilityKey() const;
  // The icon picture on the button.
  std::string iconSprite() const;

  static constexpr Color kLearnedColor{0, 1, 0, 1};
  static constexpr Color kLockedColor{0.45f, 0.45f, 0.45f, 1};

  static void reflect(TypeBuilder<SkillIndividual>& t);

 private:
  void setColor(Color c);
};

}  // namespace tarvolo
