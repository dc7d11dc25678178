#pragma once
// One marker of a world map: a level (or a harbour to other worlds) with its
// number, stars, lock tint and coin tally. Tapping an open marker asks the
// map to take the character there. A marker without a SceneName is a level
// still to come: it is always drawn locked, with its "soon" badge.
#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "worldmap/MapTypes.h"

namespace tarvolo {

class SpriteRenderer;
class Text;

class MapLevel : public Component {
 public:
  Vec2 _originalScale{1, 1};
  bool _isScaled = false;
  float OverScale = 1.1f;
  float ClickScale = 0.95f;
  int Number = 0;
  Ref<Text> lvNumText;
  Ref<Text> coinsFoundTxt;
  bool IsLocked = false;
  Ref<GameObject> Lock;
  Ref<GameObject> PathPivot;
  std::string SceneName;
  int StarsCount = 0;
  Ref<GameObject> StarsHoster;
  Ref<SpriteRenderer> Star1, Star2, Star3;
  Ref<SpriteRenderer> levelFlag;
  std::string gotStarSprite;
  std::string emptyStarSprite;
  Ref<GameObject> SolidStarsHoster;
  Ref<GameObject> SolidStars0, SolidStars1, SolidStars2, SolidStars3;
  bool isRewardLevel = false;
  int rewardAmount = 0;
  Ref<GameObject> chestClosed, chestOpen;
  bool isTravelLevel = false;
  Ref<GameObject> travelBoat;
  std::string travelToName;
  bool travelingUp = false;
  // Shown on a level still to come.
  Ref<GameObject> comingSoonBadge;

  static constexpr Color kLockedTint{180.0f / 255, 180.0f / 255, 180.0f / 255, 150.0f / 255};
  static constexpr Color kLockedNewGamePlusFlag{1, 0, 0, 150.0f / 255};

  bool isComingSoon() const { return SceneName.empty(); }

  void UpdateState(int starsCount, bool isLocked);
  void UpdateStars(int starsCount);
  void UpdateStarsType(StarsType type);
  void enableStars(bool active);
  std::string getCurrentWorldSuffix() const;
  void checkTravelLev();
  // Shows the chest of a reward level open or closed (hidden on other
  // levels, in New Game Plus and in world families without chests).
  void updLevelRewardChest();
  // The chest key of a level in a world: "LvReward" + level in the regular
  // worlds (codes up to 499), "LvRewardCyber" / "LvRewardAlien" + level in
  // 999 / 998; empty for any other world code (no chests there).
  static std::string rewardKey(int level, int worldCode);
  void ResetScale();
  void Scale(float factor);

  void awake() override;
  void onDisable() override;
  void onPointerEnter() override;
  void onPointerExit() override;
  void onPointerDown() override;
  void onPointerUpAsButton() override;
  static void reflect(TypeBuilder<MapLevel>& t);

 private:
  bool clicksAllowed() const;
  StarsType starsType_ = StarsType::Separated;
  bool starsEnabled_ = true;
};

}  // namespace tarvolo
