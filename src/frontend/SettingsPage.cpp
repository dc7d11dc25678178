/*
 * Keeps three switches, sound, music and notifications, in the preferences and makes the page and
 * the running game follow them. The stored value is the single source: start shows and applies
 * what is stored, and each toggle reads it afresh, writes the opposite, redraws its switch and
 * then passes the change on. Sound and music go to the sound managers, notifications to the
 * scene's reminder manager. A helper that is absent is skipped, while the preference is still
 * stored.
 */
#include "frontend/SettingsPage.h"

#include <fmt/format.h>

#include "audio/SoundManager.h"
#include "frontend/PushNotifications.h"
#include "frontend/WebAddresses.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/Registry.h"
#include "platform/services/Services.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progress/SaveKeys.h"

namespace tarvolo {

namespace {
// The stored values run against the usual sense of a flag: 0 is on and 1 is off.
constexpr int kOn = 0, kOff = 1;
}  // namespace

void SettingsPage::start() {
  // A reference already set by the scene data is kept; the search only fills an empty one.
  if (!soundManager) soundManager = SoundManager::find(engine());
  // The level select's own player; the title has none.
  if (!lvSelectSounds) {
    if (GameObject* canvas = engine().find("LevelInfoCanvas")) lvSelectSounds = canvas->getComponent<SoundManagerLvSelect>();
  }
  // Comes last, because it applies the sound and music settings to the managers found above.
  getCurrentSettings();
}

// Picture and label are updated independently, so a switch may lack either. The caption and state
// joined by a space form the term: "Notifs." with on false gives "Notifs. Off".
void SettingsPage::showSwitch(const Ref<Image>& picture, const Ref<Text>& label, const char* caption, bool on) {
  if (Image* i = picture.get()) i->setSprite(on ? onSprite : offSprite);
  // The caption is a term of the translations ("Sound On"), shown in the
  // player's language.
  const std::string term = fmt::format("{} {}", caption, on ? "On" : "Off");
  if (Text* t = label.get()) t->setText(engine().services().localisation().translate(term));
}

// Redraws the switches from the store without changing it, then has the sound managers take up
// their settings.
void SettingsPage::getCurrentSettings() {
  struct Switch {
    const char* key;
    // References to the page's own members, which outlive the loop; nothing is copied into the
    // table.
    const Ref<Image>& picture;
    const Ref<Text>& label;
    const char* caption;
  };
  for (const Switch& s : {Switch{keys::SoundOnOff, soundSprite, soundText, "Sound"},
                          Switch{keys::MusicOnOff, musicSprite, msuicText, "Music"},
                          Switch{keys::Notifications, notifSprite, notifText, "Notifs."}}) {
    const std::int32_t value = prefs().getInt(s.key);
    // A value other than 0 or 1 leaves the picture and caption as they were rather than guessing a
    // state.
    if (value == kOn || value == kOff) showSwitch(s.picture, s.label, s.caption, value == kOn);
  }
  applySound();
  applyMusic();
}

// Both players of effects are told, since the level select has its own beside the shared one. No
// state is passed along, so the preference has to be written before this is called.
void SettingsPage::applySound() {
  if (SoundManager* s = soundManager.get()) s->TurnOffSound();
  if (SoundManagerLvSelect* s = lvSelectSounds.get()) s->TurnOffSound();
}

// Music concerns the shared manager only; the level select's player is not told.
void SettingsPage::applyMusic() {
  if (SoundManager* s = soundManager.get()) s->TurnOffMusic();
}

// Flips the stored value, not what the picture shows: 0 becomes 1 and 1 becomes 0. Any other value
// is left alone, and the switch with it.
void SettingsPage::toggleSound() {
  const std::int32_t value = prefs().getInt(keys::SoundOnOff);
  if (value == kOn) {
    prefs().setInt(keys::SoundOnOff, kOff);
    showSwitch(soundSprite, soundText, "Sound", false);
  } else if (value == kOff) {
    prefs().setInt(keys::SoundOnOff, kOn);
    showSwitch(soundSprite, soundText, "Sound", true);
    // Asked for while the effects are still switched off, as the game does.
    if (SoundManager* s = soundManager.get()) s->tapButton();
  }
  // Runs after either outcome, and after the write, so the managers are called with the new value
  // already in the store.
  applySound();
}

// Works like toggleSound, but plays no tap sound when switched on.
void SettingsPage::toggleMusic() {
  const std::int32_t value = prefs().getInt(keys::MusicOnOff);
  if (value == kOn) {
    prefs().setInt(keys::MusicOnOff, kOff);
    showSwitch(musicSprite, msuicText, "Music", false);
  } else if (value == kOff) {
    prefs().setInt(keys::MusicOnOff, kOn);
    showSwitch(musicSprite, msuicText, "Music", true);
  }
  applyMusic();
}

// Changes the pending reminders at once instead of leaving that to the next start of
// PushNotifications.
void SettingsPage::toggleNotifications() {
  const std::int32_t value = prefs().getInt(keys::Notifications);
  if (value == kOn) {
    prefs().setInt(keys::Notifications, kOff);
    showSwitch(notifSprite, notifText, "Notifs.", false);
    // The preference is written first, so in a scene without the manager the choice is still kept,
    // and the next start of PushNotifications cancels the reminders.
    if (PushNotifications* r = reminderManager()) r->cancelNotifs();
  } else if (value == kOff) {
    prefs().setInt(keys::Notifications, kOn);
    showSwitch(notifSprite, notifText, "Notifs.", true);
    // Schedules both anew, so their one and three days count from this press.
    if (PushNotifications* r = reminderManager()) r->createNotifications();
  }
}

// The reminders belong to "PushNotificationManager"; a scene without it has
// no reminders to change.
PushNotifications* SettingsPage::reminderManager() {
  GameObject* holder = engine().find("PushNotificationManager");
  PushNotifications* reminders = holder ? holder->getComponent<PushNotifications>() : nullptr;
  if (!reminders) log::info("SettingsPage: no reminder manager in this scene; the reminders are left as they are");
  return reminders;
}

void SettingsPage::goDiscordChanngel() { engine().services().urls().openUrl(web::CommunityChat); }

void SettingsPage::goMorvaneWebsite() { engine().services().urls().openUrl(web::MakerWebsite); }

// Only hides the page; its object and the references found at start remain.
void SettingsPage::closePage() { gameObject().setActive(false); }

void SettingsPage::reflect(TypeBuilder<SettingsPage>& t) {
  t.field("musicSprite", &SettingsPage::musicSprite)
      .field("soundSprite", &SettingsPage::soundSprite)
      .field("notifSprite", &SettingsPage::notifSprite)
      .field("soundText", &SettingsPage::soundText)
      .field("msuicText", &SettingsPage::msuicText)
      .field("notifText", &SettingsPage::notifText)
      .field("onSprite", &SettingsPage::onSprite)
      .field("offSprite", &SettingsPage::offSprite)
      .field("soundManager", &SettingsPage::soundManager)
      .field("lvSelectSounds", &SettingsPage::lvSelectSounds)
      .op("getCurrentSettings", &SettingsPage::getCurrentSettings)
      .op("toggleSound", &SettingsPage::toggleSound)
      .op("toggleMusic", &SettingsPage::toggleMusic)
      .op("toggleNotifications", &SettingsPage::toggleNotifications)
      .op("goDiscordChanngel", &SettingsPage::goDiscordChanngel)
      .op("goMorvaneWebsite", &SettingsPage::goMorvaneWebsite)
      .op("closePage", &SettingsPage::closePage);
}

TARVOLO_COMPONENT(SettingsPage);

}  // namespace tarvolo
