#pragma once
// What a world map asks of the level select screen it lies under
// (`LevelSelectUI` on "LevelInfoCanvas" implements it): whether a window
// covers the map, and opening the level or travel window for a marker the
// character has reached.
#include <string>

namespace tarvolo {

class GameObject;

class LevelSelectScreen {
 public:
  virtual ~LevelSelectScreen() = default;
  // A window covers the map: taps and drags on the map are ignored.
  virtual bool isWindowOpen() const = 0;
  virtual void setWindowOpen(bool open) = 0;
  // The name of the window that covers the map, or "" when none does.
  virtual std::string openWindowName() const = 0;
  // Reads the level's row of the level table (objective, challenge mark).
  virtual void loadLevelDetails(int level) = 0;
  // Shows the level window (or the no-hearts window) for a reached marker.
  virtual void openLevelDetails(int levelNum, const std::string& sceneName, int stars) = 0;
  // Shows the travel window of a harbour marker.
  virtual void openTravelDetails(int currentWorld, bool travelingUp) = 0;
  virtual void playPoofSound() = 0;
  // The puff shown where the character appears after a long jump (a template; may be null).
  virtual GameObject* characterAppearPuffTemplate() const = 0;
  // A level chest was opened: the chest banner tells its gems.
  virtual void showLevelReward(int rewardAmount) = 0;
  // The banner's claim: pays the gems and closes the banner. False (and
  // nothing paid) when no banner is showing.
  virtual bool payLevelReward(int rewardAmount) = 0;
};

}  // namespace tarvolo
