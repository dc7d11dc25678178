#include "frontend/TitleScreen.h"

#include "audio/SoundManager.h"
#include "frontend/WebAddresses.h"
#include "level/SceneNames.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/ShowObject.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/scene/SceneManager.h"
#include "platform/services/Services.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
constexpr int kCurtainSting = 0, kTap = 1, kSecondSting = 3, kTitleMusic = 4, kTermsPrompt = 5;

// 0 switches a source on, 1 off; any other stored value leaves it as it is.
void obeySwitch(AudioSource* source, std::int32_t value) {
  if (!source) return;
  if (value == 0) source->setEnabled(true);
  else if (value == 1) source->setEnabled(false);
}
}  // namespace

void TitleScreen::start() {
  if (Animator* curtain = transitionAnimator.get()) curtain->setEnabled(true);
  prefs().setInt(keys::AdPopUpViewedToday, 0);
  // Without players of its own the title plays through the sound manager's
  // (the one kept across loads, also when this scene's copy removed itself),
  // so the settings switches apply to the title too.
  if (SoundManager* sound = SoundManager::Instance(engine())) {
    if (!titleSfxPlayer) titleSfxPlayer = sound->soundEffect;
    if (!titleMusicPlayer) titleMusicPlayer = sound->musicPlaying;
  }
  // The title's own players are silent when the player switched sound or
  // music off, as every other player of the game is.
  obeySwitch(titleSfxPlayer.get(), prefs().getInt(keys::SoundOnOff));
  obeySwitch(titleMusicPlayer.get(), prefs().getInt(keys::MusicOnOff));
  startRoutine(intro());
}

Routine TitleScreen::intro() {
  co_await wait(0.25f);
  play(kCurtainSting, 0.8f);
  co_await wait(0.25f);
  play(kSecondSting, 0.8f);
  co_await wait(3.5f);
  AudioSource* music = titleMusicPlayer.get();
  if (!music || transitioning_) co_return;  // the player is already on the way out
  if (kTitleMusic < static_cast<int>(TitleScreenSfx.size())) music->setClip(TitleScreenSfx[kTitleMusic].name);
  music->play();
}

void TitleScreen::play(int index, float volume) {
  AudioSource* player = titleSfxPlayer.get();
  if (!player) return;
  if (index < 0 || index >= static_cast<int>(TitleScreenSfx.size()) || TitleScreenSfx[index].name.empty()) {
    log::warn("TitleScreen: no title sound {}", index);
    return;
  }
  player->playOneShot(TitleScreenSfx[index].name, volume);
}

void TitleScreen::tapAnywherePress() {
  if (transitioning_) return;  // one way out: further taps wait for the curtain
  play(kTap, 1);
  if (prefs().getInt(keys::Agreement) != 0) {
    if (AudioSource* music = titleMusicPlayer.get()) music->stop();
    loadLevelTransition();
    return;
  }
  show(privacyPolicyScroll, true);
  play(kTermsPrompt, 1);
}

void TitleScreen::clickPlayButton() {
  prefs().setInt(keys::VisitShopTimer, 1);
  prefs().setInt(keys::Agreement, 1);
  tapAnywherePress();
}

void TitleScreen::loadLevelTransition() {
  if (transitioning_) return;
  transitioning_ = true;
  startRoutine(transition());
}

void TitleScreen::closeCurtain() {
  Animator* curtain = transitionAnimator.get();
  if (!curtain) {
    log::warn("TitleScreen: no curtain; the level select opens without it");
    return;
  }
  curtain->gameObject().setActive(true);  // it hides itself once open
  curtain->setEnabled(true);
  curtain->setBool("LoadLevel", true);
}

Routine TitleScreen::transition() {
  co_await wait(0.25f);
  closeCurtain();
  co_await wait(0.25f);
  play(kCurtainSting, 0.8f);
  co_await wait(0.25f);
  show(loading, true);
  co_await wait(0.75f);
  show(privacyPolicyScroll, false);  // behind the closed curtain
  levelSelectLoad_ = engine().scenes().loadSceneAsync(scenes::kLevelSelect, LoadSceneMode::Single);
  // A load that succeeds replaces this scene (and ends this routine).
  while (!levelSelectLoad_->isDone()) co_await nextFrame();
  if (!levelSelectLoad_->succeeded()) {
    log::error("TitleScreen: the level select '{}' did not open; staying on the title", scenes::kLevelSelect);
    backToTitle();
  }
}

// After a failed load: the curtain opens again on the title, which takes a
// new tap.
void TitleScreen::backToTitle() {
  show(loading, false);
  if (Animator* curtain = transitionAnimator.get()) {
    curtain->setBool("LoadLevel", false);
    curtain->play("Opening");
  }
  transitioning_ = false;
}

void TitleScreen::openEULA() { engine().services().urls().openUrl(web::LicenceAgreement); }

void TitleScreen::openPrivPol() { engine().services().urls().openUrl(web::PrivacyPolicy); }

void TitleScreen::openSettings() {
  if (transitioning_) return;
  play(kTap, 1);
  show(settingsPage, true);
}

void TitleScreen::reflect(TypeBuilder<TitleScreen>& t) {
  t.field("transitionAnimator", &TitleScreen::transitionAnimator)
      .field("TitleScreenSfx", &TitleScreen::TitleScreenSfx)
      .field("titleSfxPlayer", &TitleScreen::titleSfxPlayer)
      .field("titleMusicPlayer", &TitleScreen::titleMusicPlayer)
      .field("privacyPolicyScroll", &TitleScreen::privacyPolicyScroll)
      .field("loading", &TitleScreen::loading)
      .field("settingsPage", &TitleScreen::settingsPage)
      .op("tapAnywherePress", &TitleScreen::tapAnywherePress)
      .op("clickPlayButton", &TitleScreen::clickPlayButton)
      .op("loadLevelTransition", &TitleScreen::loadLevelTransition)
      .op("openEULA", &TitleScreen::openEULA)
      .op("openPrivPol", &TitleScreen::openPrivPol)
      .op("openSettings", &TitleScreen::openSettings);
}

TARVOLO_COMPONENT(TitleScreen);

}  // namespace tarvolo
