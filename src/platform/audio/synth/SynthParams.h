#pragma once
// Parameters of the sound synthesiser: what one note sounds like (a Voice),
// single tones placed in time (Layers), note sequences at a tempo (Tracks)
// and the clip that mixes them. Filled from assets/sounds/sounds.json by
// SoundBank; rendered by renderClip.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace tarvolo::synth {

enum class Wave { Sine, Square, Triangle, Saw, Noise };
enum class FilterType { None, Lowpass, Highpass, Bandpass };

// Attack, decay and release in seconds; sustain is a level 0..1 held while
// the note's gate is open.
struct Envelope {
  float attack = 0.005f;
  float decay = 0.1f;
  float sustain = 0.7f;
  float release = 0.08f;
};

struct Filter {
  FilterType type = FilterType::None;
  float cutoff = 2000;   // Hz at the note's start
  float cutoffTo = 0;    // Hz at the note's end (0: no sweep)
  float q = 0.707f;
};

// How one note sounds, whatever its pitch.
struct Voice {
  Wave wave = Wave::Sine;
  float duty = 0.5f;           // square: share of the period spent high
  float gain = 1;
  Envelope envelope;
  // Pitch over the note: a sweep by a frequency ratio over sweepTime
  // seconds (0: the whole note), and a short drop from pitchDrop semitones
  // above the note to the note itself over pitchDropTime (punchy attacks).
  float sweepRatio = 1;
  float sweepTime = 0;
  bool sweepLinear = false;
  float pitchDrop = 0;
  float pitchDropTime = 0.03f;
  // Vibrato in semitones, starting after vibratoDelay seconds.
  float vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;
  // Arpeggio: semitone offsets stepped through every arpeggioStep seconds.
  std::vector<float> arpeggio;
  float arpeggioStep = 0.05f;
  bool arpeggioLoop = false;
  // Unison: several detuned copies for a thicker sound.
  int unison = 1;
  float detuneCents = 0;
  // A second oscillator mixed in, `subOctave` octaves below (0: none).
  int subOctave = 0;
  float subGain = 0.5f;
  // Noise: values held at the note's frequency when it is set (crunchy,
  // pitched noise); white otherwise.
  Filter filter;
  // Vowel formants ("a", "e", "i", "o", "u" in sequence over the note) for
  // cartoon voices.
  std::string vowels;
  float drive = 0;  // soft saturation amount (0: clean)
  // Amplitude wobble (Hz, depth 0..1).
  float tremoloRate = 0, tremoloDepth = 0;
};

// One tone at a fixed frequency, optionally repeated.
struct Layer {
  Voice voice;
  float frequency = 440;
  float delay = 0;   // seconds from the clip start
  float length = 0.2f;  // gate time in seconds (release follows)
  int repeat = 1;
  float repeatInterval = 0.1f;
  float repeatGain = 0.7f;        // gain factor per repeat
  float repeatSemitones = 0;      // pitch step per repeat
};

struct Note {
  float beat = 0;       // start, in beats
  float beats = 1;      // gate length, in beats
  float frequency = 0;  // Hz
  float velocity = 1;
  std::string vowels;   // overrides the voice's vowels when set
};

struct Track {
  Voice voice;
  std::vector<Note> notes;
  float lengthBeats = 0;  // the pattern's own length (repeated to fill a loop)
};

struct Echo {
  float delay = 0;  // seconds (0: off)
  float feedback = 0.3f;
  float mix = 0.3f;
};

struct Reverb {
  float mix = 0;  // 0: off
  float room = 0.7f;
  float damp = 0.4f;
};

struct ClipParams {
  std::string name;
  std::vector<Layer> layers;
  std::vector<Track> tracks;
  float tempo = 120;      // beats per minute, for tracks
  bool loop = false;      // music: the clip's end joins its start seamlessly
  float loopBeats = 0;    // loop length in beats (0: the longest track)
  float peak = 0.8f;      // the clip is scaled so its loudest sample is this
  Echo echo;
  Reverb reverb;
  std::uint32_t seed = 1;
};

// A mono 16-bit clip.
struct Pcm {
  int sampleRate = 44100;
  std::vector<std::int16_t> samples;
  double seconds() const { return sampleRate > 0 ? static_cast<double>(samples.size()) / sampleRate : 0; }
};

}  // namespace tarvolo::synth
