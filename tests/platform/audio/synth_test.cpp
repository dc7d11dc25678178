// The synthesiser and the game's sound data: determinism, pitch and filters
// measured on the samples, every clip of assets/sounds/sounds.json within
// its limits, the sound manager's lists, and clear messages for bad data.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/audio/ClipLibrary.h"
#include "platform/audio/synth/SoundBank.h"
#include "platform/audio/synth/Synth.h"
#include "testkit/Testkit.h"

namespace tarvolo::synth {
namespace {

using Json = nlohmann::json;

// Sign changes per second: twice the frequency of a pure tone.
double crossingsPerSecond(const Pcm& pcm, size_t from, size_t to) {
  size_t n = 0;
  // A zero sample counts as positive, so a wave passing through zero is counted once. The range is
  // from up to but not including to, and must not be empty because its length is the divisor
  // below. Over one second a 440 Hz sine gives about 880.
  for (size_t i = from + 1; i < to; ++i) n += (pcm.samples[i - 1] < 0) != (pcm.samples[i] < 0);
  return static_cast<double>(n) * pcm.sampleRate / static_cast<double>(to - from);
}

bool parseBank(const Json& root, SoundBank& bank, std::string& error) { return bank.parse(root, "sounds.json", error); }

// Wraps one clip as the only entry of a bank, so it passes the same parsing and checks as the real
// data file. On bad data it records a failure and returns an empty Pcm, and the calling test
// carries on.
Pcm renderOne(const Json& clip) {
  SoundBank bank;
  std::string error;
  // nlohmann turns a list of pairs that start with a string into an object, so this builds a root
  // with version 1 and a clips object holding the single clip c.
  EXPECT_TRUE(parseBank({{"version", 1}, {"clips", {{"c", clip}}}}, bank, error)) << error;
  const ClipParams* c = bank.clip("c");
  // Rendered before returning, while the bank that holds the parameters is still alive.
  return c ? renderClip(*c) : Pcm{};
}

TEST(Synth, SameParametersGiveTheSameSamples) {
  // Every kind of part at once: noise, filters with sweeps, formants,
  // arpeggio, unison, a track with chords, echo and reverb.
  Json clip = Json::parse(R"({
    "tempo": 150,
    "layers": [
      {"wave": "noise", "length": 0.1, "filter": {"type": "bandpass", "cutoff": 800, "to": 3000}},
      {"wave": "saw", "freq": "A3", "vowels": "ao", "length": 0.2, "unison": {"voices": 3, "detune": 10}},
      {"wave": "square", "freq": 440, "arpeggio": {"steps": [0, 4, 7], "stepTime": 0.03}, "length": 0.1}
    ],
    "tracks": [{"wave": "triangle", "notes": "C5:0.5 E5+G5:0.5 -:0.5 C6:1"}],
    "echo": {"delay": 0.1, "feedback": 0.3, "mix": 0.3},
    "reverb": {"mix": 0.3, "room": 0.6}})");
  // Each render parses into a bank of its own, so equal results cannot come from a shared, already
  // rendered clip.
  Pcm a = renderOne(clip), b = renderOne(clip);
  // Two failed renders would be empty and compare equal, so the samples are checked first.
  ASSERT_FALSE(a.samples.empty());
  EXPECT_EQ(hashSamples(a), hashSamples(b));
  clip["seed"] = 7;  // the noise changes with its seed
  EXPECT_NE(hashSamples(renderOne(clip)), hashSamples(a));
}

TEST(Synth, ToneSweepAndFilterAreHeardWhereExpected) {
  // The envelope is attack 0.01, decay 0, sustain 1, release 0.01. The release comes after the
  // held second, hence the expected 1.01 s.
  Pcm tone = renderOne(Json::parse(R"({"layers": [{"wave": "sine", "freq": "A4", "length": 1.0, "adsr": [0.01, 0, 1, 0.01]}]})"));
  EXPECT_NEAR(tone.seconds(), 1.01, 0.02);
  // Samples 4410 to 40000 cover about 0.1 to 0.9 s, clear of attack and release. Two sign changes
  // make one period, so halving gives hertz.
  EXPECT_NEAR(crossingsPerSecond(tone, 4410, 40000) / 2, 440, 3);

  Pcm sweep = renderOne(Json::parse(
      R"({"layers": [{"wave": "sine", "freq": 200, "sweep": {"to": 800, "time": 1.0}, "length": 1.2, "adsr": [0.01, 0, 1, 0.01]}]})"));
  // Only the first 0.05 s is measured, while the sweep has barely left 200 Hz; the wide tolerance
  // allows for that little rise.
  EXPECT_NEAR(crossingsPerSecond(sweep, 0, 2205) / 2, 200, 25);
  // The window runs from 1.05 to 1.15 s: after the sweep ends at 1.0 and before the note ends at
  // 1.2.
  EXPECT_NEAR(crossingsPerSecond(sweep, 46305, 50715) / 2, 800, 25) << "holds the target after the sweep";

  // Noise has no single pitch, but its rate of sign changes rises with its high-frequency content,
  // so it shows what a filter removed. A null filter gives the plain noise to compare with.
  auto noise = [](const char* filter) {
    Json layer = Json::parse(R"({"wave": "noise", "length": 0.5, "adsr": [0.001, 0, 1, 0.01]})");
    if (filter) layer["filter"] = Json::parse(filter);
    return renderOne({{"layers", {layer}}});
  };
  Pcm white = noise(nullptr);
  Pcm low = noise(R"({"type": "lowpass", "cutoff": 500})");
  Pcm high = noise(R"({"type": "highpass", "cutoff": 8000})");
  // The first 20000 samples are about 0.45 s, inside the 0.5 s note, so no silence dilutes the
  // count.
  EXPECT_LT(crossingsPerSecond(low, 0, 20000), crossingsPerSecond(white, 0, 20000) / 4);
  EXPECT_GT(crossingsPerSecond(high, 0, 20000), crossingsPerSecond(low, 0, 20000) * 4);
}

TEST(Synth, LoopsFoldTheirTailOntoTheirStart) {
  // One long note at the end of a one-bar loop: its release spills past the
  // end and must sound at the start of the next round instead.
  Pcm loop = renderOne(Json::parse(R"({"loop": true, "tempo": 120, "bars": 1,
    "tracks": [{"wave": "sine", "notes": "-:3 A4:1", "legato": 1, "adsr": [0.01, 0, 1, 0.5]}]})"));
  // Four beats at 120 a minute last 2 s, or 88200 samples. The 0.5 s release must not lengthen the
  // clip, or the loop would drift off the beat.
  ASSERT_EQ(loop.samples.size(), static_cast<size_t>(2 * 44100)) << "exactly one bar of 4 beats at 120 bpm";
  int startPeak = 0;
  // The first three beats are rests and the note fills only the last one, from 1.5 to 2.0 s. Sound
  // in the first 0.1 s can therefore only be the folded release.
  for (size_t i = 0; i < 4410; ++i) startPeak = std::max(startPeak, std::abs(static_cast<int>(loop.samples[i])));
  EXPECT_GT(startPeak, 3000) << "the release of the last note is heard at the loop start";
  EXPECT_LT(std::abs(loop.samples.back() - loop.samples.front()), 2000) << "no jump at the seam";
}

TEST(Synth, NoteNames) {
  float hz = 0;
  ASSERT_TRUE(noteFrequency("A4", hz));
  EXPECT_FLOAT_EQ(hz, 440);
  ASSERT_TRUE(noteFrequency("C#5", hz));
  // Names count in equal-tempered semitones from A4: C#5 lies 4 above, 440 * 2^(4/12) = 554.37,
  // and Eb3 lies 18 below, 440 * 2^(-18/12) = 155.56.
  EXPECT_NEAR(hz, 554.37, 0.01);
  ASSERT_TRUE(noteFrequency("Eb3", hz));
  EXPECT_NEAR(hz, 155.56, 0.01);
  // In turn: an unknown letter, no octave, two octave digits, the wrong order, nothing at all, and
  // an unknown accidental.
  for (const char* bad : {"H4", "A", "A44", "4A", "", "Cx4"}) EXPECT_FALSE(noteFrequency(bad, hz)) << bad;
}

// ------------------------------------------------------------ the game's data

struct GameSounds : ::testing::Test {
  // Built on the first call and shared by the tests of this fixture, so the game's data is read
  // once per run. With no folder given, the library uses its default one.
  static ClipLibrary& library() {
    static ClipLibrary lib;
    return lib;
  }
};

TEST_F(GameSounds, EveryClipRendersAudiblyWithinItsLimits) {
  ASSERT_TRUE(library().loaded()) << library().error();
  auto names = library().names();
  ASSERT_GT(names.size(), 100u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    auto pcm = library().pcm(name);
    ASSERT_TRUE(pcm);
    // The name prefix alone picks the length limits: musicLevel1 must last 8 to 40 s, coin1 at
    // most 6. A new music clip has to keep the prefix to be judged as music.
    const bool music = name.rfind("music", 0) == 0;
    const double seconds = pcm->seconds();
    if (music) {
      EXPECT_GE(seconds, 8);
      EXPECT_LE(seconds, 40);
    } else {
      EXPECT_GE(seconds, 0.02);
      EXPECT_LE(seconds, 6.0);
    }
    double sum = 0, mean = 0;
    int peak = 0;
    // The sample count stands for "nothing heard yet", since no valid index can equal it.
    size_t clipped = 0, firstSound = pcm->samples.size();
    for (size_t i = 0; i < pcm->samples.size(); ++i) {
      int s = pcm->samples[i];
      // Squared as double: one full-scale sample gives about 1.07 billion, so an int total would
      // overflow after two or so.
      sum += static_cast<double>(s) * s;
      mean += s;
      peak = std::max(peak, std::abs(s));
      clipped += std::abs(s) >= 32767;
      if (std::abs(s) > 300 && firstSound == pcm->samples.size()) firstSound = i;
    }
    const double n = static_cast<double>(pcm->samples.size());
    // Level relative to full scale. The limit of -40 dB is one hundredth of it, an RMS of about
    // 328.
    const double rmsDb = 20 * std::log10(std::sqrt(sum / n) / 32767.0);
    EXPECT_GT(rmsDb, -40) << "loud enough to hear";
    EXPECT_GE(peak, 0.5 * 32767);
    EXPECT_LE(peak, 0.95 * 32767) << "headroom left for mixing";
    EXPECT_EQ(clipped, 0u);
    EXPECT_LT(std::fabs(mean / n / 32767.0), 0.02) << "centred on zero";
    // At 44100 samples a second this allows some 1323 samples before the first one louder than
    // 300.
    EXPECT_LT(static_cast<double>(firstSound) / pcm->sampleRate, 0.03) << "starts at once";
    if (music) {
      // The last sample is followed by the first when the clip repeats, so a large step between
      // them would be audible each round.
      EXPECT_LT(std::abs(pcm->samples.back() - pcm->samples.front()), 3000) << "loops without a click";
    }
  }
}

TEST_F(GameSounds, SoundManagerListsNameAClipForEveryIndexItPlays) {
  // One list of the sound data: its exact length, and the positions that need not name an existing
  // clip.
  struct Expect {
    const char* list;
    size_t size;
    std::vector<size_t> unused;
  };
  const Expect lists[] = {
      {"SoundManager.audioList", 78, {8, 9, 25, 35}},
      {"SoundManager.phraseList", 13, {}},
      {"SoundManager.musicList", 7, {}},
      {"SoundManager.coinSoundList", 5, {}},
      {"SoundManagerLvSelect.audioList", 18, {}},
  };
  for (const auto& e : lists) {
    SCOPED_TRACE(e.list);
    const auto* names = library().list(e.list);
    ASSERT_NE(names, nullptr);
    // Entries are looked up by position, so a missing or extra one would shift those after it onto
    // the wrong sounds. The assertion also keeps the loop from checking a list of the wrong shape.
    ASSERT_EQ(names->size(), e.size);
    for (size_t i = 0; i < names->size(); ++i) {
      bool unused = std::find(e.unused.begin(), e.unused.end(), i) != e.unused.end();
      if (unused) continue;
      EXPECT_TRUE(library().has((*names)[i])) << "index " << i << ": '" << (*names)[i] << "'";
    }
  }
}

TEST(SoundBankErrors, BadDataNamesTheFileThePlaceAndTheProblem) {
  struct Case {
    const char* json;
    const char* expected;
  };
  // Each row holds one fault and a piece of the message it must give. Layers and tracks are
  // counted from 1 in these messages, so layers[0] is "layer 1". In "C5 Q7:1" the complaint is
  // about Q7:1 alone, because a note without a length is allowed.
  const Case cases[] = {
      {R"({"version": 2, "clips": {}})", "'version' must be 1"},
      {R"({"version": 1})", "'clips' must be an object"},
      {R"({"version": 1, "clips": {"a": {"layers": [{"wave": "sqare", "freq": 440}]}}})", "clip 'a', layer 1: unknown wave \"sqare\""},
      {R"({"version": 1, "clips": {"a": {"layers": [{"freq": 440, "lenght": 1}]}}})", "clip 'a', layer 1: unknown key 'lenght'"},
      {R"({"version": 1, "clips": {"a": {"layers": [{"freq": 440, "duty": 2}]}}})", "'duty' is 2, outside 0.01 .. 0.99"},
      {R"({"version": 1, "clips": {"a": {"layers": [{"wave": "sine"}]}}})", "a tone needs 'freq'"},
      {R"({"version": 1, "clips": {"a": {"tracks": [{"notes": "C5 Q7:1"}]}}})", "clip 'a', track 1: 'Q7:1' is not a note"},
      {R"({"version": 1, "clips": {"a": {"tracks": [{"notes": "C5:x"}]}}})", "'C5:x': bad length in beats"},
      {R"({"version": 1, "clips": {"a": {"tracks": [{"instrument": "flute", "notes": "C5"}]}}})", "unknown instrument 'flute'"},
      {R"({"version": 1, "clips": {"a": {"like": "b"}, "b": {"like": "a"}}})", "goes round in a circle"},
      {R"({"version": 1, "clips": {"a": {"like": "nope"}}})", "'like' names an unknown clip 'nope'"},
      {R"({"version": 1, "clips": {"a": {}}})", "the clip has neither 'layers' nor 'tracks'"},
      {R"({"version": 1, "clips": {"a": {"tracks": [{"notes": "C5", "sweep": {"to": 200}}]}}})", "given in 'semitones'"},
      {R"({"version": 1, "clips": {"a": {"layers": [{"freq": 440}]}}, "lists": {"l": [1]}})", "list 'l': must be a list of clip names"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    SoundBank bank;
    std::string error;
    ASSERT_FALSE(bank.parse(Json::parse(c.json), "assets/sounds/sounds.json", error));
    // rfind with position 0 tests for a prefix: the message must begin with the file name, not
    // just contain it.
    EXPECT_EQ(error.rfind("assets/sounds/sounds.json", 0), 0u) << error;
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(SoundBankErrors, ABrokenFileLeavesTheLibraryEmptyAndSaysWhy) {
  testkit::TempDir dir;
  std::filesystem::create_directories(dir.file("sounds"));
  // C9X is neither a number nor a note name, and this single bad clip is enough to reject the
  // whole file.
  std::ofstream(dir.file("sounds/sounds.json")) << R"({"version": 1, "clips": {"x": {"layers": [{"freq": "C9X"}]}}})";
  log::LogCapture logs;
  ClipLibrary lib(dir.path());
  EXPECT_FALSE(lib.loaded());
  EXPECT_FALSE(lib.has("x"));
  // A name the library lacks gives a null pointer, so callers have to check before using the
  // samples.
  EXPECT_EQ(lib.pcm("x"), nullptr);
  // The message gives the path as assets/sounds/sounds.json although the file lies in a temporary
  // folder.
  EXPECT_TRUE(logs.contains("assets/sounds/sounds.json: clip 'x', layer 1: 'freq' must be a frequency")) << lib.error();
}

}  // namespace
}  // namespace tarvolo::synth
