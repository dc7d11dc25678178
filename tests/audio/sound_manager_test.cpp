// The sound manager: which clip each sound plays, the switches, fades and
// the one-instance rule, with the real clip lists of the game's template.
#include <gtest/gtest.h>

#include "audio/SoundManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudio.h"
#include "progress/SaveKeys.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

// Spawns the game's sound manager from its template into a headless engine and checks it through
// the events that NullAudio records. SetUp makes the first manager; a test may call spawn again to
// see what happens to a second. Tests call a sound operation, then played(), which returns the
// recorded clips and clears them, so each check sees just what came after the previous one.
// Switches are set through the engine's preferences, fades by running frames.
struct SoundFixture : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  NullAudio& audio = *NullAudio::of(engine->audio());
  SoundManager* sound = nullptr;

  void SetUp() override { sound = spawn(); }
  SoundManager* spawn() {
    GameObject* proto = engine->findTemplate("PersistentSoundManager");
    EXPECT_NE(proto, nullptr);
    if (!proto) return nullptr;
    // Held as a Ref because the manager may remove itself during the step below; a raw pointer
    // would then dangle, whereas the Ref gives null.
    Ref<SoundManager> made = engine->instantiate(*proto)->getComponent<SoundManager>();
    engine->step(testkit::kFrame);
    return made.get();  // null when it removed itself
  }
  std::vector<std::string> played() {
    auto p = audio.playedClips();
    audio.clearEvents();
    return p;
  }
};

TEST_F(SoundFixture, EffectsPlayTheirListedClips) {
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(SoundManager::Instance(*engine), sound);
  // Drops whatever was recorded while the manager was spawned.
  audio.clearEvents();
  sound->jumpHigh();
  sound->rubber();
  sound->ninjaLineStretch();
  sound->getRing(2);
  sound->getRing(4);  // no fourth ring sound
  sound->playCoinSound(0);
  // Six calls give five clips: rubber shares the clip of ninjaLineStretch, and getRing(4) adds
  // nothing.
  EXPECT_EQ(played(), (std::vector<std::string>{"jumpHigh", "ninjaLineStretch", "ninjaLineStretch", "getRing2", "coin1"}));
  const AudioEvent* e = nullptr;
  sound->stoneImpact();
  e = audio.last(AudioEvent::Kind::PlayOneShot);
  ASSERT_NE(e, nullptr);
  EXPECT_FLOAT_EQ(e->volume, 0.6f);
  sound->throwPlayer();
  // The single entry is stoneImpact's, recorded since the last played(); a sound from throwPlayer
  // would make it two.
  EXPECT_TRUE(played().size() == 1) << "throwPlayer has no sound of its own";
}

TEST_F(SoundFixture, TheTemplateListsFollowTheSoundBankOrder) {
  auto names = [](const std::vector<AudioClipRef>& clips) {
    std::vector<std::string> out;
    for (const auto& c : clips) out.push_back(c.name);
    return out;
  };
  ClipLibrary& library = engine->audio().clips();
  const std::pair<const char*, const std::vector<AudioClipRef>*> lists[] = {
      {"SoundManager.audioList", &sound->audioList},
      {"SoundManager.phraseList", &sound->phraseList},
      {"SoundManager.musicList", &sound->musicList},
      {"SoundManager.coinSoundList", &sound->coinSoundList},
  };
  for (const auto& [name, clips] : lists) {
    // The library keys its lists by class and field name, and the template must match them in
    // order as well as content, since the code picks clips by index.
    const auto* bank = library.list(name);
    ASSERT_NE(bank, nullptr) << name;
    EXPECT_EQ(names(*clips), *bank) << name;
  }
}

TEST_F(SoundFixture, RandomChoicesIncludeSilence) {
  audio.clearEvents();
  const int calls = 3000;
  for (int i = 0; i < calls; ++i) sound->WoodHit();
  size_t woodPlays = played().size();
  // About 2000 of the 3000 calls should play; the tolerance of 0.05 allows 150 either way.
  EXPECT_NEAR(static_cast<double>(woodPlays) / calls, 2.0 / 3.0, 0.05) << "one call in three is silent";
}

TEST_F(SoundFixture, SwitchesSilenceEffectsOrMusic) {
  // A stored 1 means off and 0 means on, for effects and music alike. SoundCheck is called after
  // each change, before the sounds are tried.
  engine->prefs().setInt(keys::SoundOnOff, 1);
  sound->SoundCheck();
  audio.clearEvents();
  sound->jumpHigh();
  EXPECT_TRUE(played().empty());
  engine->prefs().setInt(keys::SoundOnOff, 0);
  engine->prefs().setInt(keys::MusicOnOff, 1);
  sound->SoundCheck();
  sound->jumpHigh();
  sound->worldSelectMusic();
  EXPECT_EQ(played(), (std::vector<std::string>{"jumpHigh"})) << "music is silenced, effects still play";
  EXPECT_EQ(sound->musicPlaying->isPlaying(), true) << "silencing stops nothing";
}

TEST_F(SoundFixture, GameOverFadesMusicBackUp) {
  sound->maxMusicVolume = 0.45f;  // between two 0.1 steps, so rounding cannot matter
  // Full volume first, so the 0.1 read below can come only from gameOver.
  sound->musicPlaying->setVolume(1);
  sound->gameOver();
  EXPECT_FLOAT_EQ(sound->musicVolume(), 0.1f);
  // The first step, from 0.1 to 0.2, has happened by frame 241. The 960 frames after it have room
  // for four more steps, up to 0.6, but 0.5 is already past the 0.45 maximum and the fade ends
  // there.
  engine->runFrames(4 * 60 + 1);
  EXPECT_NEAR(sound->musicVolume(), 0.2f, 1e-4);
  engine->runFrames(4 * 60 * 4);
  EXPECT_NEAR(sound->musicVolume(), 0.5f, 1e-4) << "stops at the maximum";

  // A fade-in that starts at the maximum ends at once.
  sound->startRoutine(sound->musicFadeIn(0.1f));
  engine->runFrames(60);
  EXPECT_NEAR(sound->musicVolume(), 0.5f, 1e-4);
}

TEST_F(SoundFixture, ASecondManagerRemovesItself) {
  EXPECT_EQ(spawn(), nullptr) << "the copy is gone after its first frame";
  EXPECT_EQ(SoundManager::Instance(*engine), sound);
  EXPECT_EQ(engine->findObjectsOfType<SoundManager>().size(), 1u);
  audio.clearEvents();
  sound->bounce();
  EXPECT_EQ(played(), (std::vector<std::string>{"bounce"}));
}

TEST_F(SoundFixture, AShortListIsLoggedAndSkipped) {
  log::LogCapture logs;
  // Leaves elements 0 to 9, so the index that bounce uses lies beyond the end.
  sound->audioList.resize(10);
  audio.clearEvents();
  sound->bounce();  // element 19
  EXPECT_TRUE(played().empty());
  EXPECT_TRUE(logs.contains("audioList has no element 19"));
}

TEST_F(SoundFixture, TheManagerSurvivesSceneLoads) {
  engine->scenes().loadSceneNow("Sandbox");
  engine->step(testkit::kFrame);
  EXPECT_EQ(SoundManager::Instance(*engine), sound);
  EXPECT_NE(engine->find("PersistentSoundManager"), nullptr);
}

}  // namespace
}  // namespace tarvolo
