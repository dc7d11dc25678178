// The level window, the start of a level and the heart purchases of the
// level select screen.
#include "worldmap/LevelSelectUI.h"

#include <string_view>

#include "audio/SoundManager.h"
#include "level/SceneNames.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/anim/Animator.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "progress/PlayerCoinsCounter.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/PlayerHeartsCounter.h"
#include "progress/SaveKeys.h"
#include "worldmap/LevelDataCSV.h"

namespace tarvolo {

namespace {

// An unset reference is skipped, so a scene object that was not assigned costs its own display
// only and the calls after it still run.
void showObject(const Ref<GameObject>& o, bool visible) {
  if (GameObject* g = o.get()) g->setActive(visible);
}
}  // namespace

// Looked up on the screen's own object at each call, not cached; the result is null when the
// component is not there, so callers test it.
SoundManagerLvSelect* LevelSelectUI::sounds() const { return gameObject().getComponent<SoundManagerLvSelect>(); }

// Takes a pointer to a sound method, so callers name the sound and the null test stays in one
// place. Without the sound component nothing happens here; start() has already logged that the
// screen is silent.
void LevelSelectUI::play(void (SoundManagerLvSelect::*sound)()) {
  if (SoundManagerLvSelect* s = sounds()) (s->*sound)();
}

// A missing key and a stored 0 both read as world 1, so callers never get 0, even after
// clearAllPrefs has deleted the key.
int LevelSelectUI::currentWorld() const {
  const int world = prefs().getInt(keys::CurrentWorld, 0);
  return world == 0 ? 1 : world;
}

std::string LevelSelectUI::translate(const std::string& term) const {
  return engine().services().localisation().translate(term);
}

// Prepares the saved keys first, because the icon and title code reads them, then finds the level
// table reader, and draws the bottom bar last. A missing reader or sound component is logged and
// the screen carries on without it.
void LevelSelectUI::start() {
  // The first world is always owned; a missing world is the first.
  prefs().setInt(keys::worldUnlocked(1), 1);
  // Only a 0 is replaced, so a player who returns from another world keeps that world.
  if (prefs().getInt(keys::CurrentWorld, 0) == 0) prefs().setInt(keys::CurrentWorld, 1);
  // If the object is not found, levelDataReader keeps the value it had, so the warning below
  // depends on the reference itself and not on this search.
  if (GameObject* readerObject = engine().find("CSVReaderTest")) {
    levelDataReader = readerObject->getComponent<LevelDataCSV>();
  }
  if (!levelDataReader) log::warn("LevelSelectUI: no LevelDataCSV on 'CSVReaderTest'; level windows show no objective");
  if (!sounds()) log::warn("LevelSelectUI: no SoundManagerLvSelect on '{}'; the screen is silent", gameObject().name());
  // The calendar is offered only while the device clock has not been turned back.
  const bool clockSetBack = engine().services().clockWasSetBack();
  if (clockSetBack) log::warn("LevelSelectUI: the device clock was set back; the daily calendar is not offered");
  showObject(dailyRewardCalendarButton, !clockSetBack);
  // The lambda captures nothing and gets the screen as a parameter, because parameters are kept in
  // the coroutine's frame. A captured pointer would live in the temporary lambda object, which is
  // gone by the time the routine resumes after its wait.
  startRoutine([](LevelSelectUI* self) -> Routine {
    co_await wait(0.1f);
    self->play(&SoundManagerLvSelect::levelIntroWoosh);
  }(this));
  // checkNGPBought must come before setGoBackIcon: it repaints all three world icons and would
  // paint over the way-back picture. In the Cyber world, for example, the Cyber icon first gets
  // its normal sprite and then goBackSprite.
  checkNGPBought();
  checkVisitShop();
  setGoBackIcon(currentWorld());
}

// --- Level window ---

void LevelSelectUI::setAreaText(int world) {
  // All six titles are hidden first, so at most one is visible afterwards, whichever was shown
  // before. A new title has to be added to this list as well as to the switch.
  for (const Ref<GameObject>* title :
       {&bambooVilTxt, &ninjaVilTxt, &sacredMtnTxt, &cyberPunkTxt, &alienWorldTxt, &challengeTextObj}) {
    showObject(*title, false);
  }
  switch (world) {
    case 1: showObject(bambooVilTxt, true); break;
    case 2: showObject(ninjaVilTxt, true); break;
    case 3: showObject(sacredMtnTxt, true); break;
    case keys::kAlienWorld:
      showObject(alienWorldTxt, true);
      alienWorldActivated = goBackSprite;  // the next checkNGPBought draws the way back
      break;
    case keys::kCyberWorld:
      showObject(cyberPunkTxt, true);
      // The sprite field itself is changed, not just the picture on the icon. setGoBackIcon paints
      // the icon once, but checkNGPBought repaints it from this field whenever it runs, and would
      // otherwise bring back the ordinary sprite for an owned pack.
      cyberpunkActivated = goBackSprite;
      break;
    case kChallengeArea: showObject(challengeTextObj, true); break;
    default: break;
  }
}

void LevelSelectUI::setLevelDisplayStars(int stars) {
  // Every star is turned gray first, because the same images serve each level and may still be
  // gold from the one opened before.
  for (const Ref<Image>& star : starsLvDisplayList) {
    if (Image* i = star.get()) i->setSprite(grayStar);
  }
  // The count is limited by the list as well as by the argument. With three images, stars = 2
  // turns indexes 0 and 1 gold, 5 turns all three gold, and 0 or less leaves them gray.
  for (int i = 0; i < stars && i < static_cast<int>(starsLvDisplayList.size()); ++i) {
    if (Image* image = starsLvDisplayList[static_cast<size_t>(i)].get()) image->setSprite(goldStar);
  }
}

// Hides the objective pictures only; openLevelDetails hides the matching captions itself.
void LevelSelectUI::deactivateAllLevelImages() {
  for (const Ref<GameObject>* o : {&orbImage, &ringsImage, &distanceImage, &enemyImage, &scoreImage}) showObject(*o, false);
}

// Switches the text component and not its object, so the object's active state is left alone.
void LevelSelectUI::activateDetailsText(bool isActive) {
  if (Text* t = lvNumText.get()) t->setEnabled(isActive);
}

// Has to run before openLevelDetails for the same level, because that method takes the objective
// from levType, which is set here, and not from its own arguments.
void LevelSelectUI::loadLevelDetails(int level) {
  LevelDetails details;  // without a reader: no objective, an ordinary level
  if (LevelDataCSV* reader = levelDataReader.get()) {
    details = reader->readLevelDetails(level);  // logs a row it cannot use
    levelData = reader->data;
  } else {
    log::warn("LevelSelectUI: no level data reader on 'CSVReaderTest'; level {} shows no objective", level);
    levelData.clear();
  }
  // An unusable row gives an empty type, which matches none of the objectives in openLevelDetails,
  // so the window then opens without a picture or caption. The amount and the challenge flag are
  // taken over in either case.
  levType = details.usable ? details.type : "";
  levelMod = details.amount;
  challengeLv = details.challenge;
  // The area title follows the level: a challenge level replaces the world's title, and the next
  // ordinary level brings the world's title back.
  if (challengeLv) {
    setAreaText(kChallengeArea);
  } else {
    showObject(challengeTextObj, false);
    setAreaText(currentWorld());
  }
}

// Opens the window for one level, or the no-hearts window in its place. Everything the play button
// needs later is stored in fields here, since loadLevel takes no arguments.
void LevelSelectUI::openLevelDetails(int levelNum, const std::string& scene, int stars) {
  PlayerHeartsCounter* hearts = levelHeartsCounter.get();
  if (!hearts) log::warn("LevelSelectUI: no hearts counter; the level window opens as with hearts left");
  // The test comes before any field is written, so with no hearts left levelNumToLoad and
  // sceneName keep their earlier values, and openNoLivesRestriction hides the play button.
  if (hearts && hearts->getHeartsRemaining() <= 0) {
    activateDetailsText(false);
    openNoLivesRestriction();
    return;
  }
  // Only the word is translated; the number is appended. Level 12 reads "Mission: 12" where the
  // translation is "Mission:".
  if (Text* t = lvNumText.get()) t->setText(translate("Mission:") + " " + std::to_string(levelNum));
  // Captions and pictures of the previous level are hidden before the new pair is chosen;
  // otherwise two objectives could be visible together.
  for (const Ref<GameObject>* o : {&scrollObjectiveText, &enemyObjectiveText, &distanceObjectiveText,
                                   &ringsObjectiveText, &scoreObjectiveText}) {
    showObject(*o, false);
  }
  deactivateAllLevelImages();
  struct Objective {
    std::string_view type;
    const Ref<GameObject>* picture;
    const Ref<GameObject>* caption;
  };
  // Ties each type text of the level table to its picture and caption. The comparison is exact,
  // including upper case, and a new type needs a row here as well as its pair in the two hiding
  // lists. The ORB caption is the field named scrollObjectiveText.
  const Objective objectives[] = {{"ORB", &orbImage, &scrollObjectiveText},
                                  {"ENEMY", &enemyImage, &enemyObjectiveText},
                                  {"DISTANCE", &distanceImage, &distanceObjectiveText},
                                  {"RINGS", &ringsImage, &ringsObjectiveText},
                                  {"SCORE", &scoreImage, &scoreObjectiveText}};
  for (const Objective& o : objectives) {
    if (levType != o.type) continue;
    showObject(*o.picture, true);
    showObject(*o.caption, true);
  }
  sceneName = scene;
  // This is the number loadLevel checks and starts; it stays 0, which loadLevel refuses, until a
  // level window has been opened.
  levelNumToLoad = levelNum;
  windowOpen = true;
  showObject(UIWindow, true);
  showObject(levelDisplay, true);
  setLevelDisplayStars(stars);
  // Shown again on each opening because openNoLivesRestriction hides it and closeDetails does not
  // bring it back.
  showObject(playLevelButton, true);
  activateDetailsText(true);
  play(&SoundManagerLvSelect::openLevelScroll);
}

// The shared way back: it hides every window in the list whichever one was open, so callers need
// not know which it was. The settings page is not in the list and has closeSettings instead.
void LevelSelectUI::closeDetails() {
  deactivateAllLevelImages();
  for (const Ref<GameObject>* o : {&UIShop, &UIWindow, &levelDisplay, &eventDisplay, &achievementDisplay,
                                   &rewardCalendarDisplay, &noLivesRestriction, &abilitiesPage}) {
    showObject(*o, false);
  }
  // openAbilityPage hides this button, so it is restored here; for the other windows the call
  // changes nothing.
  showObject(settingsButton, true);
  windowOpen = false;
  play(&SoundManagerLvSelect::tapButton);
}

// --- Starting a level ---

void LevelSelectUI::loadLevel() {
  // A second press while the curtain closes would start the level twice.
  if (loadingLevel_) return;
  // Tested before loadingLevel_ is set, so a refused press does not block a later one.
  if (levelNumToLoad < 1) {
    log::warn("LevelSelectUI: no level chosen (level {}); nothing started", levelNumToLoad);
    return;
  }
  showObject(tutorialFinger, false);
  if (Animator* curtain = sceneTransition.get()) {
    curtain->gameObject().setActive(true);
    curtain->setEnabled(true);
    curtain->setBool("LoadLevel", true);
  } else {
    log::warn("LevelSelectUI: no curtain; the level starts without it");
  }
  play(&SoundManagerLvSelect::clickLevelButton);
  // Set before the routine starts, so that a press during its waits returns at the top of the
  // method.
  loadingLevel_ = true;
  startRoutine(loadLevelRoutine());
}

// The waits leave time for the curtain and the sounds: 0.1 s, then 0.25 s, then 1 s, so the scene
// load is requested about 1.35 s after the press. The number is read from levelNumToLoad only at
// the end.
Routine LevelSelectUI::loadLevelRoutine() {
  co_await wait(0.1f);
  play(&SoundManagerLvSelect::levelIntroWoosh);
  co_await wait(0.25f);
  play(&SoundManagerLvSelect::startLevelVoices);
  co_await wait(1.0f);
  // "CurrentWorld" and "NewGamePlus" already say where; no heart is spent here.
  startLevel(levelNumToLoad);
}

// The scene load carries no level number, so the number is handed over through the saved key
// CurrentLvl, which has to be written before the load is requested. loadLevelDebug comes here
// directly, without the curtain, the waits or the loadingLevel_ test.
void LevelSelectUI::startLevel(int level) {
  prefs().setInt(keys::CurrentLvl, level);
  engine().scenes().loadSceneAsync(scenes::kLevelPlay, LoadSceneMode::Single);
}

// --- Hearts ---

void LevelSelectUI::openNoLivesRestriction() {
  windowOpen = true;
  // A missing counter counts as 0 hearts. The three-heart button is offered at 0 or 1 hearts and
  // hidden from 2 upward.
  const int hearts = levelHeartsCounter ? levelHeartsCounter->getHeartsRemaining() : 0;
  showObject(getThreeLivesButton, hearts < 2);
  showObject(playLevelButton, false);
  showObject(noLivesRestriction, true);
  play(&SoundManagerLvSelect::noMoreLives);
}

// Carries out a purchase that the caller has already judged. Both counters are used here without a
// test, so a caller must check them first, as the two methods below do.
void LevelSelectUI::buyHearts(const char* event, int price, int heartsAdded, bool allowed) {
  if (!allowed) {
    log::info("Not Enough Gems......BRING TO SHOP!");
    // The order matters: closeDetails hides the shop too and clears windowOpen, so calling it
    // after openShopDetails would close the shop at once.
    closeDetails();
    openShopDetails();
    return;
  }
  engine().services().stats().customEvent(event);
  levelGemsCounter->subPlayersGems(price);
  levelHeartsCounter->addPlayersHearts(heartsAdded);  // capped at 3
  closeDetails();
}

// Prices are fixed: three hearts for 10 gems at any time, one heart for 5
// gems while a heart is missing.
void LevelSelectUI::subGemsAndGiveLifeThree() {
  if (!levelGemsCounter || !levelHeartsCounter) {
    log::warn("LevelSelectUI: no gems or hearts counter; no hearts sold");
    return;
  }
  // Exactly 10 gems are enough and leave 0; with 9 the shop opens and nothing is charged.
  buyHearts("SpendGems_3HeartsInMenu", 10, 3, levelGemsCounter->getPlayersGems() >= 10);
}

void LevelSelectUI::subGemsAndGiveLifeOne() {
  if (!levelGemsCounter || !levelHeartsCounter) {
    log::warn("LevelSelectUI: no gems or hearts counter; no heart sold");
    return;
  }
  // Needs 5 gems and at most 2 hearts, so that a gem price is not paid for a heart above the cap.
  // If either condition fails, buyHearts charges nothing and opens the shop.
  buyHearts("SpendGems_1HeartsInMenu", 5, 1,
            levelGemsCounter->getPlayersGems() >= 5 && levelHeartsCounter->getHeartsRemaining() <= 2);
}

void LevelSelectUI::playPoofSound() { play(&SoundManagerLvSelect::NinjaPoofIntoLevel); }

// Registers fields and operations under text names. The member pointers are checked by the
// compiler but the names are not, so renaming a member leaves its registered name as it was, and
// the two can drift apart unnoticed.
void LevelSelectUI::reflect(TypeBuilder<LevelSelectUI>& t) {
  t.field("UIWindow", &LevelSelectUI::UIWindow)
      .field("levelDisplay", &LevelSelectUI::levelDisplay)
      .field("starsLvDisplayList", &LevelSelectUI::starsLvDisplayList)
      .field("grayStar", &LevelSelectUI::grayStar)
      .field("goldStar", &LevelSelectUI::goldStar)
      .field("eventDisplay", &LevelSelectUI::eventDisplay)
      .field("achievementDisplay", &LevelSelectUI::achievementDisplay)
      .field("rewardCalendarDisplay", &LevelSelectUI::rewardCalendarDisplay)
      .field("newGamePlusButton", &LevelSelectUI::newGamePlusButton)
      .field("newGamePlusDeActivated", &LevelSelectUI::newGamePlusDeActivated)
      .field("newGamePlusActivated", &LevelSelectUI::newGamePlusActivated)
      .field("newGamePlusFx", &LevelSelectUI::newGamePlusFx)
      .field("cyberpunkButton", &LevelSelectUI::cyberpunkButton)
      .field("cyberpunkDeActivated", &LevelSelectUI::cyberpunkDeActivated)
      .field("cyberpunkActivated", &LevelSelectUI::cyberpunkActivated)
      .field("cyberpunkFx", &LevelSelectUI::cyberpunkFx)
      .field("alienWorldButton", &LevelSelectUI::alienWorldButton)
      .field("alienWorldDeActivated", &LevelSelectUI::alienWorldDeActivated)
      .field("alienWorldActivated", &LevelSelectUI::alienWorldActivated)
      .field("alienWorldFx", &LevelSelectUI::alienWorldFx)
      .field("goBackSprite", &LevelSelectUI::goBackSprite)
      .field("dailyRewardCalendarButton", &LevelSelectUI::dailyRewardCalendarButton)
      .field("noLivesRestriction", &LevelSelectUI::noLivesRestriction)
      .field("getThreeLivesButton", &LevelSelectUI::getThreeLivesButton)
      .field("debugOptions", &LevelSelectUI::debugOptions)
      .field("ourCurrentLives", &LevelSelectUI::ourCurrentLives)
      .field("characterAppearPuff", &LevelSelectUI::characterAppearPuff)
      .field("playLevelButton", &LevelSelectUI::playLevelButton)
      .field("UIShop", &LevelSelectUI::UIShop)
      .field("visitShopAlert", &LevelSelectUI::visitShopAlert)
      .field("rewardBanner", &LevelSelectUI::rewardBanner)
      .field("rewardText", &LevelSelectUI::rewardText)
      .field("claimLevelRewardChest", &LevelSelectUI::claimLevelRewardChest)
      .field("chestPopupGems", &LevelSelectUI::chestPopupGems)
      .field("windowOpen", &LevelSelectUI::windowOpen)
      .field("levelDataReader", &LevelSelectUI::levelDataReader)
      .field("levType", &LevelSelectUI::levType)
      .field("levelMod", &LevelSelectUI::levelMod)
      .field("challengeLv", &LevelSelectUI::challengeLv)
      .field("challengeTextObj", &LevelSelectUI::challengeTextObj)
      .field("lvNumText", &LevelSelectUI::lvNumText)
      .field("orbImage", &LevelSelectUI::orbImage)
      .field("scrollObjectiveText", &LevelSelectUI::scrollObjectiveText)
      .field("enemyObjectiveText", &LevelSelectUI::enemyObjectiveText)
      .field("distanceObjectiveText", &LevelSelectUI::distanceObjectiveText)
      .field("ringsObjectiveText", &LevelSelectUI::ringsObjectiveText)
      .field("scoreObjectiveText", &LevelSelectUI::scoreObjectiveText)
      .field("ringsImage", &LevelSelectUI::ringsImage)
      .field("distanceImage", &LevelSelectUI::distanceImage)
      .field("enemyImage", &LevelSelectUI::enemyImage)
      .field("scoreImage", &LevelSelectUI::scoreImage)
      .field("levelNumToLoad", &LevelSelectUI::levelNumToLoad)
      .field("sceneName", &LevelSelectUI::sceneName)
      .field("levelHeartsCounter", &LevelSelectUI::levelHeartsCounter)
      .field("levelGemsCounter", &LevelSelectUI::levelGemsCounter)
      .field("levelCoinsCounter", &LevelSelectUI::levelCoinsCounter)
      .field("debugClickCount", &LevelSelectUI::debugClickCount)
      .field("sceneTransition", &LevelSelectUI::sceneTransition)
      .field("levelDebugInputField", &LevelSelectUI::levelDebugInputField)
      .field("settingsPage", &LevelSelectUI::settingsPage)
      .field("bambooVilTxt", &LevelSelectUI::bambooVilTxt)
      .field("ninjaVilTxt", &LevelSelectUI::ninjaVilTxt)
      .field("sacredMtnTxt", &LevelSelectUI::sacredMtnTxt)
      .field("cyberPunkTxt", &LevelSelectUI::cyberPunkTxt)
      .field("alienWorldTxt", &LevelSelectUI::alienWorldTxt)
      .field("tutorialFinger", &LevelSelectUI::tutorialFinger)
      .field("abilitiesPage", &LevelSelectUI::abilitiesPage)
      .field("settingsButton", &LevelSelectUI::settingsButton)
      .op("loadLevelDetails", &LevelSelectUI::loadLevelDetails)
      .op("openLevelDetails", &LevelSelectUI::openLevelDetails)
      .op("openTravelDetails", &LevelSelectUI::openTravelDetails)
      .op("setAreaText", &LevelSelectUI::setAreaText)
      .op("setLevelDisplayStars", &LevelSelectUI::setLevelDisplayStars)
      .op("deactivateAllLevelImages", &LevelSelectUI::deactivateAllLevelImages)
      .op("activateDetailsText", &LevelSelectUI::activateDetailsText)
      .op("closeDetails", &LevelSelectUI::closeDetails)
      .op("loadLevel", &LevelSelectUI::loadLevel)
      .op("loadLevelDebug", &LevelSelectUI::loadLevelDebug)
      .op("openNoLivesRestriction", &LevelSelectUI::openNoLivesRestriction)
      .op("subGemsAndGiveLifeOne", &LevelSelectUI::subGemsAndGiveLifeOne)
      .op("subGemsAndGiveLifeThree", &LevelSelectUI::subGemsAndGiveLifeThree)
      .op("openShopDetails", &LevelSelectUI::openShopDetails)
      .op("claimLevelPrize", &LevelSelectUI::claimLevelPrize)
      .op("openAbilityPage", &LevelSelectUI::openAbilityPage)
      .op("openEventDetails", &LevelSelectUI::openEventDetails)
      .op("openDailyCalendar", &LevelSelectUI::openDailyCalendar)
      .op("openAchievementDetails", &LevelSelectUI::openAchievementDetails)
      .op("openSettingsDetails", &LevelSelectUI::openSettingsDetails)
      .op("showSettings", &LevelSelectUI::showSettings)
      .op("closeSettings", &LevelSelectUI::closeSettings)
      .op("setWindowOpen", &LevelSelectUI::setWindowOpen)
      .op("checkNGPBought", &LevelSelectUI::checkNGPBought)
      .op("activatePremIcons", &LevelSelectUI::activatePremIcons)
      .op("setGoBackIcon", &LevelSelectUI::setGoBackIcon)
      .op("checkVisitShop", &LevelSelectUI::checkVisitShop)
      .op("showDebug", &LevelSelectUI::showDebug)
      .op("hideDebug", &LevelSelectUI::hideDebug)
      .op("clearAllPrefs", &LevelSelectUI::clearAllPrefs)
      .op("completeAllLvs", &LevelSelectUI::completeAllLvs)
      .op("GetLevelKey", &LevelSelectUI::GetLevelKey)
      .op("GetLevelKeyNGP", &LevelSelectUI::GetLevelKeyNGP)
      .op("GetLevelKeyCyber", &LevelSelectUI::GetLevelKeyCyber)
      .op("GetLevelKeyCYBER_NGP", &LevelSelectUI::GetLevelKeyCYBER_NGP)
      .op("GetLevelKeyAlien", &LevelSelectUI::GetLevelKeyAlien)
      .op("GetLevelKeyALIEN_NGP", &LevelSelectUI::GetLevelKeyALIEN_NGP)
      .op("playPoofSound", &LevelSelectUI::playPoofSound)
      .op("openNewGamePlusWindow", &LevelSelectUI::openNewGamePlusWindow)
      .op("getCyberLevel", &LevelSelectUI::getCyberLevel)
      .op("checkAndEnableDailyRewardNotificaiton", &LevelSelectUI::checkAndEnableDailyRewardNotificaiton);
  // The travel fields, such as travelWindow and coinCostTravel, are not in the list above; they
  // are left to this call.
  reflectTravel(t);
}

TARVOLO_COMPONENT(LevelSelectUI);

}  // namespace tarvolo
