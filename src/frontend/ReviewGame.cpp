/*
 * Leads the player through the rating questions by showing and hiding groups of buttons on one
 * page; which group is visible is the only record of the current step. start finds the helpers,
 * asks the first question and resets the counter, and each button then calls one of the answer
 * methods. The answers that end the asking store NeverRateGame, and the rating pays its gems in
 * the same write. The ways out meet in closeThis, which hands control back to the in-level menus.
 */
#include "frontend/ReviewGame.h"

#include "audio/SoundManager.h"
#include "frontend/WebAddresses.h"
#include "level/UIManager.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ShowObject.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "progress/PlayerGemsCounter.h"
#include "progress/SaveKeys.h"
#include "progress/StoredFlag.h"
#include "progress/WalletStore.h"

namespace tarvolo {

namespace {

// Null both when the object is missing and when it lacks the component, so callers need a single
// check.
template <typename T>
T* componentOn(Engine& engine, const char* objectName) {
  GameObject* o = engine.find(objectName);
  return o ? o->getComponent<T>() : nullptr;
}

}  // namespace

void ReviewGame::start() {
  // The sound manager that lives across scenes ("PersistentSoundManager"),
  // not a copy this scene brought along that is about to go.
  if (SoundManager* s = SoundManager::find(engine())) soundManager.reset(s);
  // Unlike the sound manager above, which replaces the scene's reference whenever one is found,
  // the menus and the gem counter are looked up only where the scene data left them empty.
  if (!uiManager) uiManager.reset(componentOn<UIManager>(engine(), "UI"));
  if (!gemCounter) gemCounter.reset(componentOn<PlayerGemsCounter>(engine(), "TopHud"));
  if (!uiManager) log::warn("ReviewGame: no in-level menus on \"UI\"; closing the page goes on through the level's instance");
  if (!gemCounter) log::warn("ReviewGame: no gem counter on \"TopHud\"; a rating pays into the store directly");
  show(gemsDisplay, true);
  // Needs the sound manager found above, since the first question plays a sound.
  askEnjoyGame();
  // Reset when the page starts and not by an answer, so every way of leaving it, later included,
  // begins a new count.
  prefs().setInt(keys::RateMyGameTimer, 0);
}

// The English question doubles as the translation term, so changing its wording also changes what
// is looked up.
void ReviewGame::setQuestion(const char* term) {
  if (Text* t = enjoyingGameText.get()) t->setText(engine().services().localisation().translate(term));
}

// Takes the sound as a pointer to a SoundManager method, which keeps the null check in one place;
// without a manager the page is silent.
void ReviewGame::playSound(void (SoundManager::*sound)()) {
  if (SoundManager* s = soundManager.get()) (s->*sound)();
}

void ReviewGame::askEnjoyGame() {
  playSound(&SoundManager::getCalendarReward);
  setQuestion("How's The Game?");
  show(IntialEnjoyGameButtons, true);
  show(SecondaryRateGameButtons, false);
}

// The first yes stores and pays nothing; it only swaps the first group of buttons for the second.
void ReviewGame::enjoyingGame() {
  setQuestion("Rate it now?");
  playSound(&SoundManager::tapButton);
  show(SecondaryRateGameButtons, true);
  show(IntialEnjoyGameButtons, false);
}

// The page stays open to show the thanks, and the close button shown with them leads on through
// closeThis.
void ReviewGame::not_enjoyingGame() {
  playSound(&SoundManager::tapButton);
  show(IntialEnjoyGameButtons, false);
  show(SecondaryRateGameButtons, false);
  showThanks();
  prefs().setInt(keys::NeverRateGame, 1);
}

void ReviewGame::sendToRateGame() {
  if (!engine().services().urls().openStorePage(web::StorePage)) {
    log::warn("ReviewGame: the store page did not open");
  }
  show(SecondaryRateGameButtons, false);
  show(thanksForFeedbackText, true);
  // A rating pays once: the prompt is never offered after "NeverRateGame",
  // and a second press of the same answer pays nothing more.
  const bool alreadyAnswered = readStoredFlag(prefs(), keys::NeverRateGame);
  // The flag was read above, before this write; read afterwards, it could find the 1 that this
  // very call stores and the first rating would go unpaid.
  PreferenceBatch batch(prefs());  // the answer and its reward are one write
  prefs().setInt(keys::NeverRateGame, 1);
  if (alreadyAnswered) {
    log::info("ReviewGame: the rating was answered before; no gems this time");
  } else if (PlayerGemsCounter* gems = gemCounter.get()) {
    // With a counter the gems go through it; without one, the branch below adds them to the stored
    // balance itself. Only one of the two runs, so the reward is not doubled.
    gems->addPlayersGems(kRatingGems);
  } else {
    prefs().setInt(keys::PlayerTotalGems,
                   wallet::clampedSum(wallet::readBalance(prefs(), keys::PlayerTotalGems), kRatingGems));
  }
  batch.commit();
  show(closeButton, true);
}

// Stores nothing, which is what sets it apart from neverRate: the page may be offered again.
void ReviewGame::remindLater() {
  playSound(&SoundManager::tapButton);
  closeThis();
}

void ReviewGame::neverRate() {
  playSound(&SoundManager::tapButton);
  prefs().setInt(keys::NeverRateGame, 1);
  closeThis();
}

// The window is hidden before the menus take over. If the reference from start is empty, the
// level's own instance is asked for; with neither, the window still closes but nothing moves on.
void ReviewGame::closeThis() {
  show(rateMyGameWindow, false);
  UIManager* ui = uiManager.get();
  if (!ui) ui = UIManager::Instance(engine());
  if (ui) {
    ui->checkRateGame();
  } else {
    log::warn("ReviewGame: no in-level menus to go on to the next level");
  }
}

// Serves the answer no. sendToRateGame shows the same two objects itself, the close button only
// once its payment is committed.
void ReviewGame::showThanks() {
  show(thanksForFeedbackText, true);
  show(closeButton, true);
}

void ReviewGame::reflect(TypeBuilder<ReviewGame>& t) {
  t.field("rateMyGameWindow", &ReviewGame::rateMyGameWindow)
      .field("soundManager", &ReviewGame::soundManager)
      .field("uiManager", &ReviewGame::uiManager)
      .field("enjoyingGameText", &ReviewGame::enjoyingGameText)
      .field("thanksForFeedbackText", &ReviewGame::thanksForFeedbackText)
      .field("IntialEnjoyGameButtons", &ReviewGame::IntialEnjoyGameButtons)
      .field("SecondaryRateGameButtons", &ReviewGame::SecondaryRateGameButtons)
      .field("closeButton", &ReviewGame::closeButton)
      .field("gemCounter", &ReviewGame::gemCounter)
      .field("gemsDisplay", &ReviewGame::gemsDisplay)
      .op("askEnjoyGame", &ReviewGame::askEnjoyGame)
      .op("enjoyingGame", &ReviewGame::enjoyingGame)
      .op("not_enjoyingGame", &ReviewGame::not_enjoyingGame)
      .op("sendToRateGame", &ReviewGame::sendToRateGame)
      .op("remindLater", &ReviewGame::remindLater)
      .op("neverRate", &ReviewGame::neverRate)
      .op("closeThis", &ReviewGame::closeThis);
}

TARVOLO_COMPONENT(ReviewGame);

}  // namespace tarvolo
