/*
 * Draws one marker of the world map and turns taps on it into calls to the map. The map pushes
 * star count and lock in through UpdateState, which repaints tint, lock, stars and coin tally; the
 * chest is read from the preference store separately, in awake and again after the map stores its
 * key. Pointer events only scale the marker, until a release that is not a drag passes its Number
 * to LevelsMap::OnLevelSelected.
 */
#include "worldmap/MapLevel.h"

#include "platform/Engine.h"
#include "platform/ShowObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/Registry.h"
#include "platform/text/Text.h"
#include "progress/SaveKeys.h"
#include "worldmap/LevelsMap.h"
#include "worldmap/MapCamera.h"

namespace tarvolo {

void MapLevel::awake() {
  // Taken before pointer events can scale the marker, since ResetScale returns to this value.
  _originalScale = transform().localScale();
  if (Text* t = lvNumText.get()) t->setText(std::to_string(Number));
  updLevelRewardChest();
  if (isTravelLevel) {
    if (SpriteRenderer* flag = levelFlag.get()) flag->gameObject().setActive(false);
    show(travelBoat, true);
  }
}

// A world code of 500 or more has a key only if it is kCyberWorld or kAlienWorld; the rest get an
// empty key, which callers read as no chest.
std::string MapLevel::rewardKey(int level, int worldCode) {
  if (worldCode == keys::kCyberWorld || worldCode == keys::kAlienWorld || worldCode <= 499) {
    return keys::levelReward(level, worldCode);
  }
  return "";
}

void MapLevel::updLevelRewardChest() {
  const std::string key = rewardKey(Number, prefs().getInt(keys::CurrentWorld, 0));
  if (!isRewardLevel || key.empty() || prefs().getInt(keys::NewGamePlus, 0) == 1) {
    show(chestClosed, false);
    show(chestOpen, false);
    return;
  }
  const bool opened = prefs().getInt(key, 0) != 0;
  show(chestOpen, opened);
  show(chestClosed, !opened);
}

std::string MapLevel::getCurrentWorldSuffix() const { return keys::worldSuffix(prefs().getInt(keys::CurrentWorld, 0)); }

void MapLevel::UpdateState(int starsCount, bool isLocked) {
  // Set before UpdateStars, which reads this field as well as its parameter.
  StarsCount = starsCount;
  UpdateStars(starsCount);
  IsLocked = isLocked;
  const bool newGamePlus = prefs().getInt(keys::NewGamePlus, 0) == 1;
  SpriteRenderer* own = gameObject().getComponent<SpriteRenderer>();
  SpriteRenderer* flag = levelFlag.get();
  show(Lock, isLocked);
  show(comingSoonBadge, isComingSoon());
  // The return at the end of this branch keeps the three stars hidden; an open marker goes on to
  // checkTravelLev, which shows them again unless it is a travel marker.
  if (isLocked) {
    if (own) own->color = kLockedTint;
    if (flag) flag->color = newGamePlus ? kLockedNewGamePlusFlag : kLockedTint;
    if (Text* coins = coinsFoundTxt.get()) coins->gameObject().setActive(false);
    for (const Ref<SpriteRenderer>* s : {&Star1, &Star2, &Star3}) {
      if (SpriteRenderer* star = s->get()) star->gameObject().setActive(false);
    }
    return;
  }
  if (own) own->color = Color::white();
  if (flag) flag->color = newGamePlus ? Color{1, 0, 0, 1} : Color::white();
  if (Text* coins = coinsFoundTxt.get()) {
    coins->gameObject().setActive(true);
    const int world = prefs().getInt(keys::CurrentWorld, 0);
    // A stored 3 reads 3/5, and a level without a record reads 0/5.
    coins->setText(std::to_string(prefs().getInt(keys::totalCoins(Number, world), 0)) + "/5");
  }
  // Last, because it hides the coin tally of a travel marker that the lines above have just shown.
  checkTravelLev();
}

void MapLevel::checkTravelLev() {
  const bool starsShown = !isTravelLevel;
  for (const Ref<SpriteRenderer>* s : {&Star1, &Star2, &Star3}) {
    if (SpriteRenderer* star = s->get()) star->gameObject().setActive(starsShown);
  }
  if (isTravelLevel) {
    // A harbour has no coins: its tally goes, plate and all.
    if (Text* coins = coinsFoundTxt.get()) {
      coins->setText("");
      coins->gameObject().setActive(false);
    }
  }
}

void MapLevel::UpdateStars(int starsCount) {
  // Emptied first, so that a lower count than before, such as after progress is cleared, takes
  // stars away.
  for (const Ref<SpriteRenderer>* s : {&Star1, &Star2, &Star3}) {
    if (SpriteRenderer* star = s->get()) star->setSprite(emptyStarSprite);
  }
  if (SpriteRenderer* s = Star1.get(); s && StarsCount >= 1) s->setSprite(gotStarSprite);
  if (SpriteRenderer* s = Star2.get(); s && StarsCount >= 2) s->setSprite(gotStarSprite);
  if (SpriteRenderer* s = Star3.get(); s && StarsCount >= 3) s->setSprite(gotStarSprite);
  // The solid stars match the exact count: 2 shows SolidStars2 alone, and a count outside 0 to 3
  // shows none of the four.
  show(SolidStars0, starsCount == 0);
  show(SolidStars1, starsCount == 1);
  show(SolidStars2, starsCount == 2);
  show(SolidStars3, starsCount == 3);
}

void MapLevel::UpdateStarsType(StarsType type) {
  starsType_ = type;
  // Goes through enableStars so that a change of type while stars are off keeps both hosters
  // hidden.
  enableStars(starsEnabled_);
}

void MapLevel::enableStars(bool active) {
  starsEnabled_ = active;
  show(StarsHoster, active && starsType_ == StarsType::Separated);
  show(SolidStarsHoster, active && starsType_ == StarsType::Solid);
}

// --- pointer ---

bool MapLevel::clicksAllowed() const {
  const LevelsMap* map = LevelsMap::Instance(engine());
  return map && map->GetIsClickEnabled() && !map->windowOpen();
}

void MapLevel::Scale(float factor) {
  // Scales from the original size, not the current one, so a press during a hover does not
  // multiply: 1.2 then 0.9 gives 0.9, not 1.08.
  transform().setLocalScale(_originalScale * factor);
  _isScaled = true;
}

void MapLevel::ResetScale() {
  if (!_isScaled) return;
  transform().setLocalScale(_originalScale);
  _isScaled = false;
}

void MapLevel::onPointerEnter() {
  if (clicksAllowed()) Scale(OverScale);
}

void MapLevel::onPointerExit() { ResetScale(); }

// No check of clicksAllowed here or on exit: a marker enlarged before a window opened must still
// shrink back.
void MapLevel::onDisable() { ResetScale(); }

void MapLevel::onPointerDown() {
  if (clicksAllowed()) Scale(ClickScale);
}

void MapLevel::onPointerUpAsButton() {
  LevelsMap* map = LevelsMap::Instance(engine());
  if (!map || !clicksAllowed()) return;
  // A drag of the map that happens to end on a marker is not a tap.
  const MapCamera* cam = map->mapCamera.get();
  if (cam && cam->pressIsDrag()) {
    ResetScale();
    return;
  }
  ResetScale();
  // A locked marker is passed on as well; the listeners hear of it, and the walk or jump then
  // refuses it.
  map->OnLevelSelected(Number);
}

void MapLevel::reflect(TypeBuilder<MapLevel>& t) {
  // IsLocked and StarsCount can come from data, but UpdateState overwrites both once the map
  // redraws.
  t.field("OverScale", &MapLevel::OverScale)
      .field("ClickScale", &MapLevel::ClickScale)
      .field("Number", &MapLevel::Number)
      .field("lvNumText", &MapLevel::lvNumText)
      .field("coinsFoundTxt", &MapLevel::coinsFoundTxt)
      .field("IsLocked", &MapLevel::IsLocked)
      .field("Lock", &MapLevel::Lock)
      .field("PathPivot", &MapLevel::PathPivot)
      .field("SceneName", &MapLevel::SceneName)
      .field("StarsCount", &MapLevel::StarsCount)
      .field("StarsHoster", &MapLevel::StarsHoster)
      .field("Star1", &MapLevel::Star1)
      .field("Star2", &MapLevel::Star2)
      .field("Star3", &MapLevel::Star3)
      .field("levelFlag", &MapLevel::levelFlag)
      .field("gotStarSprite", &MapLevel::gotStarSprite)
      .field("emptyStarSprite", &MapLevel::emptyStarSprite)
      .field("SolidStarsHoster", &MapLevel::SolidStarsHoster)
      .field("SolidStars0", &MapLevel::SolidStars0)
      .field("SolidStars1", &MapLevel::SolidStars1)
      .field("SolidStars2", &MapLevel::SolidStars2)
      .field("SolidStars3", &MapLevel::SolidStars3)
      .field("isRewardLevel", &MapLevel::isRewardLevel)
      .field("rewardAmount", &MapLevel::rewardAmount)
      .field("chestClosed", &MapLevel::chestClosed)
      .field("chestOpen", &MapLevel::chestOpen)
      .field("isTravelLevel", &MapLevel::isTravelLevel)
      .field("travelBoat", &MapLevel::travelBoat)
      .field("travelToName", &MapLevel::travelToName)
      .field("travelingUp", &MapLevel::travelingUp)
      .field("comingSoonBadge", &MapLevel::comingSoonBadge)
      .op("UpdateState", &MapLevel::UpdateState)
      .op("UpdateStars", &MapLevel::UpdateStars)
      .op("enableStars", &MapLevel::enableStars)
      .op("checkTravelLev", &MapLevel::checkTravelLev)
      .op("updLevelRewardChest", &MapLevel::updLevelRewardChest)
      .op("ResetScale", &MapLevel::ResetScale);
}

TARVOLO_COMPONENT(MapLevel);

}  // namespace tarvolo
