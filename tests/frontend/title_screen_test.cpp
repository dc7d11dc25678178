// The title screen as a player meets it: the intro's stings and music, the
// tap-anywhere prompt, the terms asked for once and remembered across
// starts, the links of the terms window, and the curtain that asks for the
// level select (and stays on the title, ready again, when that scene does
// not open).
#include <filesystem>

#include "TitleFixture.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/prefs/PreferenceStore.h"
#include "platform/scene/SceneLoader.h"
#include "progress/SaveKeys.h"

namespace tarvolo::testkit {
namespace {

using TitleScreenTest = TitleFixture;

// Counts how often a clip was played. The cast to int lets the result be compared with plain
// numbers without mixing signed and unsigned.
int count(const std::vector<std::string>& clips, const std::string& name) {
  return static_cast<int>(std::count(clips.begin(), clips.end(), name));
}

// Follows the intro along one timeline counted from the opening: the first sting by 0.3 s, the
// second by 0.55 s, still no music at 3.85 s, and music by 4.15 s.
TEST_F(TitleScreenTest, TheIntroPlaysItsStingsThenTheTitleMusic) {
  auto made = makeHeadlessEngine();
  // Stored before the title opens, because opening is what resets it; a value other than 0 makes
  // the reset visible.
  made->prefs().setInt(keys::AdPopUpViewedToday, 4);
  openTitle(std::move(made));
  // The fallback of -1 tells a stored 0 from a key that was merely removed.
  EXPECT_EQ(engine->prefs().getInt(keys::AdPopUpViewedToday, -1), 0) << "advert offers count again from this run";
  EXPECT_EQ(count(audio().playedClips(), "titleCurtain"), 0);
  seconds(0.3f);
  EXPECT_EQ(audio().playedClips(), (std::vector<std::string>{"titleCurtain"}));
  seconds(0.25f);
  EXPECT_EQ(audio().playedClips(), (std::vector<std::string>{"titleCurtain", "titleSting"}));
  GameObject* musicPlayer = engine->find("PersistentSoundManager/Music");
  ASSERT_NE(musicPlayer, nullptr);
  AudioSource* music = musicPlayer->getComponent<AudioSource>();
  seconds(3.3f);
  EXPECT_FALSE(music->isPlaying()) << "the music waits 3.5 s after the second sting";
  seconds(0.3f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_EQ(music->clip.name, "musicMainMenu");
}

TEST_F(TitleScreenTest, AFirstTapShowsTheTermsAndAcceptingAsksForTheLevelSelect) {
  openTitle();
  // Both stings of the intro are over by 0.55 s, so after this second the cleared list can hold
  // only the sounds of the tap.
  seconds(1);
  ASSERT_FALSE(shown(kTerms));
  audio().clearEvents();
  tapTheScreen();
  EXPECT_TRUE(shown(kTerms));
  EXPECT_EQ(audio().playedClips(), (std::vector<std::string>{"titleTap", "termsPrompt"}));
  EXPECT_EQ(engine->prefs().getInt(keys::Agreement), 0);
  EXPECT_EQ(sceneAskedFor(2), "") << "nothing loads until the terms are accepted";

  // Presses on the window's backdrop do not reach the tap area behind it.
  audio().clearEvents();
  // This point lies on the backdrop, outside the window's panel. A tap that got through would play
  // titleTap, so silence is the proof.
  ScreenPointer(*engine).tap({40, 40});
  EXPECT_TRUE(audio().playedClips().empty());

  press(kAccept);
  EXPECT_EQ(engine->prefs().getInt(keys::Agreement), 1);
  EXPECT_EQ(engine->prefs().getInt(keys::VisitShopTimer), 1);
  EXPECT_FALSE(object(kAccept)->getComponent<Button>()->interactable) << "a second press cannot start a second load";
  EXPECT_TRUE(title->transitioning());
  EXPECT_EQ(sceneAskedFor(1.6f), "OverWorldUI");
  EXPECT_EQ(title->levelSelectLoad()->mode(), LoadSceneMode::Single);
}

TEST_F(TitleScreenTest, TheTermsAreAskedOnlyOnceAcrossStarts) {
  TempDir dir;
  const std::string store = dir.file("prefs.sqlite");
  // Each call builds a new engine on the same store file, so the preferences are all that two
  // starts have in common.
  auto engineOn = [&] {
    EngineConfig config;
    config.prefs = openPreferenceStore(store);
    return std::make_unique<Engine>(std::move(config));
  };
  openTitle(engineOn());
  seconds(1);
  tapTheScreen();
  ASSERT_TRUE(shown(kTerms));
  press(kAccept);
  // The first engine must be gone before the second opens the store, so that the acceptance can
  // come only from the file.
  engine.reset();  // the game is closed

  openTitle(engineOn());
  EXPECT_EQ(engine->prefs().getInt(keys::Agreement), 1) << "the acceptance is stored";
  seconds(1);
  audio().clearEvents();
  tapTheScreen();
  EXPECT_FALSE(shown(kTerms)) << "a later start does not ask again";
  // The missing termsPrompt shows that the window was not opened even briefly.
  EXPECT_EQ(audio().playedClips(), (std::vector<std::string>{"titleTap"}));
  EXPECT_TRUE(title->transitioning());
  EXPECT_EQ(sceneAskedFor(1.6f), "OverWorldUI");
}

TEST_F(TitleScreenTest, TheTapPromptStartsTheCurtainOnceAndStopsTheMusic) {
  auto made = makeHeadlessEngine();
  // With the terms already accepted, a tap leads straight to the curtain.
  made->prefs().setInt(keys::Agreement, 1);
  openTitle(std::move(made));
  // Long enough for the intro's music to have started, which happens by 4.15 s; otherwise there
  // would be nothing to stop.
  seconds(4.5f);
  AudioSource* music = engine->find("PersistentSoundManager/Music")->getComponent<AudioSource>();
  ASSERT_TRUE(music->isPlaying());
  Animator* curtain = object("UI/Canvas/Curtain")->getComponent<Animator>();
  ASSERT_NE(curtain, nullptr);

  // The intro has already played titleCurtain once, so without this the count further down would
  // be 2.
  audio().clearEvents();
  tapTheScreen();
  EXPECT_FALSE(music->isPlaying());
  tapTheScreen();  // a second tap while the curtain closes
  EXPECT_EQ(count(audio().playedClips(), "titleTap"), 1) << "taps after the first are not taken";
  // From here the steps of the transition are checked in order: the curtain is set off by 0.3 s,
  // the loading sign shows by 0.8 s, and the scene is asked for by 1.6 s.
  seconds(0.3f);
  EXPECT_TRUE(curtain->getBool("LoadLevel"));
  EXPECT_TRUE(shown("UI/Canvas/Curtain"));
  EXPECT_FALSE(shown("UI/Canvas/Loading"));
  seconds(0.5f);
  EXPECT_TRUE(shown("UI/Canvas/Loading"));
  EXPECT_EQ(count(audio().playedClips(), "titleCurtain"), 1);
  EXPECT_EQ(sceneAskedFor(0.8f), "OverWorldUI");
}

// On a phone the same flow comes from a finger.
TEST_F(TitleScreenTest, AFingerTakesTheSameWayAsTheMouse) {
  openTitle();
  seconds(1);
  // Presses and lifts one finger at a point. Each event gets a frame of its own, and both carry
  // the same finger id so that they belong to one touch.
  auto touch = [&](Vec2 at) {
    for (PointerAction action : {PointerAction::Down, PointerAction::Up}) {
      PointerEvent e;
      e.action = action;
      e.screen = at;
      e.source = PointerSource::Touch;
      e.fingerId = 3;
      engine->input().queue(e);
      engine->step(kFrame);
    }
  };
  touch({640, 430});
  ASSERT_TRUE(shown(kTerms));
  // The button's place is looked up only now that the window is open, and is then touched by
  // position like any other point.
  auto accept = screenCenterOf(*engine, *object(kAccept));
  ASSERT_TRUE(accept.has_value());
  touch(*accept);
  EXPECT_EQ(engine->prefs().getInt(keys::Agreement), 1);
  EXPECT_EQ(sceneAskedFor(1.6f), "OverWorldUI");
}

TEST_F(TitleScreenTest, TheTermsWindowOpensItsTwoPagesInTheBrowser) {
  openTitle();
  seconds(1);
  tapTheScreen();
  press("UI/Canvas/TermsWindow/Panel/Links/EULA");
  press("UI/Canvas/TermsWindow/Panel/Links/PrivacyPolicy");
  // The list is compared in full, so each link must open its own page once, in the order pressed.
  EXPECT_EQ(opened(), (std::vector<std::string>{"https://tarvolo.com/legal/eula", "https://tarvolo.com/legal/privacy"}));
  for (const std::string& url : opened()) EXPECT_TRUE(isOpenableUrl(url)) << url;
  EXPECT_EQ(engine->prefs().getInt(keys::Agreement), 0) << "reading the terms does not accept them";
  EXPECT_TRUE(shown(kTerms));
}

// The game without a level select scene (as before it is built, or with a
// broken install): the load fails, is logged, and the title opens again.
TEST_F(TitleScreenTest, WithoutTheLevelSelectTheTitleStaysAndTakesANewTap) {
  TempDir dir;
  const std::filesystem::path assets = std::filesystem::path(dir.path()) / "assets";
  // The scene file is removed from a copy, so the assets that other tests load stay whole.
  std::filesystem::copy(TARVOLO_ASSET_DIR, assets, std::filesystem::copy_options::recursive);
  std::filesystem::remove(assets / "scenes" / "OverWorldUI.json");
  HeadlessOptions options;
  // Without this the engine would read the complete assets and the load would succeed.
  options.assetRoot = assets.string();
  auto made = makeHeadlessEngine(options);
  made->prefs().setInt(keys::Agreement, 1);
  openTitle(std::move(made));
  seconds(1);
  tapTheScreen();
  ASSERT_EQ(sceneAskedFor(1.6f), "OverWorldUI");
  // Taken before the load has ended, so the checks below judge this first attempt.
  const SceneLoadOperation* first = title->levelSelectLoad();
  seconds(0.2f);
  // A failed load also counts as done; only succeeded() tells the two endings apart.
  EXPECT_TRUE(first->isDone());
  EXPECT_FALSE(first->succeeded());
  ASSERT_TRUE(title) << "still on the title";
  // Being the very object the fixture holds shows that the title was kept and not loaded anew.
  EXPECT_EQ(engine->find("UI"), &title->gameObject());
  // This has to fall back to false, since taps are ignored while a transition runs.
  EXPECT_FALSE(title->transitioning());
  EXPECT_FALSE(shown("UI/Canvas/Loading"));
  // The curtain needs time to play its opening before it is hidden.
  seconds(1);
  EXPECT_FALSE(shown("UI/Canvas/Curtain")) << "the curtain opened again";

  tapTheScreen();
  EXPECT_TRUE(title->transitioning()) << "a new tap tries again";
}

}  // namespace
}  // namespace tarvolo::testkit
