#pragma once
// The level select screen, on the scene object "LevelInfoCanvas" of
// "OverWorldUI": the level window the map opens for a reached marker
// (mission number, objective, stars, play button), the no-hearts window and
// its heart purchases, the bottom bar's world icons, the area titles, the
// openers of the screen's other windows, world travel, and a hidden debug
// panel.
//
// While `windowOpen` is set the map under the screen ignores taps and drags;
// every window sets it and every way back clears it.
//
// LevelSelectUI.cpp holds the level window, the start of a level and the
// hearts; LevelSelectWindows.cpp the other windows, the bottom bar and the
// debug panel; LevelSelectTravel.cpp the travel window and the journey.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "progress/CalendarHost.h"
#include "progress/ShopHost.h"
#include "worldmap/CsvTable.h"
#include "worldmap/LevelSelectScreen.h"

namespace tarvolo {

class Animator;
class Button;
class Image;
class LevelDataCSV;
class PlayerCoinsCounter;
class PlayerGemsCounter;
class PlayerHeartsCounter;
class SoundManagerLvSelect;
class Text;

class LevelSelectUI : public Component, public LevelSelectScreen, public CalendarHost, public ShopHost {
 public:
  // Level window.
  Ref<GameObject> UIWindow;
  Ref<GameObject> levelDisplay;
  std::vector<Ref<Image>> starsLvDisplayList;
  std::string grayStar;
  std::string goldStar;
  // Other windows.
  Ref<GameObject> eventDisplay;
  Ref<GameObject> achievementDisplay;
  Ref<GameObject> rewardCalendarDisplay;
  // Bottom-bar world icons.
  Ref<Image> newGamePlusButton;
  std::string newGamePlusDeActivated;
  std::string newGamePlusActivated;
  Ref<GameObject> newGamePlusFx;
  Ref<Image> cyberpunkButton;
  std::string cyberpunkDeActivated;
  std::string cyberpunkActivated;
  Ref<GameObject> cyberpunkFx;
  Ref<Image> alienWorldButton;
  std::string alienWorldDeActivated;
  std::string alienWorldActivated;
  Ref<GameObject> alienWorldFx;
  std::string goBackSprite;
  Ref<GameObject> dailyRewardCalendarButton;
  // Hearts.
  Ref<GameObject> noLivesRestriction;
  Ref<GameObject> getThreeLivesButton;
  Ref<GameObject> debugOptions;
  Ref<Text> ourCurrentLives;
  Ref<GameObject> characterAppearPuff;  // template, used by the map
  Ref<GameObject> playLevelButton;
  Ref<GameObject> UIShop;
  Ref<GameObject> visitShopAlert;
  // The level chest banner ("Chest Reward"), its text and its claim button.
  Ref<GameObject> rewardBanner;
  Ref<Text> rewardText;
  Ref<Button> claimLevelRewardChest;
  // The gems shown on the gem pop-up after a chest is claimed (the wallet
  // receives the chest's own amount).
  int chestPopupGems = 2;

  bool windowOpen = false;

  // The level's row of the level table, read by the reader on "CSVReaderTest".
  CsvRows levelData;
  Ref<LevelDataCSV> levelDataReader;
  std::string levType;
  int levelMod = 0;
  bool challengeLv = false;

  Ref<GameObject> challengeTextObj;
  Ref<Text> lvNumText;
  Ref<GameObject> orbImage;
  Ref<GameObject> scrollObjectiveText;
  Ref<GameObject> enemyObjectiveText;
  Ref<GameObject> distanceObjectiveText;
  Ref<GameObject> ringsObjectiveText;
  Ref<GameObject> scoreObjectiveText;
  Ref<GameObject> ringsImage;
  Ref<GameObject> distanceImage;
  Ref<GameObject> enemyImage;
  Ref<GameObject> scoreImage;

  int levelNumToLoad = 0;
  std::string sceneName;

  Ref<PlayerHeartsCounter> levelHeartsCounter;
  Ref<PlayerGemsCounter> levelGemsCounter;
  Ref<PlayerCoinsCounter> levelCoinsCounter;

  int debugClickCount = 0;

  Ref<Animator> sceneTransition;
  // Travel window: the chosen travel key ("LevelSelect2"), the window, its
  // line, the price label (animator trigger "NoGold") and the travel button's
  // label, the coin prices of the regular worlds by world code (entry 0 is
  // never charged), the purchase effects, the destination buttons with their
  // labels, and the error box.
  std::string travelDestination;
  Ref<GameObject> travelWindow;
  Ref<Text> travelText;
  Ref<Text> coinCost;
  std::vector<std::int32_t> coinCostTravel;
  Ref<Text> travelButtonTxt;
  Ref<GameObject> coinExplosionVFX;
  Ref<GameObject> FireworksForNextWorld;
  Ref<GameObject> selectBamooLv;
  Ref<GameObject> selectVillageLv;
  Ref<GameObject> selectMtnLv;
  Ref<GameObject> selectAlienLv;
  Ref<GameObject> selectCyberLv;
  Ref<Text> bambooBtnLvTxt;
  Ref<Text> villageBtnLvTxt;
  Ref<Text> mtnBtnLvTxt;
  Ref<Text> alienLvTxt;
  Ref<Text> cyberBtnLvTxt;
  Ref<GameObject> errorMsg;
  Ref<Text> errorTxt;
  // The New Game Plus switch of the travel window shows "On" or "Off" here.
  Ref<Text> newGamePlusStateTxt;
  Ref<Text> levelDebugInputField;
  Ref<GameObject> settingsPage;
  // Area titles.
  Ref<GameObject> bambooVilTxt;
  Ref<GameObject> ninjaVilTxt;
  Ref<GameObject> sacredMtnTxt;
  Ref<GameObject> cyberPunkTxt;
  Ref<GameObject> alienWorldTxt;
  Ref<GameObject> tutorialFinger;
  Ref<GameObject> abilitiesPage;
  Ref<GameObject> settingsButton;

  // The area code that shows the challenge title.
  static constexpr int kChallengeArea = 1234;

  void start() override;

  // LevelSelectScreen, for the map.
  bool isWindowOpen() const override { return windowOpen; }
  void setWindowOpen(bool setting) override { windowOpen = setting; }
  void playTapButton() override;
  void playCalendarReward() override;
  void loadLevelDetails(int level) override;
  void openLevelDetails(int levelNum, const std::string& sceneName, int stars) override;
  void openTravelDetails(int currentWorld, bool travelingUp) override;
  void playPoofSound() override;
  GameObject* characterAppearPuffTemplate() const override { return characterAppearPuff.get(); }
  void showLevelReward(int rewardAmount) override;
  bool payLevelReward(int rewardAmount) override;
  // The chest banner's button: the map pays the chest of the level played.
  void claimLevelPrize();

  // Level window.
  void setAreaText(int currentWorld);
  void setLevelDisplayStars(int stars);
  void deactivateAllLevelImages();
  void activateDetailsText(bool isActive);
  void closeDetails();

  // Starting a level.
  void loadLevel();
  void loadLevelDebug();

  // Hearts.
  void openNoLivesRestriction();
  void subGemsAndGiveLifeOne();
  void subGemsAndGiveLifeThree();

  // Other windows.
  void openShopDetails() override;
  void openAbilityPage();
  void openEventDetails();
  void openDailyCalendar();
  void openAchievementDetails();
  void openSettingsDetails();
  void showSettings();
  void closeSettings();
  // World travel (LevelSelectTravel.cpp).
  void closeTravelWindow();
  // The bottom bar's world icons open the travel window: the Alien icon as
  // from world 2 travelling down, the others from the current world.
  void clickAlienLevelIcon();
  void openTravelFromBar();
  void checkLevelsOwned();
  // A destination button by its name ("Bamboo", "Village", "Mountain",
  // "Alien", "Cyber"): chooses its travel key, then buys or travels.
  void clickLevelDestination(const std::string& ourDestination);
  void setTravelDestination(const std::string& destToSet);
  std::string getTravelDestination() const { return travelDestination; }
  // Travels to an owned destination, or buys it (coins for a regular world,
  // 50 gems for the Cyber and Alien worlds). The destination equal to this
  // scene's name is the New Game Plus switch.
  void travelToLevel();
  // The coin price of the chosen destination (0 for any key without one).
  std::int32_t payForNewWorld() const;
  void displayCoinCost();
  // The travel routine's switch: flips "NewGamePlus" when the destination is
  // this scene's own name.
  void newGamePlusCheck();
  // The error box's way back.
  void closeTravelError();
  bool isTravelling() const { return travelling_; }
  // Gems that buy the Cyber or the Alien world.
  static constexpr int kWorldPackGems = 50;
  // The name of the window that covers the map, or empty.
  std::string openWindowName() const override;

  // Bottom bar.
  void checkNGPBought() override;
  void activatePremIcons();
  void setGoBackIcon(int currentWorld);
  void checkVisitShop();

  // Debug.
  void showDebug();
  void hideDebug();
  void clearAllPrefs();
  void completeAllLvs();
  std::string GetLevelKey(int level) const;
  std::string GetLevelKeyNGP(int level) const;
  std::string GetLevelKeyCyber(int level) const;
  std::string GetLevelKeyCYBER_NGP(int level) const;
  std::string GetLevelKeyAlien(int level) const;
  std::string GetLevelKeyALIEN_NGP(int level) const;

  // Kept as the screen's operations; they do nothing.
  void openNewGamePlusWindow() {}
  void getCyberLevel() {}
  void checkAndEnableDailyRewardNotificaiton() {}

  bool isLoadingLevel() const { return loadingLevel_; }

  static void reflect(TypeBuilder<LevelSelectUI>& t);

 private:
  SoundManagerLvSelect* sounds() const;
  void play(void (SoundManagerLvSelect::*sound)());
  void openWindow(const Ref<GameObject>& window);
  // Buys hearts for gems when `allowed`; otherwise the shop opens.
  void buyHearts(const char* event, int price, int hearts, bool allowed);
  void startLevel(int level);
  Routine loadLevelRoutine();
  Routine travelRoutine();
  static void reflectTravel(TypeBuilder<LevelSelectUI>& t);
  // The destination buttons and their labels by travel key.
  struct Destination {
    const char* buttonName;
    int world;
    Ref<GameObject> LevelSelectUI::*button;
    Ref<Text> LevelSelectUI::*label;
  };
  static const Destination* destinationByKey(const std::string& travelKey);
  // The travel key is paid for; a stored value that is not a flag is logged,
  // counts as owned (nothing is charged twice) and is stored as 1.
  bool travelKeyOwned(const std::string& travelKey) const;
  // The coinCostTravel entry of a travel key: 0 for a key without one,
  // empty when the list has no (or a negative) entry for it.
  std::optional<std::int32_t> priceEntry(const std::string& travelKey) const;
  std::int32_t payForNewWorld(const std::string& travelKey) const;
  std::string activeSceneName() const;
  bool buyRegularWorld(const std::string& travelKey);
  bool buyWorldPack(const std::string& travelKey);
  void showTravelError(const std::string& term);
  void showPurchaseEffects(const Destination* at);
  bool travelling_ = false;
  int currentWorld() const;
  std::string translate(const std::string& term) const;
  bool loadingLevel_ = false;
};

}  // namespace tarvolo
