#pragma once
// The abilities page: the four ninja trees as tabs, the details of the
// selected ability with its learn button, unlocking the samurai, legend and
// cyber ninjas for gems, buying a skill point for gems, the error panel, the
// reward screen of a new ninja and the first-ability tutorial finger.
//
// Skill points and the rank live in the store ("NinjaSkillPoints",
// "NinjaRank"), granted by the experience holder on the top bar; the page
// spends and grants points there and asks the holder to redraw its bar.
// Gems are spent through the top bar's gem counter.
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Routine.h"
#include "progress/NinjaType.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

class Button;
class ExperienceHolder;
class Image;
class PlayerGemsCounter;
class SkillIndividual;
class AbilityPageSounds;
class Text;

class SkillsMaster : public Component {
 public:
  std::vector<Ref<SkillIndividual>> basicNinjaSkills;
  std::vector<Ref<SkillIndividual>> samuraiNinjaSkills;
  std::vector<Ref<SkillIndividual>> oldmanNinjaSkills;
  std::vector<Ref<SkillIndividual>> cyberNinjaSkills;
  std::string SamuraiSkinOwned = keys::SamuraiSkinOwned;
  std::string OldManSkinOwned = keys::OldManSkinOwned;
  std::string CyberNinjaSkinOwned = keys::CyberNinjaSkinOwned;
  Ref<GameObject> samLock;
  Ref<GameObject> oldmanLock;
  Ref<GameObject> cyberLock;
  int samuraiCost = 20;
  int oldManCost = 20;
  int cyberCost = 30;
  std::string emptySkillSprite;
  Ref<Image> ourHeroImage;
  std::string basicNinjaSprite;
  std::string samuraiSprite;
  std::string oldmanSprite;
  std::string cyberNinjaSprite;
  Ref<GameObject> basicNinjaTree;
  Ref<GameObject> samNinjaTree;
  Ref<GameObject> oldmanNinjaTree;
  Ref<GameObject> cyberNinjaTree;
  Ref<GameObject> basicNinjaOutline;
  Ref<GameObject> samNinjaOutline;
  Ref<GameObject> oldmanNinjaOutline;
  Ref<GameObject> cyberNinjaOutline;
  Ref<Image> skillDescriptionImage;
  Ref<Text> pointsAvailable;
  Ref<Text> abilityName;
  Ref<GameObject> expHolder;   // the top bar carrying the experience holder; found on "TopHud"
  Ref<PlayerGemsCounter> gemsHolder;  // found on "TopHud"
  Ref<Text> defaultTextDesc;
  Ref<GameObject> soundManager;  // the object carrying the sound manager
  Ref<Button> learnSkillButton;
  Ref<GameObject> skillCostObj;
  Ref<Text> skillCostText;
  Ref<Text> ninjaTitle;
  Ref<Text> ninjaDescription;
  Ref<SkillIndividual> lastAbilitysScript;
  Ref<GameObject> earnGemsBurst;  // effect template
  Ref<GameObject> buyPointsButton;
  Ref<GameObject> errorMsgObj;
  Ref<Text> errorMsgTxt;
  Ref<GameObject> unlockNinjaButton;
  bool samClicked = false;
  bool oldmanClicked = false;
  bool cyberClicked = false;
  Ref<GameObject> unlockVFX;
  Ref<GameObject> unlockNinjaRewardScreen;
  Ref<Text> unlockNinjaPriceTxt;
  Ref<Image> skinRewardSprite;
  Ref<GameObject> tutorialFinger;

  // A skill point costs this many gems.
  static constexpr int kSkillPointPrice = 15;
  // The finger sits beside what it points at, in canvas units.
  static constexpr Vec2 kFingerOffset{25, -25};
  static constexpr Vec2 kLearnFingerOffset{50, -25};

  void start() override;
  void onEnable() override;

  // Tabs.
  void selectBasicNinja();
  void selectSamNinja();
  void selectOldNinja();
  void selectCyberNinja();
  // Learns the last clicked ability.
  void clickLearnAbility();
  // Unlocks the ninja of the selected tab.
  void unlockNewNinja();
  // Buys one skill point.
  void onePtTwentyGemsBtn();
  void closeNinjaReward();
  // Hides the error panel.
  void closeErrorMessage();
  void updatePointsAmount();

  void setTextDescriptions(const std::string& text);
  void setAbilityName(const std::string& text);
  void applyGemCostToButton(int gemCost);
  void enableButton();
  void disableButton();
  void setAbilityLearnedText(const std::string& text);
  void showErrorMessage(const std::string& msg);
  void refreshAllRequirements();
  void checkUnlockedNinjas();
  // The ninja of the selected tab is owned (the basic one always is).
  bool isNinjaOwned();
  void checkTutorials();
  void clickOnSamTutorial();
  void holdLastAbility(SkillIndividual* ability);
  std::string getSamOwnedString() const { return SamuraiSkinOwned; }
  std::string getOldManOwnedString() const { return OldManSkinOwned; }
  std::string getCyberOwnedString() const { return CyberNinjaSkinOwned; }

  // Read by the abilities: rank, skill points, the tutorial state.
  int ninjaRank();
  int skillPoints();
  // The tab shown now.
  ninjaType selectedNinjaType() const;
  // The ability trees in the order basic, samurai, legend, cyber.
  const std::vector<Ref<SkillIndividual>>& skillsOf(ninjaType type) const;
  // Moves the tutorial finger beside a part of the page and lets it click.
  void pointFingerAt(GameObject& target, Vec2 offset);
  void hideFinger();
  void playSound(void (AbilityPageSounds::*sound)());
  std::string translate(const std::string& term) const;

  static void reflect(TypeBuilder<SkillsMaster>& t);

 private:
  void findCollaborators();
  void selectTab(ninjaType type, bool withSound);
  bool owned(ninjaType type);
  int gems();
  void spendGems(int amount);
  void grantSkillPoint();
  void spendSkillPoint();
  void refreshExperienceBar();
  ExperienceHolder* experience() const;
  void burstAt(const Ref<GameObject>& where);
  Routine flashUnlockVfx();
  bool collaboratorsFound_ = false;
};

}  // namespace tarvolo
