/*
 * Keeps the state of one world map and moves the character between its markers. On start it
 * redraws the markers from the star records, places the character quietly and moves the camera to
 * it. A tap enters through OnLevelSelected and goes on to a walk or a jump; on arrival
 * RaiseLevelReached tells the listeners and starts a delayed routine that opens the level or
 * travel window. The marker list is searched anew on each call, and the chest keys in the
 * preference store are shared with the markers.
 */
#include "worldmap/LevelsMap.h"

#include <algorithm>

#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/scene/Registry.h"
#include "platform/scene/Scene.h"
#include "progress/SaveKeys.h"
#include "worldmap/LevelSelectLookup.h"
#include "worldmap/MapCamera.h"
#include "worldmap/MapLevel.h"
#include "worldmap/WaypointsMover.h"

namespace tarvolo {

LevelsMap* LevelsMap::Instance(const Engine& engine) { return engine.instances().get<LevelsMap>(); }

void LevelsMap::awake() {
  // Made before the claim, because once this map is the instance others reach it, as
  // MapCamera::awake does, and mapProgressManager() dereferences this pointer.
  storedProgress_ = std::make_unique<StoredMapProgressManager>(prefs());
  if (!engine().instances().claim<LevelsMap>(*this)) {
    log::error("Trying to instantiate a second instance of singleton class {}", typeName());
  }
}

void LevelsMap::onDestroy() { engine().instances().release<LevelsMap>(*this); }

void LevelsMap::start() {
  // The screen first: placing the character may open a level chest on it.
  levelSelectUI_.reset(findLevelSelectScreen(engine()));
  if (IsGenerated) Reset();
}

LevelSelectScreen* LevelsMap::levelSelectUI() const {
  if (LevelSelectScreen* s = levelSelectScreenOf(levelSelectUI_)) return s;
  return nullptr;
}

bool LevelsMap::windowOpen() const {
  LevelSelectScreen* s = levelSelectUI();
  return s && s->isWindowOpen();
}

int LevelsMap::characterLevelNumber() const {
  const MapLevel* m = CharacterLevel.get();
  return m ? m->Number : 0;
}

// --- events ---

int LevelsMap::onLevelSelected(LevelListener listener) {
  // Both events draw ids from one counter, so an id is unique across the two lists and
  // removeListener can search both without hitting a stranger.
  levelSelected_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

int LevelsMap::onLevelReached(LevelListener listener) {
  levelReached_.emplace_back(nextListener_, std::move(listener));
  return nextListener_++;
}

void LevelsMap::removeListener(int id) {
  std::erase_if(levelSelected_, [id](const auto& l) { return l.first == id; });
  std::erase_if(levelReached_, [id](const auto& l) { return l.first == id; });
}

void LevelsMap::raise(std::vector<std::pair<int, LevelListener>>& listeners, int number) {
  const LevelReachedEventArgs args{number};
  // A copy: a listener may add or remove listeners.
  auto calls = listeners;
  // A listener removed during this loop is still called this time, and one added waits for the
  // next event. Empty functions are skipped, since calling an empty std::function throws.
  for (auto& [id, fn] : calls) {
    if (fn) fn(args);
  }
}

// --- markers ---

std::vector<MapLevel*> LevelsMap::GetMapLevels() const {
  std::vector<MapLevel*> levels = engine().findObjectsOfType<MapLevel>();
  // Callers rely on this order: back() is taken as the largest Number and front() as the map's
  // start. Of markers with equal Numbers, GetLevel returns the first found.
  std::stable_sort(levels.begin(), levels.end(), [](const MapLevel* a, const MapLevel* b) { return a->Number < b->Number; });
  return levels;
}

MapLevel* LevelsMap::GetLevel(int number) const {
  // By Number, not by list position: a map's list need not start at offset + 1.
  for (MapLevel* m : GetMapLevels()) {
    if (m->Number == number) return m;
  }
  return nullptr;
}

int LevelsMap::levelsFudgeNum(const std::string& name) {
  static const std::pair<const char*, int> offsets[] = {
      {"LevelSelect2", 49},  {"LevelSelect3", 99},  {"LevelSelect4", 149}, {"LevelSelect5", 199},
      {"LevelSelect6", 249}, {"LevelSelect7", 299}, {"LevelSelect8", 349}, {"LevelSelect9", 449},
      {"LevelSelect10", 499}};
  for (const auto& [scene, offset] : offsets) {
    if (name == scene) return offset;
  }
  return 0;
}

int LevelsMap::getLevelsFudgeNum() const {
  // The scene this map came in with is the map scene, whether it was added
  // under the level select or opened on its own.
  const Scene* scene = gameObject().scene();
  return scene ? levelsFudgeNum(scene->name) : 0;
}

// --- progress rules ---

IMapProgressManager& LevelsMap::mapProgressManager() const {
  // The override is not owned; without one this needs storedProgress_, which exists only from
  // awake on.
  if (_mapProgressManager) return *_mapProgressManager;
  return *storedProgress_;
}

void LevelsMap::OverrideMapProgressManager(IMapProgressManager* manager) { _mapProgressManager = manager; }

bool LevelsMap::IsLevelLocked(int number) const { return progress().IsLevelLocked(number); }

void LevelsMap::CompleteLevel(int number, int starsCount) {
  if (progress().CompleteLevel(number, starsCount)) UpdateMapLevels();
}

void LevelsMap::ClearAllProgress() {
  std::vector<std::int32_t> numbers;
  for (const MapLevel* m : GetMapLevels()) numbers.push_back(m->Number);
  progress().ClearAllProgress(numbers);
  Reset();
}

// --- display ---

void LevelsMap::Reset() {
  // The order matters: the update sets each marker's IsLocked, which the placing reads, and the
  // camera goes to where the placing left the mover.
  UpdateMapLevels();
  PlaceCharacterToLastUnlockedLevel();
  SetCameraToCharacter();
}

void LevelsMap::UpdateMapLevels() {
  const LevelProgress rules = progress();
  for (MapLevel* m : GetMapLevels()) {
    // A level still to come stays locked whatever the records say.
    m->UpdateState(rules.stars(m->Number), rules.IsLevelLocked(m->Number) || m->isComingSoon());
  }
}

void LevelsMap::SetStarsEnabled(bool enabled) {
  StarsEnabled = enabled;
  for (MapLevel* m : GetMapLevels()) m->enableStars(enabled);
}

void LevelsMap::SetStarsType(StarsType type) {
  starsType = type;
  for (MapLevel* m : GetMapLevels()) m->UpdateStarsType(type);
}

// --- the character ---

void LevelsMap::placeOn(MapLevel& marker) {
  // Without a mover or a pivot nothing moves on screen, but the marker still becomes
  // CharacterLevel.
  if (WaypointsMover* mover = waypointsMover.get()) {
    if (GameObject* pivot = marker.PathPivot.get()) mover->transform().setPosition(pivot->transform().position());
  }
  CharacterLevel.reset(&marker);
}

void LevelsMap::PlaceCharacterToLastUnlockedLevel() {
  const std::vector<MapLevel*> levels = GetMapLevels();
  if (levels.empty()) return;
  checkLevelRewardChest();
  MapLevel* last = nullptr;
  for (MapLevel* m : levels) {
    if (!m->IsLocked) last = m;  // sorted: the last open one has the largest Number
  }
  if (!last) {
    // No marker is open on this map yet: stand at its start.
    placeOn(*levels.front());
    return;
  }
  const int current = prefs().getInt(keys::CurrentLvl, 0);
  // The character moves on to the level after the one played, if that is open. With CurrentLvl 10
  // and markers open up to 15 it stands at 11; with CurrentLvl 15 or more it falls through to the
  // last open marker, 15.
  if (current < last->Number) {
    int target = current + 1;
    const int offset = getLevelsFudgeNum();
    // A level from an earlier map counts as just before this one: on LevelSelect2 (offset 49)
    // CurrentLvl 10 gives target 11, which becomes 50.
    if (target < offset) target = offset + 1;
    // The level after the one played may be closed (a level still to come,
    // or a gap in the records): the character then stays at the level
    // played, or failing that at the furthest open marker.
    const MapLevel* next = GetLevel(target);
    const MapLevel* played = GetLevel(current);
    // These jumps are quiet: opening the map must not raise the reached event or open a window.
    if (next && !next->IsLocked) TeleportToLevelInternal(target, true);
    else if (played && !played->IsLocked) TeleportToLevelInternal(current, true);
    else TeleportToLevelInternal(last->Number, true);
    return;
  }
  TeleportToLevelInternal(last->Number, true);
}

void LevelsMap::SetCameraToCharacter() {
  MapCamera* cam = mapCamera.get();
  WaypointsMover* mover = waypointsMover.get();
  if (cam && mover) cam->SetPosition(mover->transform().position());
}

void LevelsMap::checkLevelRewardChest() {
  const std::vector<MapLevel*> levels = GetMapLevels();
  if (levels.empty()) return;
  const int lv = prefs().getInt(keys::CurrentLvl, 0);
  // The level played has to be 2 or more and below the map's largest Number: where markers end at
  // 50, levels 2 to 49 pass.
  if (lv >= levels.back()->Number || lv < 2) return;
  MapLevel* level = GetLevel(lv);
  if (!level || !level->isRewardLevel) return;
  if (prefs().getInt(keys::NewGamePlus, 0) == 1) return;  // no chests in New Game Plus
  const std::string key = MapLevel::rewardKey(lv, prefs().getInt(keys::CurrentWorld, 0));
  if (key.empty() || prefs().getInt(key, 0) != 0) return;
  // Stored before the banner shows: a chest is offered once, claimed or not.
  prefs().setInt(key, 1);
  LevelSelectScreen* ui = levelSelectUI();
  if (ui) ui->showLevelReward(level->rewardAmount);
  else log::info("Level {} chest opened; no level select screen to pay it", lv);
  // Comes after the key is stored, since the marker reads that key to choose between its open and
  // closed chest.
  level->updLevelRewardChest();
}

void LevelsMap::claimLevelPrize() {
  const MapLevel* level = GetLevel(prefs().getInt(keys::CurrentLvl, 0));
  LevelSelectScreen* ui = levelSelectUI();
  if (!level || !ui) {
    log::warn("LevelsMap: no chest of the level played to claim");
    return;
  }
  ui->payLevelReward(level->rewardAmount);
}

void LevelsMap::TeleportToLevelInternal(int number, bool isQuietly) {
  MapLevel* marker = GetLevel(number);
  if (!marker || marker->IsLocked) {
    log::info("Can't jump to locked level number {}.", number);
    return;
  }
  placeOn(*marker);
  if (!isQuietly) RaiseLevelReached(number, kTeleportArrivalDelay);
}

void LevelsMap::GoToLevel(int number) {
  if (translationType == TranslationType::Walk) WalkToLevelInternal(number);
  else TeleportToLevelInternal(number, false);
}

void LevelsMap::OnLevelSelected(int number) {
  raise(levelSelected_, number);
  // With confirmation on, the tap stops at the listeners, and the character moves only once
  // GoToLevel is called.
  if (!IsConfirmationEnabled) GoToLevel(number);
}

void LevelsMap::WalkToLevelInternal(int number) {
  MapLevel* target = GetLevel(number);
  // An open window refuses the walk as a lock does, so the log line can mean either.
  if (!target || target->IsLocked || windowOpen()) {
    log::info("Can't go to locked level number {}.", number);
    return;
  }
  WaypointsMover* mover = waypointsMover.get();
  MapLevel* from = CharacterLevel.get();
  GameObject* fromPivot = from ? from->PathPivot.get() : nullptr;
  GameObject* toPivot = target->PathPivot.get();
  // A walk needs a mover and a pivot at both ends; before the character stands on a marker there
  // is no start, so it jumps.
  if (!mover || !fromPivot || !toPivot) {
    TeleportToLevelInternal(number, false);
    return;
  }
  if (mover->isRunning()) return;  // one walk at a time
  // Pivots exactly 12 apart are still walked; 12.5 apart is a jump, with a puff at the target
  // pivot.
  if (Vec2::distance(fromPivot->transform().position(), toPivot->transform().position()) > kWalkDistance) {
    TeleportToLevelInternal(number, false);
    LevelSelectScreen* ui = levelSelectUI();
    if (GameObject* puff = ui ? ui->characterAppearPuffTemplate() : nullptr) {
      engine().instantiate(*puff, toPivot->transform().position(), 0);
    }
    if (ui) ui->playPoofSound();
    return;
  }
  // A Ref, not the raw pointer: the marker may be gone by the time the walk ends, and the callback
  // tests for that. CharacterLevel keeps naming the start marker until arrival.
  Ref<MapLevel> targetRef(target);
  mover->Move(fromPivot, toPivot, [this, targetRef, number] {
    RaiseLevelReached(number, kWalkArrivalDelay);
    if (MapLevel* t = targetRef.get()) CharacterLevel.reset(t);
  });
}

void LevelsMap::RaiseLevelReached(int number, float delay) {
  const MapLevel* marker = GetLevel(number);
  // A marker without a SceneName opens no window, but the listeners still hear of the arrival.
  if (marker && !marker->SceneName.empty()) startRoutine(levelDetails(delay, number, marker->SceneName));
  raise(levelReached_, number);
}

// sceneName is taken by value because the routine goes on after its caller has returned; a
// reference could dangle across the wait.
Routine LevelsMap::levelDetails(float delay, int number, std::string sceneName) {
  co_await wait(delay);
  LevelSelectScreen* ui = levelSelectUI();
  if (!ui) {
    log::info("Level {} reached; no level select screen to show it", number);
    co_return;
  }
  ui->setWindowOpen(true);
  const MapLevel* marker = GetLevel(number);
  if (marker && marker->isTravelLevel) {
    ui->openTravelDetails(prefs().getInt(keys::CurrentWorld, 0), marker->travelingUp);
    co_return;
  }
  ui->loadLevelDetails(number);
  ui->openLevelDetails(number, sceneName, progress().stars(number));
}

void LevelsMap::reflect(TypeBuilder<LevelsMap>& t) {
  // The strings are the names used in data and can differ from the members, as WaypointsMover does
  // from waypointsMover; renaming one cuts it off from data that uses the old name.
  t.field("IsGenerated", &LevelsMap::IsGenerated)
      .field("WaypointsMover", &LevelsMap::waypointsMover)
      .field("CharacterLevel", &LevelsMap::CharacterLevel)
      .field("TranslationType", &LevelsMap::translationType)
      .field("StarsEnabled", &LevelsMap::StarsEnabled)
      .field("StarsType", &LevelsMap::starsType)
      .field("ScrollingEnabled", &LevelsMap::ScrollingEnabled)
      .field("MapCamera", &LevelsMap::mapCamera)
      .field("IsClickEnabled", &LevelsMap::IsClickEnabled)
      .field("IsConfirmationEnabled", &LevelsMap::IsConfirmationEnabled)
      .field("travelingUp", &LevelsMap::travelingUp)
      .op("Reset", &LevelsMap::Reset)
      .op("UpdateMapLevels", &LevelsMap::UpdateMapLevels)
      .op("PlaceCharacterToLastUnlockedLevel", &LevelsMap::PlaceCharacterToLastUnlockedLevel)
      .op("SetCameraToCharacter", &LevelsMap::SetCameraToCharacter)
      .op("ClearAllProgress", &LevelsMap::ClearAllProgress)
      .op("GoToLevel", &LevelsMap::GoToLevel)
      .op("IsLevelLocked", &LevelsMap::IsLevelLocked)
      .op("getLevelsFudgeNum", &LevelsMap::getLevelsFudgeNum)
      .op("characterLevelNumber", &LevelsMap::characterLevelNumber)
      .op("checkLevelRewardChest", &LevelsMap::checkLevelRewardChest)
      .op("claimLevelPrize", &LevelsMap::claimLevelPrize);
}

TARVOLO_COMPONENT(LevelsMap);

}  // namespace tarvolo
