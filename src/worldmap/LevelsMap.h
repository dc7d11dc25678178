#pragma once
// Ties one world map together: its markers, the walking character and the
// camera. When the map opens it draws every marker's stars and lock, puts
// the character at the right marker and the camera on it; a tap on an open
// marker walks (or, far away, teleports) the character there and then asks
// the level select screen to open the level or travel window.
//
// The live map is the engine's single instance (LevelsMap::Instance); what
// other parts ask of "the map" they ask of it.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "worldmap/LevelProgress.h"
#include "worldmap/MapProgressManager.h"
#include "worldmap/MapTypes.h"

namespace tarvolo {

class Engine;
class LevelSelectScreen;
class MapCamera;
class MapLevel;
class WaypointsMover;

class LevelsMap : public Component {
 public:
  static LevelsMap* Instance(const Engine& engine);

  bool IsGenerated = true;
  Ref<tarvolo::WaypointsMover> waypointsMover;  // "WaypointsMover" in data
  Ref<MapLevel> CharacterLevel;
  TranslationType translationType = TranslationType::Walk;  // "TranslationType"
  bool StarsEnabled = true;
  StarsType starsType = StarsType::Separated;  // "StarsType"
  bool ScrollingEnabled = true;
  Ref<tarvolo::MapCamera> mapCamera;  // "MapCamera"
  bool IsClickEnabled = true;
  bool IsConfirmationEnabled = false;
  bool travelingUp = false;

  // A far jump: beyond this distance between pivots the character teleports.
  static constexpr float kWalkDistance = 12;
  static constexpr float kWalkArrivalDelay = 0.5f;
  static constexpr float kTeleportArrivalDelay = 0.75f;

  // Events: a marker was chosen; the character reached a marker.
  using LevelListener = std::function<void(const LevelReachedEventArgs&)>;
  int onLevelSelected(LevelListener listener);
  int onLevelReached(LevelListener listener);
  void removeListener(int id);

  // Markers of the loaded scenes, sorted by Number.
  std::vector<MapLevel*> GetMapLevels() const;
  // The marker with this Number; null when the map has none.
  MapLevel* GetLevel(int number) const;
  // Numbering offset of this map scene ("LevelSelect2" 49, ...).
  int getLevelsFudgeNum() const;
  static int levelsFudgeNum(const std::string& mapSceneName);

  // The star records the map reads and its test controls write: the
  // preference store's, unless another manager is put in (null puts the
  // stored records back; the caller keeps the manager alive meanwhile).
  IMapProgressManager& mapProgressManager() const;
  void OverrideMapProgressManager(IMapProgressManager* manager);
  // The progress rules on that manager.
  LevelProgress progress() const { return LevelProgress(mapProgressManager(), prefs()); }

  bool IsLevelLocked(int number) const;
  void CompleteLevel(int number) { CompleteLevel(number, 3); }
  void CompleteLevel(int number, int starsCount);
  void ClearAllProgress();

  void GoToLevel(int number);
  void OnLevelSelected(int number);
  bool GetIsClickEnabled() const { return IsClickEnabled; }
  bool GetIsConfirmationEnabled() const { return IsConfirmationEnabled; }
  bool IsStarsEnabled() const { return StarsEnabled; }
  void SetStarsEnabled(bool enabled);
  void SetStarsType(StarsType type);

  void Reset();
  void UpdateMapLevels();
  void PlaceCharacterToLastUnlockedLevel();
  void SetCameraToCharacter();
  void TeleportToLevelInternal(int number, bool isQuietly);
  void WalkToLevelInternal(int number);
  void RaiseLevelReached(int number, float delay);
  // The chest check as the map opens: the chest of the level played
  // ("CurrentLvl") opens once, the first time the map opens after it; its
  // key is stored at once and the level select's banner offers the gems.
  void checkLevelRewardChest();
  // The banner's claim: the gems of the chest of "CurrentLvl".
  void claimLevelPrize();

  // The level select screen the map lies under (null when the map is open on its own).
  LevelSelectScreen* levelSelectUI() const;
  bool windowOpen() const;
  int characterLevelNumber() const;

  void awake() override;
  void start() override;
  void onDestroy() override;
  static void reflect(TypeBuilder<LevelsMap>& t);

 private:
  Routine levelDetails(float delay, int number, std::string sceneName);
  void raise(std::vector<std::pair<int, LevelListener>>& listeners, int number);
  void placeOn(MapLevel& marker);

  Ref<Component> levelSelectUI_;
  std::unique_ptr<StoredMapProgressManager> storedProgress_;
  IMapProgressManager* _mapProgressManager = nullptr;
  std::vector<std::pair<int, LevelListener>> levelSelected_, levelReached_;
  int nextListener_ = 1;
};

}  // namespace tarvolo
