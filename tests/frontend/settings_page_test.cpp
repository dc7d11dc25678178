// The settings page, opened from the title's cog as a player would: each
// switch is stored under its key (0 on, 1 off), shows its picture and
// caption, and is applied to the sound players at once; a stored value
// other than 0 or 1 leaves its switch alone; the two links open the exact
// addresses.
#include "TitleFixture.h"
#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/text/Text.h"
#include "platform/ui/Image.h"
#include "progress/SaveKeys.h"

namespace tarvolo::testkit {
namespace {

// Builds on the title fixture: the page is reached through the title, and the two sound sources
// are kept so that tests can see what a switch does to them.
struct SettingsPageTest : TitleFixture {
  AudioSource* effects = nullptr;
  AudioSource* music = nullptr;

  // Opening is split in two so that a test can set up objects between the title and the page, as
  // the level select test does.
  void openSettings(std::unique_ptr<Engine> made = nullptr) {
    openTitle(std::move(made));
    showPage();
  }
  void showPage() {
    seconds(1);
    press("UI/Canvas/Settings");
    ASSERT_TRUE(shown(kSettings));
    engine->step(kFrame);
    // The sources are looked up on the persistent sound manager, not on the page, as the switches
    // are meant to act on the players that carry on beyond it.
    effects = engine->find("PersistentSoundManager/Effects")->getComponent<AudioSource>();
    music = engine->find("PersistentSoundManager/Music")->getComponent<AudioSource>();
  }
  // A short name becomes a full path: "Sound" gives the settings page's "Panel/SoundRow", and the
  // helpers below add the label or the switch to it.
  std::string row(const std::string& name) { return std::string(kSettings) + "/Panel/" + name + "Row"; }
  std::string caption(const std::string& name) { return object(row(name) + "/Label")->getComponent<Text>()->getText(); }
  std::string picture(const std::string& name) { return object(row(name) + "/Switch")->getComponent<Image>()->sprite; }
  void flip(const std::string& name) { press(row(name) + "/Switch"); }
};

constexpr const char* kOn = "art/title/switch-on.svg";
constexpr const char* kOff = "art/title/switch-off.svg";

// The caption word is kept apart from the row name because they can differ: the row "Notifs" reads
// "Notifs." with a full stop.
struct SwitchCase {
  const char* row;
  const char* key;
  const char* word;
};

TEST_F(SettingsPageTest, EverySwitchIsStoredUnderItsKeyAndShown) {
  openSettings();
  for (const SwitchCase& c : {SwitchCase{"Sound", keys::SoundOnOff, "Sound"}, SwitchCase{"Music", keys::MusicOnOff, "Music"},
                              SwitchCase{"Notifs", keys::Notifications, "Notifs."}}) {
    SCOPED_TRACE(c.row);
    // Nothing has been stored yet, so this also pins the default: a missing value counts as on.
    EXPECT_EQ(caption(c.row), std::string(c.word) + " On");
    EXPECT_EQ(picture(c.row), kOn);
    flip(c.row);
    // The fallback of -1 tells a missing key from a stored 0, which matters below, where switching
    // on again must write 0.
    EXPECT_EQ(engine->prefs().getInt(c.key, -1), 1);
    EXPECT_EQ(caption(c.row), std::string(c.word) + " Off");
    EXPECT_EQ(picture(c.row), kOff);
    flip(c.row);
    EXPECT_EQ(engine->prefs().getInt(c.key, -1), 0);
    EXPECT_EQ(caption(c.row), std::string(c.word) + " On");
    EXPECT_EQ(picture(c.row), kOn);
  }
}

TEST_F(SettingsPageTest, TheSwitchesReachTheSoundPlayersAtOnce) {
  openSettings();
  seconds(4);  // the title music plays
  ASSERT_TRUE(music->isPlaying());
  ASSERT_TRUE(effects->enabled());

  flip("Music");
  // Switching off disables the source but does not stop it, which is why it is still playing when
  // it is enabled again.
  EXPECT_FALSE(music->enabled()) << "music off silences the playing music";
  EXPECT_TRUE(effects->enabled()) << "effects still play";
  flip("Music");
  EXPECT_TRUE(music->enabled());
  EXPECT_TRUE(music->isPlaying()) << "music on resumes the source; nothing was stopped";

  flip("Sound");
  EXPECT_FALSE(effects->enabled());
  EXPECT_TRUE(music->enabled());
  // Clears the earlier sounds so that the list below holds just the tap of this one press.
  audio().clearEvents();
  flip("Sound");
  EXPECT_TRUE(effects->enabled());
  // The tap is asked for while the effects are still off.
  EXPECT_EQ(audio().playedClips(/*audibleOnly=*/false), (std::vector<std::string>{"buttonPress"}));
}

TEST_F(SettingsPageTest, StoredSwitchesAreAppliedWhenThePageOpensAndToTheLevelSelectPlayer) {
  auto made = makeHeadlessEngine();
  // Both values are stored before the title opens, so no switch is pressed before the first
  // checks: opening the page alone must apply them.
  made->prefs().setInt(keys::SoundOnOff, 1);
  made->prefs().setInt(keys::MusicOnOff, 1);
  openTitle(std::move(made));
  // The level select's own player, as the level select scene holds it.
  GameObject* proto = engine->findTemplate("LevelSelectSounds");
  ASSERT_NE(proto, nullptr);
  GameObject* canvas = engine->instantiate(*proto);
  canvas->setName("LevelInfoCanvas");
  // A Ref is held instead of a plain pointer, so the test can check that the player still exists
  // after the page has opened.
  Ref<SoundManagerLvSelect> levelSelect = canvas->getComponent<SoundManagerLvSelect>();
  showPage();
  ASSERT_TRUE(levelSelect);
  EXPECT_EQ(caption("Sound"), "Sound Off");
  EXPECT_EQ(picture("Music"), kOff);
  EXPECT_FALSE(effects->enabled());
  EXPECT_FALSE(music->enabled());
  // The level select player has an effect source of its own, so the Sound switch has two sources
  // to keep in step.
  ASSERT_TRUE(levelSelect->soundEffect);
  EXPECT_FALSE(levelSelect->soundEffect->enabled());

  flip("Sound");
  EXPECT_TRUE(effects->enabled());
  EXPECT_TRUE(levelSelect->soundEffect->enabled()) << "sound on reaches both effect players";
}

TEST_F(SettingsPageTest, AValueOtherThanZeroOrOneIgnoresItsToggle) {
  auto made = makeHeadlessEngine();
  // 2 is neither on nor off, so the press must neither write a new value nor change the caption or
  // the source.
  made->prefs().setInt(keys::MusicOnOff, 2);
  openSettings(std::move(made));
  // The caption is compared with itself before the press, so the test does not fix which text such
  // a value shows.
  const std::string before = caption("Music");
  flip("Music");
  EXPECT_EQ(engine->prefs().getInt(keys::MusicOnOff), 2);
  EXPECT_EQ(caption("Music"), before);
  EXPECT_TRUE(music->enabled()) << "the source is left as it was";
  flip("Sound");  // the other switches still work
  EXPECT_EQ(engine->prefs().getInt(keys::SoundOnOff), 1);
}

TEST_F(SettingsPageTest, TheLinksOpenTheMakersPagesAndThePageCloses) {
  auto made = makeHeadlessEngine();
  // The community link is offered once level 20 has been won.
  made->prefs().setInt(keys::levelStars(20, keys::StarFamily::Regular), 1);
  openSettings(std::move(made));
  press(std::string(kSettings) + "/Panel/Links/Website");
  press(std::string(kSettings) + "/Panel/Links/Community");
  // The whole list is compared, so each link must open one address, in the order pressed.
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://tarvolo.com", "https://discord.gg/tarvolo"}));
  for (const std::string& url : opened()) EXPECT_TRUE(isOpenableUrl(url)) << url;
  press(std::string(kSettings) + "/Panel/Close");
  EXPECT_FALSE(shown(kSettings));
  // The close button lies over the title, where a press that fell through would start the way to
  // the level select; no such load may exist either.
  EXPECT_FALSE(title->transitioning()) << "closing the page is not a tap on the title";
  EXPECT_EQ(title->levelSelectLoad(), nullptr);
}

}  // namespace
}  // namespace tarvolo::testkit
