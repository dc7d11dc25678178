#pragma once
// The player's experience and ninja rank on the top bar. Experience is not
// stored: it is counted afresh from the saved stars (one per completed level
// and star family). Each rank reached for the first time stores the new rank
// ("NinjaRank") and grants one skill point ("NinjaSkillPoints"), which the
// abilities page spends. The bar shows the experience gathered towards the
// next rank, or "Rank Up!" with a pointing finger while a point waits.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "progress/ExperienceHolder.h"

namespace tarvolo {

class Animator;
class Slider;
class Text;

class PlayerExpHolder : public Component, public ExperienceHolder {
 public:
  std::vector<std::int32_t> amtToReachRank;  // experience for each next rank
  Ref<Text> expCounter;                      // "2/8 XP" or "Rank Up!"
  std::int32_t levelsRemaining = 0;          // experience towards the next rank
  std::int32_t ourNinjaRank = 0;             // the rank read at start
  Ref<Text> playerNinjaRank;                 // "Ninja Rank 3"
  Ref<Slider> ourXP_Slider;
  Ref<Animator> sliderAnimator;  // highlights the bar while a point waits
  Ref<GameObject> finger;        // shown while a point waits
  bool inLv = false;             // on the level play scene's top bar
  Ref<Text> plusOneXPText;       // the victory screen's experience label

  PlayerExpHolder();

  void start() override;

  // ExperienceHolder
  void calculateRank() override;
  void updateNinjaSlider() override;
  int getNinjaSkillPoint() const override;
  GameObject* plusOneXPLabel() const override;

  // "Ninja Rank " followed by the stored rank.
  void updateNinjaRank();
  int getNinjaRank() const;
  void setNinjaRank(int newRank);
  void addNinjaSkillPoint();
  // Never below 0; on the level play scene the last point spent also hides
  // the victory's experience label.
  void subNinjaSkillPoint();

  // The six star keys of a level number.
  static std::string GetLevelKey(int number);
  static std::string GetLevelKeyNGP(int number);
  static std::string GetLevelKeyCyber(int number);
  static std::string GetLevelKeyCyber_NGP(int number);
  static std::string GetLevelKeyALIEN(int number);
  static std::string GetLevelKeyALIEN_NGP(int number);

  // The highest rank of the ladder (the number of thresholds).
  int topRank() const { return static_cast<int>(amtToReachRank.size()); }

  static void reflect(TypeBuilder<PlayerExpHolder>& t);

 private:
  std::string translate(const std::string& term) const;
  void showPointWaiting(bool waiting);
};

}  // namespace tarvolo
