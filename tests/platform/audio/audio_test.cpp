// Audio sources on the null backend (what was played, heard, faded and
// stopped), clip names checked at scene load, and the SDL2_mixer backend on
// SDL's dummy device.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "platform/audio/AudioSource.h"
#include "platform/audio/NullAudio.h"
#include "testkit/Testkit.h"

namespace tarvolo {
namespace {

using EventKind = AudioEvent::Kind;

// The member order matters: audio is initialised from engine, so engine must be declared first.
// The backend is dereferenced unchecked, which holds because a headless engine runs on the null
// backend; for any other backend NullAudio::of gives null.
struct AudioFixture : ::testing::Test {
  std::unique_ptr<Engine> engine = testkit::makeHeadlessEngine();
  NullAudio& audio = *NullAudio::of(engine->audio());

  // Clears playOnAwake before a frame has run, so a test decides for itself when a clip starts and
  // what lands in the recorded events. An empty clip suits sources that play only one-shots.
  AudioSource* makeSource(const std::string& name, const std::string& clip = {}, bool loop = false) {
    GameObject* o = engine->createObject(name);
    auto* s = o->addComponent<AudioSource>();
    s->playOnAwake = false;
    s->clip.name = clip;
    s->loop = loop;
    return s;
  }
  // Turns time into whole frames at 60 a second, rounded to the nearest: 0.25 becomes 15 frames.
  // Time advances only through these frames, so tests never wait on a real clock.
  void seconds(float s) { engine->runFrames(static_cast<int>(std::lround(s * 60))); }
};

TEST_F(AudioFixture, OneShotsAndLoopsAreRecordedAndKeepTheirTime) {
  AudioSource* effects = makeSource("Effects");
  AudioSource* music = makeSource("Music", "musicLevel1", true);
  ASSERT_TRUE(effects->playOneShot("coin1", 0.6f));
  music->play();

  ASSERT_EQ(audio.playedClips(), (std::vector<std::string>{"coin1", "musicLevel1"}));
  // The one-shot was requested before the music, so it is event 0.
  const AudioEvent* shot = &audio.events()[0];
  EXPECT_EQ(shot->kind, EventKind::PlayOneShot);
  EXPECT_FLOAT_EQ(shot->volume, 0.6f);
  EXPECT_TRUE(audio.last(EventKind::Play)->flag) << "the music loops";

  const double coinSeconds = engine->audio().clips().seconds("coin1");
  ASSERT_GT(coinSeconds, 0.2);
  // The two waits bracket the end of the clip: the first stops 0.1 s before it, the second goes
  // 0.1 s past it. The check for more than 0.2 s above keeps the first wait well above zero.
  seconds(static_cast<float>(coinSeconds) - 0.1f);
  EXPECT_TRUE(effects->isPlaying());
  seconds(0.2f);
  EXPECT_FALSE(effects->isPlaying()) << "a one-shot ends with its clip";
  seconds(30);
  EXPECT_TRUE(music->isPlaying()) << "a loop plays until stopped";
  music->stop();
  EXPECT_FALSE(music->isPlaying());
  EXPECT_EQ(audio.last(EventKind::Stop)->clip, "musicLevel1");
}

TEST_F(AudioFixture, AnUnknownClipPlaysNothingAndIsReportedOnce) {
  AudioSource* s = makeSource("Effects");
  // Must exist before the calls below, or their log lines would be missed.
  log::LogCapture logs;
  EXPECT_FALSE(s->playOneShot("noSuchClip"));
  // Fails like the first call but must add no second log line; a game asking for a missing clip
  // every frame would otherwise flood the log.
  EXPECT_FALSE(s->playOneShot("noSuchClip"));
  // With false, plays that could not be heard are listed too, so an empty list means nothing was
  // started at all, not even silently.
  EXPECT_TRUE(audio.playedClips(false).empty());
  EXPECT_EQ(logs.count("No sound clip named 'noSuchClip'"), 1u);
}

TEST_F(AudioFixture, DisablingASourceSilencesItWithoutStoppingIt) {
  AudioSource* music = makeSource("Music", "musicLevel2", true);
  music->play();
  music->setEnabled(false);
  EXPECT_TRUE(engine->audio().muted(music->sourceId()));
  EXPECT_TRUE(music->isPlaying()) << "nothing is stopped or rewound";
  music->playOneShot("bounce");
  // countPlays counts only audible plays by default; passing false adds the muted ones, which is
  // how the next line still finds this one.
  EXPECT_EQ(audio.countPlays("bounce"), 0u) << "not heard while disabled";
  EXPECT_EQ(audio.countPlays("bounce", false), 1u);

  music->setEnabled(true);
  EXPECT_FALSE(engine->audio().muted(music->sourceId()));
  music->playOneShot("bounce");
  // Two plays were made in total, yet only the second was audible. Enabling the source again does
  // not turn the earlier muted play into a heard one.
  EXPECT_EQ(audio.countPlays("bounce"), 1u);
  // One-shots run beside the main clip and do not replace it, so the music is still the current
  // clip.
  EXPECT_EQ(engine->audio().currentClip(music->sourceId()), "musicLevel2");

  // Deactivating the object does the same.
  music->gameObject().setActive(false);
  EXPECT_TRUE(engine->audio().muted(music->sourceId()));
  EXPECT_TRUE(music->isPlaying());
}

TEST_F(AudioFixture, FadesMoveTheVolumeOverRealTime) {
  AudioSource* music = makeSource("Music", "musicLevel3", true);
  music->volume = 0.8f;
  // The fade climbs from silence to the source's own volume of 0.8, not to 1.
  music->fadeIn(1.0f);
  EXPECT_TRUE(music->isPlaying()) << "a fade-in starts the clip";
  EXPECT_FLOAT_EQ(music->currentVolume(), 0);
  seconds(0.5f);
  // Halfway through the one-second fade: 0.8 * 0.5 = 0.4. The tolerance absorbs the frame steps.
  EXPECT_NEAR(music->currentVolume(), 0.4f, 0.02f);
  engine->time().setTimeScale(0);  // the pause menu does not stop a fade
  // With the first wait this makes 1.1 s, past the one-second fade, so the volume must have landed
  // exactly on its target although game time stands still.
  seconds(0.6f);
  EXPECT_FLOAT_EQ(music->currentVolume(), 0.8f);
  EXPECT_FALSE(music->isFading());

  music->fadeOut(0.5f);
  // Half of the 0.5 s fade-out: 0.8 falls to 0.4 and the clip is still running. The 0.3 s below
  // brings the total to 0.55 s, just past the end.
  seconds(0.25f);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->currentVolume(), 0.4f, 0.02f);
  seconds(0.3f);
  EXPECT_FALSE(music->isPlaying()) << "a fade-out stops at silence";

  // The latest Fade event belongs to the fade-out, so its length is 0.5 and not the 1.0 of the
  // fade-in.
  const AudioEvent* fade = audio.last(EventKind::Fade);
  ASSERT_NE(fade, nullptr);
  EXPECT_FLOAT_EQ(fade->seconds, 0.5f);
  EXPECT_TRUE(fade->flag);
}

TEST_F(AudioFixture, MasterVolumeAndBackgroundPauseReachEverySound) {
  AudioSource* music = makeSource("Music", "musicLevel4", true);
  music->play();
  engine->audio().setMasterVolume(0);
  music->playOneShot("coin2");
  EXPECT_EQ(audio.countPlays("coin2"), 0u) << "not heard at master volume 0";
  engine->audio().setMasterVolume(1);

  music->fadeTo(0, 1.0f);
  engine->setApplicationPaused(true);
  EXPECT_TRUE(engine->audio().paused());
  // Twice the length of the fade. Had it moved in the background, the volume would read 0 here
  // instead of its starting 1.
  seconds(2);
  EXPECT_FLOAT_EQ(music->currentVolume(), 1) << "nothing moves in the background";
  engine->setApplicationPaused(false);
  EXPECT_FALSE(engine->audio().paused());
  // The fade still has its whole second to run after the pause, so 1.1 s is needed to finish it.
  seconds(1.1f);
  EXPECT_FLOAT_EQ(music->currentVolume(), 0);
  EXPECT_TRUE(music->isPlaying()) << "fadeTo keeps playing at its target";
}

TEST_F(AudioFixture, PlayOnAwakeAndDestroyStopping) {
  // Created detached so that the clip name can be set before the object wakes. Activating it then
  // starts the clip, since playOnAwake keeps its default here.
  GameObject* o = engine->createDetached("Jingle", false);
  auto* s = o->addComponent<AudioSource>();
  s->clip.name = "win1";
  engine->activateHierarchy(*o, engine->scenes().activeScene());
  EXPECT_EQ(audio.countPlays("win1"), 1u);
  EXPECT_TRUE(s->isPlaying());
  // Copied now because the component must not be touched once its object is destroyed; the backend
  // is asked by id afterwards.
  AudioSourceId id = s->sourceId();
  engine->destroy(o);
  // Lets one frame pass so that the destruction has been carried out before the check.
  engine->step(testkit::kFrame);
  EXPECT_FALSE(engine->audio().isPlaying(id));
}

// Scene data naming clips, with an assets folder of its own.
TEST(AudioSceneData, ClipNamesAreCheckedWhenTheSceneLoads) {
  testkit::TempDir dir;
  std::filesystem::create_directories(dir.file("sounds"));
  std::filesystem::create_directories(dir.file("scenes"));
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before the engine reads it.
  std::ofstream(dir.file("sounds/sounds.json")) << R"({"version": 1, "clips": {"ding": {"layers": [{"freq": "A5", "length": 0.1}]}}})";
  std::ofstream(dir.file("scenes/Good.json"))
      << R"({"version": 1, "objects": [{"name": "Bell", "components": [{"type": "AudioSource", "clip": "ding", "volume": 0.5}]}]})";
  std::ofstream(dir.file("scenes/Typo.json"))
      << R"({"version": 1, "objects": [{"name": "Bell", "components": [{"type": "AudioSource", "clip": "dong"}]}]})";

  auto engine = testkit::makeHeadlessEngine({.assetRoot = dir.path()});
  ASSERT_TRUE(engine->scenes().loadSceneNow("Good"));
  auto& audio = *NullAudio::of(engine->audio());
  EXPECT_EQ(audio.countPlays("ding"), 1u) << "plays on awake";
  EXPECT_FLOAT_EQ(audio.last(EventKind::Play)->volume, 0.5f);

  std::string error;
  // Same scene shape with a clip name missing from sounds.json: the load itself must fail, rather
  // than leaving a source that is silent later.
  EXPECT_FALSE(engine->scenes().loadSceneNow("Typo", LoadSceneMode::Single, &error));
  EXPECT_NE(error.find("object 'Bell', component 'AudioSource', field 'clip': no sound clip is named 'dong'"), std::string::npos)
      << error;
}

// The real backend on SDL's dummy driver: it opens, mixes and stops.
TEST(SdlAudioBackend, PlaysStopsAndFallsBackWithoutADevice) {
  // SDL reads this variable when its audio is opened, so it has to be set before makeSdlAudio is
  // called.
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "dummy", 1), 0);
  {
    // The block ends the backend's life before the driver name changes for the second half.
    auto audio = makeSdlAudio();
    ASSERT_EQ(NullAudio::of(*audio), nullptr) << "the dummy device opens";
    AudioSourceId s = audio->createSource();
    ASSERT_TRUE(audio->loadClip("musicLevel5"));
    EXPECT_FALSE(audio->loadClip("noSuchClip"));
    ASSERT_TRUE(audio->play(s, "musicLevel5", true));
    EXPECT_TRUE(audio->isPlaying(s));
    ASSERT_TRUE(audio->playOneShot(s, "coin3", 0.5f));
    audio->setPaused(true);
    EXPECT_TRUE(audio->isPlaying(s)) << "paused, not stopped";
    audio->setPaused(false);
    audio->stop(s);
    EXPECT_FALSE(audio->isPlaying(s));
  }
  ASSERT_EQ(setenv("SDL_AUDIODRIVER", "no-such-driver", 1), 0);
  {
    log::LogCapture logs;
    auto audio = makeSdlAudio();
    // Opening fails with an unknown driver, and the factory hands back a null backend instead of a
    // null pointer, so callers always have something to call.
    EXPECT_NE(NullAudio::of(*audio), nullptr);
    EXPECT_TRUE(logs.contains("the game runs silent"));
  }
  // The environment belongs to the whole process; without this, later tests would inherit the bad
  // driver name.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace tarvolo
