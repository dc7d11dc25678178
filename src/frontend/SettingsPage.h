#pragma once
// The settings page: switches for sound effects ("SoundOnOff"), music
// ("MusicOnOff") and reminder notifications ("Notifications"), each stored
// as 0 = on, 1 = off and applied to the sound players at once, and links to
// the maker's web site and the game's community chat. A stored value other
// than 0 or 1 leaves its switch as it is and ignores its toggle.
#include <string>

#include "platform/Component.h"

namespace tarvolo {

class Image;
class PushNotifications;
class SoundManager;
class SoundManagerLvSelect;
class Text;

class SettingsPage : public Component {
 public:
  Ref<Image> musicSprite;
  Ref<Image> soundSprite;
  Ref<Image> notifSprite;
  Ref<Text> soundText;
  Ref<Text> msuicText;
  Ref<Text> notifText;
  std::string onSprite;
  std::string offSprite;
  Ref<SoundManager> soundManager;
  Ref<SoundManagerLvSelect> lvSelectSounds;

  void start() override;

  void getCurrentSettings();
  void toggleSound();
  void toggleMusic();
  void toggleNotifications();
  void goDiscordChanngel();
  void goMorvaneWebsite();
  // The page's way back: hides it.
  void closePage();

  static void reflect(TypeBuilder<SettingsPage>& t);

 private:
  void showSwitch(const Ref<Image>& picture, const Ref<Text>& label, const char* caption, bool on);
  void applySound();
  void applyMusic();
  PushNotifications* reminderManager();
};

}  // namespace tarvolo
