#pragma once
// A small deterministic synthesiser: oscillators (sine, square, triangle,
// saw, noise), ADSR envelopes, pitch sweeps, biquad filters, vowel formants,
// arpeggios and note sequences, mixed with echo and reverb into one mono
// 16-bit clip. The same parameters always give the same samples.
#include <cstdint>

#include "platform/audio/synth/SynthParams.h"

namespace tarvolo::synth {

constexpr int kSampleRate = 44100;

// Renders a whole clip. A looping clip is exactly its loop long, with the
// tails of its last notes and effects folded onto its start so it repeats
// without a seam. Other clips end where their sound has died away.
Pcm renderClip(const ClipParams& clip, int sampleRate = kSampleRate);

// The clip's length in seconds as rendering will make it (before trimming
// the silent end), without rendering it.
double clipSeconds(const ClipParams& clip);

// Seconds per beat at the clip's tempo.
inline float secondsPerBeat(const ClipParams& clip) { return 60.0f / clip.tempo; }

// FNV-1a hash of the samples (for determinism checks).
std::uint64_t hashSamples(const Pcm& pcm);

// Frequency of a note name such as "A4" (440 Hz), "C#5", "Eb3"; false when
// the text is not a note.
bool noteFrequency(const std::string& name, float& hz);

}  // namespace tarvolo::synth
