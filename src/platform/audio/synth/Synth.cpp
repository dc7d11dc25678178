/*
 * Turns a clip's parameters into mono 16-bit samples. renderClip sizes a float buffer, lets
 * renderNote add every layer repeat and track note at its start sample, then runs echo, reverb and
 * offset removal over the whole mix. After that it folds a loop's overhang back or trims a
 * one-shot, and scales the result to the clip's peak. The effects never lengthen the buffer, so
 * the length helpers must already allow for releases and tails. Apart from the constant sine
 * table, all state is local to a call, and noise is seeded from the clip, so renders do not
 * influence each other.
 */
#include "platform/audio/synth/Synth.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>

namespace tarvolo::synth {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr double kMaxSeconds = 60.0;  // nothing renders longer than this

// ------------------------------------------------------------ building blocks

// Deterministic white noise in [-1, 1].
struct Noise {
  std::uint32_t state;
  // The multiply and offset spread neighbouring seeds apart, so notes seeded 1 and 2 do not start
  // with nearly equal values.
  explicit Noise(std::uint32_t seed) : state(seed * 2654435761u + 0x9E3779B9u) {}
  float next() {
    state = state * 1664525u + 1013904223u;
    // The top 24 bits give 0 to just under 2 after the division, hence -1 up to just under 1. The
    // low bits are dropped because they repeat soonest in this kind of generator.
    return static_cast<float>(state >> 8) / static_cast<float>(1u << 23) - 1.0f;
  }
};

// Sine from a table with linear interpolation: much cheaper than std::sin
// and exact enough for sound (error below -100 dB).
class SineTable {
 public:
  static constexpr int kSize = 4096;
  SineTable() {
    // The loop runs through kSize itself: the extra entry repeats the start of the turn, so
    // interpolating from the last slot can read i + 1 without wrapping.
    for (int i = 0; i <= kSize; ++i) table_[static_cast<size_t>(i)] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kSize));
  }
  // Sine of a phase in turns (any value; wrapped).
  float operator()(float phase) const {
    // Only the fraction of the phase counts: 1.25 turns gives p = 1024, the table's quarter turn,
    // where the sine is 1.
    float p = (phase - std::floor(phase)) * kSize;
    int i = static_cast<int>(p);
    float f = p - static_cast<float>(i);
    const float a = table_[static_cast<size_t>(i)], b = table_[static_cast<size_t>(i + 1)];
    return a + (b - a) * f;
  }

 private:
  std::array<float, kSize + 1> table_{};
};
const SineTable sine;

// Soft saturation: a rational tanh, smooth and cheap.
float softClip(float x) {
  // The curve reaches exactly 1 at x = 3 (3 * 36 / 108) and would grow past it beyond that, so the
  // clamp is what makes the output level off at -1 and 1.
  x = std::clamp(x, -3.0f, 3.0f);
  return x * (27.0f + x * x) / (27.0f + 9.0f * x * x);
}

// Smooths the step of a naive saw or square at the phase wrap (PolyBLEP),
// which removes most of the harsh aliasing of high notes.
float polyBlep(float t, float dt) {
  // t is the phase in [0, 1) and dt the phase step per sample. The correction acts only within one
  // step on either side of the wrap, running from 0 up to 1 before it and from -1 back to 0 after
  // it.
  if (dt <= 0) return 0;
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0;
}

float oscillator(Wave wave, float phase, float dt, float duty) {
  switch (wave) {
    case Wave::Sine: return sine(phase);
    case Wave::Triangle: return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    // At the wrap the plain saw jumps from 1 to -1; subtracting the correction brings both sides
    // to 0, so the jump is spread over about two samples.
    case Wave::Saw: return 2.0f * phase - 1.0f - polyBlep(phase, dt);
    case Wave::Square: {
      float v = phase < duty ? 1.0f : -1.0f;
      // Moves the falling edge, which lies at phase = duty, to phase 0 so the same wrap correction
      // serves it. It is subtracted because this edge goes down while the one at 0 goes up. With
      // duty 0.25 the average is -0.5, so the final levels are 1.5 and -0.5.
      float shifted = phase + 1.0f - duty;
      shifted -= std::floor(shifted);
      // A pulse narrower than half spends longer low; removing its average
      // keeps the mix centred.
      return v + polyBlep(phase, dt) - polyBlep(shifted, dt) - (2.0f * duty - 1.0f);
    }
    case Wave::Noise: return 0;  // handled by the caller
  }
  return 0;
}

// Biquad filter (the common cookbook forms).
struct Biquad {
  float b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  float x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  // Recomputes the coefficients but leaves the past samples x1 to y2 alone, so a sounding note can
  // be retuned without restarting the filter.
  void set(FilterType type, float cutoff, float q, float sampleRate) {
    // Keeps the cutoff above zero and below half the sample rate, where the formulas stop being
    // valid; the floor on q avoids a division by zero in alpha.
    cutoff = std::clamp(cutoff, 10.0f, 0.45f * sampleRate);
    q = std::max(q, 0.05f);
    float w0 = kTwoPi * cutoff / sampleRate;
    float cw = std::cos(w0), alpha = std::sin(w0) / (2.0f * q);
    float a0 = 1.0f + alpha;
    switch (type) {
      case FilterType::Lowpass:
        b0 = (1.0f - cw) / 2.0f, b1 = 1.0f - cw, b2 = (1.0f - cw) / 2.0f;
        break;
      case FilterType::Highpass:
        b0 = (1.0f + cw) / 2.0f, b1 = -(1.0f + cw), b2 = (1.0f + cw) / 2.0f;
        break;
      case FilterType::Bandpass:
        // This form has a gain of 1 at the centre frequency whatever q is, so the formant levels
        // are set by kFormantGain alone.
        b0 = alpha, b1 = 0, b2 = -alpha;
        break;
      case FilterType::None:
        b0 = a0, b1 = b2 = 0;
        break;
    }
    b0 /= a0, b1 /= a0, b2 /= a0;
    a1 = -2.0f * cw / a0;
    a2 = (1.0f - alpha) / a0;
  }
  float process(float x) {
    float y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

// First three formants of sung vowels (Hz) and their relative levels.
struct Formant {
  char vowel;
  std::array<float, 3> hz;
};
constexpr std::array<Formant, 5> kFormants = {{
    {'a', {800, 1150, 2900}},
    {'e', {450, 1900, 2600}},
    {'i', {320, 2400, 3100}},
    {'o', {480, 820, 2700}},
    {'u', {330, 700, 2500}},
}};
constexpr std::array<float, 3> kFormantGain = {1.0f, 0.55f, 0.3f};
constexpr std::array<float, 3> kFormantQ = {7.0f, 9.0f, 11.0f};

// Glides evenly through the letters as position goes from 0 to 1. The string must not be empty,
// since the sizes below would wrap around. For "oa" at 0.5 the first formant is halfway between
// 480 and 800, so 640 Hz.
std::array<float, 3> formantsAt(const std::string& vowels, float position) {
  auto lookup = [](char c) {
    for (const auto& f : kFormants) {
      if (f.vowel == c) return f.hz;
    }
    // An unknown letter sounds as the first table entry, 'a'.
    return kFormants[0].hz;
  };
  if (vowels.size() == 1) return lookup(vowels[0]);
  float p = std::clamp(position, 0.0f, 1.0f) * static_cast<float>(vowels.size() - 1);
  // Stops at the second last letter so that i + 1 exists; at position 1 this gives t = 1, which is
  // exactly the last vowel.
  size_t i = std::min(static_cast<size_t>(p), vowels.size() - 2);
  float t = p - static_cast<float>(i);
  auto a = lookup(vowels[i]), b = lookup(vowels[i + 1]);
  return {a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, a[2] + (b[2] - a[2]) * t};
}

// Level while the gate is open. The attack lasts at least 1 ms, which avoids a division by zero
// and a click at the start. The decay is a squared curve, fast at first: with sustain 0.5, halfway
// through the decay gives 0.5 + 0.5 * 0.25 = 0.625.
float envelopeHeld(const Envelope& e, float t) {
  float attack = std::max(e.attack, 0.001f);
  if (t < attack) return t / attack;
  t -= attack;
  if (e.decay > 0 && t < e.decay) {
    float x = 1.0f - t / e.decay;
    return e.sustain + (1.0f - e.sustain) * x * x;
  }
  return e.sustain;
}

float envelopeAt(const Envelope& e, float t, float gate) {
  if (t < gate) return envelopeHeld(e, t);
  float release = std::max(e.release, 0.002f);
  float x = (t - gate) / release;
  if (x >= 1.0f) return 0;
  // The release starts from the level reached when the gate closed, so a note let go during its
  // attack or decay does not jump. Halfway through the release a quarter of that level is left.
  float level = envelopeHeld(e, gate);
  return level * (1.0f - x) * (1.0f - x);
}

// Must use the same floor as envelopeAt: renderNote and the length helpers size notes with it, and
// a shorter value here would cut the release off.
float releaseOf(const Voice& v) { return std::max(v.envelope.release, 0.002f); }

// ------------------------------------------------------------------- a note

// Adds one note of `voice` into out[0..count): gate seconds held, then the
// release.
void renderNote(const Voice& voice, float frequency, float gate, float velocity, const std::string& vowelsOverride,
                std::uint32_t seed, float sampleRate, float* out, size_t count) {
  const float total = gate + releaseOf(voice);
  // The smaller of the note's length and the room left in the buffer, so a note running past the
  // end is cut there.
  const size_t n = std::min(count, static_cast<size_t>(std::ceil(total * sampleRate)));
  if (n == 0 || (frequency <= 0 && voice.wave != Wave::Noise)) return;

  const int unison = std::max(1, voice.unison);
  std::vector<float> phase(static_cast<size_t>(unison)), detune(static_cast<size_t>(unison));
  Noise noise(seed);
  for (int u = 0; u < unison; ++u) {
    float spread = unison == 1 ? 0.0f : (static_cast<float>(u) / static_cast<float>(unison - 1)) * 2.0f - 1.0f;
    // Spreads the voices evenly from -detuneCents to +detuneCents: three voices at 10 cents get
    // -10, 0 and +10. A single voice stays in tune.
    detune[static_cast<size_t>(u)] = std::pow(2.0f, spread * voice.detuneCents / 1200.0f);
    phase[static_cast<size_t>(u)] = static_cast<float>(u) / static_cast<float>(unison) * 0.37f;  // no phase-locked start
  }
  // Detuned voices add up roughly by power, not amplitude, so dividing by the square root keeps
  // loudness about the same for any voice count.
  const float unisonGain = 1.0f / std::sqrt(static_cast<float>(unison));
  float subPhase = 0, held = noise.next(), holdPhase = 0;

  const std::string& vowels = vowelsOverride.empty() ? voice.vowels : vowelsOverride;
  std::array<Biquad, 3> formant;
  Biquad filter;
  const bool filtered = voice.filter.type != FilterType::None;
  const float sweepTime = voice.sweepTime > 0 ? voice.sweepTime : total;
  // With no target cutoff the target equals the start, which the loop below takes to mean that the
  // filter stands still.
  const float cutoffTo = voice.filter.cutoffTo > 0 ? voice.filter.cutoffTo : voice.filter.cutoff;
  // Dividing by this brings a full-scale input back to 1 after saturation, so more drive changes
  // the shape rather than the peak level.
  const float driveNorm = voice.drive > 0 ? softClip(1.0f + voice.drive) : 1.0f;

  float pitchFactor = 1;
  for (size_t i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) / sampleRate;
    if (i % 8 == 0) {  // pitch and filter move slowly enough to update every few samples
      float semitones = 0;
      // The note starts pitchDrop semitones off its pitch and settles towards it; after
      // pitchDropTime about 37% of the offset is left.
      if (voice.pitchDrop != 0) semitones += voice.pitchDrop * std::exp(-t / std::max(voice.pitchDropTime, 0.001f));
      if (!voice.arpeggio.empty()) {
        size_t step = static_cast<size_t>(t / std::max(voice.arpeggioStep, 0.001f));
        // Past the last step a looping arpeggio starts again, while a plain one stays on its final
        // step.
        step = voice.arpeggioLoop ? step % voice.arpeggio.size() : std::min(step, voice.arpeggio.size() - 1);
        semitones += voice.arpeggio[step];
      }
      if (voice.vibratoRate > 0 && t > voice.vibratoDelay) {
        // Fades the vibrato in over 0.1 s after its delay, so the pitch does not start wobbling at
        // full depth.
        float ramp = std::min(1.0f, (t - voice.vibratoDelay) / 0.1f);
        semitones += ramp * voice.vibratoDepth * sine(voice.vibratoRate * (t - voice.vibratoDelay));
      }
      float sweep = 1;
      if (voice.sweepRatio != 1) {
        float x = std::clamp(t / sweepTime, 0.0f, 1.0f);
        // The exponential form moves by equal musical intervals in equal times. For a ratio of 2,
        // halfway is 1.41 (six semitones), against 1.5 for the linear form. Past sweepTime the
        // pitch stays at the target.
        sweep = voice.sweepLinear ? 1.0f + (voice.sweepRatio - 1.0f) * x : std::pow(voice.sweepRatio, x);
      }
      pitchFactor = sweep * std::exp2(semitones / 12.0f);
      // A fixed filter is set once at sample 0; a moving one is set again every 32 samples. Those
      // checks sit inside the 8-sample step, so 32 must stay a multiple of 8.
      if (filtered && (i == 0 || (cutoffTo != voice.filter.cutoff && i % 32 == 0))) {
        float x = t / total;
        filter.set(voice.filter.type, voice.filter.cutoff * std::pow(cutoffTo / voice.filter.cutoff, x), voice.filter.q,
                   sampleRate);
      }
      if (!vowels.empty() && i % 32 == 0) {
        // The vowels glide over the gate only; the release stays on the last one because
        // formantsAt clamps the position.
        auto hz = formantsAt(vowels, gate > 0 ? t / gate : 0);
        for (size_t k = 0; k < 3; ++k) formant[k].set(FilterType::Bandpass, hz[k], kFormantQ[k], sampleRate);
      }
    }
    const float f = frequency * pitchFactor;

    float s = 0;
    if (voice.wave == Wave::Noise) {
      // A hold rate of half the sample rate or more would change value nearly every sample anyway,
      // so it falls back to white noise. At 44100 Hz a rate of 4410 adds 0.1 per sample and so
      // holds each value for about ten samples.
      if (frequency > 0 && f < sampleRate / 2) {
        // Sample-and-hold noise at the note's rate: crunchy and pitched.
        holdPhase += f / sampleRate;
        if (holdPhase >= 1.0f) {
          holdPhase -= std::floor(holdPhase);
          held = noise.next();
        }
        s = held;
      } else {
        s = noise.next();
      }
    } else {
      for (int u = 0; u < unison; ++u) {
        float& p = phase[static_cast<size_t>(u)];
        float dt = f * detune[static_cast<size_t>(u)] / sampleRate;
        s += oscillator(voice.wave, p, dt, voice.duty);
        p += dt;
        // Wraps to [0, 1), the range oscillator and polyBlep rely on; letting the phase grow would
        // also lose float precision.
        p -= std::floor(p);
      }
      s *= unisonGain;
      if (voice.subOctave > 0) {
        // Each sub octave halves the frequency, so 2 means f / 4. The sub has a phase of its own
        // because it must wrap at its own slower rate.
        float dt = f / std::exp2(static_cast<float>(voice.subOctave)) / sampleRate;
        s += voice.subGain * oscillator(voice.wave == Wave::Saw ? Wave::Saw : Wave::Triangle, subPhase, dt, 0.5f);
        subPhase += dt;
        subPhase -= std::floor(subPhase);
      }
    }
    if (!vowels.empty()) {
      float v = 0;
      // The three band-passes run side by side on the same input and are summed; in series they
      // would block nearly everything.
      for (size_t k = 0; k < 3; ++k) v += kFormantGain[k] * formant[k].process(s);
      s = v * 2.5f;
    }
    if (filtered) s = filter.process(s);
    if (voice.drive > 0) s = softClip(s * (1.0f + voice.drive)) / driveNorm;
    // The envelope comes after filter and drive, so the amount of distortion stays the same while
    // the note fades.
    float amp = envelopeAt(voice.envelope, t, gate) * voice.gain * velocity;
    // Swings the level between full and 1 - tremoloDepth, so tremolo only ever lowers a note for
    // depths from 0 to 1.
    if (voice.tremoloRate > 0) amp *= 1.0f - voice.tremoloDepth * (0.5f + 0.5f * sine(voice.tremoloRate * t));
    // Adds rather than assigns, since overlapping notes share the buffer.
    out[i] += s * amp;
  }
}

// ------------------------------------------------------------------ effects

void applyEcho(std::vector<float>& buffer, const Echo& echo, float sampleRate) {
  if (echo.delay <= 0 || echo.mix <= 0) return;
  // At least one sample, because a delay of 0 would make wet[i] read itself.
  const size_t d = std::max<size_t>(1, static_cast<size_t>(echo.delay * sampleRate));
  std::vector<float> wet(buffer.size(), 0.0f);
  // Feeds back through a separate wet buffer so the dry signal is still untouched when read. One
  // click returns at d with level 1, at 2d with feedback and at 3d with feedback squared.
  for (size_t i = d; i < buffer.size(); ++i) wet[i] = buffer[i - d] + echo.feedback * wet[i - d];
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] += echo.mix * wet[i];
}

// A small Schroeder-Moorer reverb: parallel damped combs, then allpasses.
void applyReverb(std::vector<float>& buffer, const Reverb& reverb, float sampleRate) {
  if (reverb.mix <= 0) return;
  static constexpr std::array<int, 6> kCombs = {1116, 1188, 1277, 1356, 1422, 1491};
  static constexpr std::array<int, 3> kAllpasses = {556, 441, 341};
  // The line lengths are sample counts at 44100 Hz; scaling them keeps the room the same size at
  // other rates.
  const float scale = sampleRate / 44100.0f;
  // Stays between 0.7 and 0.98: below 1, so the combs die away.
  const float feedback = 0.7f + 0.28f * std::clamp(reverb.room, 0.0f, 1.0f);
  const float damp = std::clamp(reverb.damp, 0.0f, 0.95f);
  std::vector<float> wet(buffer.size(), 0.0f);
  for (int length : kCombs) {
    std::vector<float> line(static_cast<size_t>(std::max(1.0f, static_cast<float>(length) * scale)), 0.0f);
    size_t idx = 0;
    float store = 0;
    for (size_t i = 0; i < buffer.size(); ++i) {
      float y = line[idx];
      // A one-pole low-pass inside the feedback loop: every trip round the line loses more treble,
      // as in a real room, and a higher damp darkens the tail faster.
      store = y * (1.0f - damp) + store * damp;
      line[idx] = buffer[i] + store * feedback;
      wet[i] += y;
      if (++idx == line.size()) idx = 0;
    }
  }
  for (int length : kAllpasses) {
    std::vector<float> line(static_cast<size_t>(std::max(1.0f, static_cast<float>(length) * scale)), 0.0f);
    size_t idx = 0;
    for (float& w : wet) {
      // Reads the old value before overwriting it, so the delay is the full line length. Each
      // allpass works on the output of the one before, which thickens the echoes without favouring
      // some pitches.
      float y = line[idx];
      line[idx] = w + y * 0.5f;
      w = y - w;
      if (++idx == line.size()) idx = 0;
    }
  }
  const float gain = reverb.mix / static_cast<float>(kCombs.size());
  for (size_t i = 0; i < buffer.size(); ++i) buffer[i] += gain * wet[i];
}

// A gentle high-pass around 20 Hz: short low thuds and lopsided waves
// leave an offset that would waste headroom and click at the start.
void removeDc(std::vector<float>& buffer, float sampleRate) {
  // Just below 1, about 0.99715 at 44100 Hz. A steady offset cancels in v - x1 and the remainder
  // leaks away by this factor per sample.
  const float r = 1.0f - kTwoPi * 20.0f / sampleRate;
  float x1 = 0, y1 = 0;
  for (float& v : buffer) {
    float y = v - x1 + r * y1;
    x1 = v;
    y1 = y;
    v = y;
  }
}

double effectTail(const ClipParams& clip) {
  double tail = 0;
  if (clip.echo.delay > 0 && clip.echo.mix > 0) {
    // Keeps the logarithm below away from 0 and from feedback of 1, where the count of repeats
    // would be infinite.
    double fb = std::clamp(static_cast<double>(clip.echo.feedback), 0.01, 0.95);
    // Counts repeats until the echo falls to 1%. Feedback 0.5 gives 6.64, rounded up to 7, so a
    // 0.25 s delay needs 0.25 * 8 = 2 s.
    double repeats = std::ceil(std::log(0.01) / std::log(fb));
    tail = std::max(tail, std::min(4.0, clip.echo.delay * (repeats + 1)));
  }
  if (clip.reverb.mix > 0) tail = std::max(tail, 0.4 + 2.0 * std::clamp(static_cast<double>(clip.reverb.room), 0.0, 1.0));
  return tail;
}

// Longest release of any voice in the clip.
double longestRelease(const ClipParams& clip) {
  double r = 0;
  for (const auto& l : clip.layers) r = std::max(r, static_cast<double>(releaseOf(l.voice)));
  for (const auto& t : clip.tracks) r = std::max(r, static_cast<double>(releaseOf(t.voice)));
  return r;
}

// Without an explicit loop length the longest track decides, rounded up to a multiple of 4 beats:
// 9 beats become 12, which is 6 s at tempo 120. A clip without tracks gives 0, which renderClip
// answers with empty samples.
double loopSeconds(const ClipParams& clip) {
  double beats = clip.loopBeats;
  if (beats <= 0) {
    for (const auto& t : clip.tracks) beats = std::max(beats, static_cast<double>(t.lengthBeats));
    beats = std::ceil(beats / 4.0) * 4.0;
  }
  return beats * secondsPerBeat(clip);
}

// End of the last gate (seconds) of a one-shot clip.
double soundEnd(const ClipParams& clip) {
  double end = 0;
  for (const auto& l : clip.layers) {
    // The last repeat starts repeat - 1 intervals after the first, so three repeats 0.1 s apart
    // add 0.2 s before the length and release.
    double last = l.delay + (l.repeat - 1) * static_cast<double>(l.repeatInterval) + l.length + releaseOf(l.voice);
    end = std::max(end, last);
  }
  const double spb = secondsPerBeat(clip);
  for (const auto& t : clip.tracks) {
    for (const auto& n : t.notes) end = std::max(end, (n.beat + n.beats) * spb + releaseOf(t.voice));
  }
  return end;
}

// Combines the clip's seed with a note's number, so notes get their own noise yet every render
// repeats it.
std::uint32_t mixSeed(std::uint32_t a, std::uint32_t b) { return (a ^ (b + 0x9E3779B9u + (a << 6) + (a >> 2))); }

}  // namespace

// A loop reports no tail, because its releases and effects are folded back inside the loop length.
double clipSeconds(const ClipParams& clip) {
  if (clip.loop) return std::min(kMaxSeconds, loopSeconds(clip));
  return std::min(kMaxSeconds, soundEnd(clip) + effectTail(clip));
}

Pcm renderClip(const ClipParams& clip, int sampleRate) {
  Pcm pcm;
  pcm.sampleRate = sampleRate;
  const float sr = static_cast<float>(sampleRate);
  const double loopLength = clip.loop ? std::min(kMaxSeconds, loopSeconds(clip)) : 0;
  const size_t loopSamples = static_cast<size_t>(std::llround(loopLength * sr));
  // An empty loop stops here, which also keeps the modulo in the folding step from dividing by
  // zero.
  if (clip.loop && loopSamples == 0) return pcm;

  // One-shots: to the end of the sound and effects. Loops: the loop plus the
  // spill-over of the last notes, folded back afterwards.
  double renderSeconds = clip.loop ? loopLength + longestRelease(clip) + effectTail(clip) + secondsPerBeat(clip) * 4
                                   : clipSeconds(clip);
  // The work buffer may exceed the clip limit, since a loop's overhang is folded away before
  // output.
  renderSeconds = std::min(renderSeconds, kMaxSeconds * 2);
  std::vector<float> mix(static_cast<size_t>(std::ceil(renderSeconds * sr)) + 1, 0.0f);
  auto at = [&](double seconds) { return static_cast<size_t>(std::llround(seconds * sr)); };

  std::uint32_t seed = clip.seed;
  for (size_t li = 0; li < clip.layers.size(); ++li) {
    const Layer& l = clip.layers[li];
    float gain = 1, freq = l.frequency;
    for (int r = 0; r < l.repeat; ++r) {
      size_t start = at(l.delay + r * static_cast<double>(l.repeatInterval));
      // Guards the subtraction below, which would wrap to a huge count if a repeat started past
      // the end of the buffer.
      if (start < mix.size()) {
        renderNote(l.voice, freq, l.length, gain, {}, mixSeed(seed, static_cast<std::uint32_t>(li * 131 + r)), sr,
                   mix.data() + start, mix.size() - start);
      }
      // Gain and pitch build up from one repeat to the next: a repeatGain of 0.5 gives 1, 0.5,
      // 0.25, and 12 semitones double the frequency each time.
      gain *= l.repeatGain;
      freq *= std::exp2(l.repeatSemitones / 12.0f);
    }
  }

  const double spb = secondsPerBeat(clip);
  for (size_t ti = 0; ti < clip.tracks.size(); ++ti) {
    const Track& track = clip.tracks[ti];
    // A loop repeats a shorter pattern until the loop is full.
    double patternBeats = track.lengthBeats > 0 ? track.lengthBeats : 0;
    int passes = 1;
    // A 16-beat loop with a 6-beat pattern needs 2.67, so 3 passes. The small subtraction stops a
    // rounding error from turning an exact 4 into 5.
    if (clip.loop && patternBeats > 0) passes = static_cast<int>(std::ceil(loopLength / (patternBeats * spb) - 1e-6));
    std::uint32_t noteIndex = 0;
    for (int pass = 0; pass < passes; ++pass) {
      for (const Note& note : track.notes) {
        double startBeat = note.beat + pass * patternBeats;
        double startSeconds = startBeat * spb;
        // The last pass may run past the loop; notes starting there are dropped, because folding
        // would put them on top of the beginning.
        if (clip.loop && startSeconds >= loopLength - 1e-6) continue;
        size_t start = at(startSeconds);
        if (start >= mix.size()) continue;
        renderNote(track.voice, note.frequency, static_cast<float>(note.beats * spb), note.velocity, note.vowels,
                   mixSeed(seed, static_cast<std::uint32_t>(1000 + ti * 7919 + noteIndex++)), sr, mix.data() + start,
                   mix.size() - start);
      }
    }
  }

  // Reverb follows echo so that the echoes reverberate too. All three must run before the fold or
  // trim, which would otherwise miss their tails.
  applyEcho(mix, clip.echo, sr);
  applyReverb(mix, clip.reverb, sr);
  removeDc(mix, sr);

  if (clip.loop) {
    // Reads only from loopSamples on and writes only below it, so nothing is added twice; an
    // overhang longer than the loop wraps round several times.
    for (size_t i = loopSamples; i < mix.size(); ++i) mix[i % loopSamples] += mix[i];
    mix.resize(loopSamples);
  } else {
    // Drop the silent end, then close with a short fade so it cannot click.
    float peak = 0;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    // The threshold is a thousandth of the peak, 60 dB down. In a fully silent clip the peak is 0
    // and every sample is dropped.
    size_t end = mix.size();
    while (end > 0 && std::fabs(mix[end - 1]) <= peak * 1e-3f) --end;
    mix.resize(end);
    const size_t fade = std::min(mix.size(), static_cast<size_t>(0.004f * sr));
    // Works backwards from the last sample, which becomes 0; at 44100 Hz the fade covers 176
    // samples.
    for (size_t i = 0; i < fade; ++i) mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }

  // Measured again because folding and fading change the levels.
  float peak = 0;
  for (float v : mix) peak = std::max(peak, std::fabs(v));
  // Near silence scales to 0 instead of dividing by almost nothing. A clip.peak of 0.8 puts the
  // loudest sample at 26214.
  const float scale = peak > 1e-9f ? clip.peak / peak : 0.0f;
  pcm.samples.resize(mix.size());
  for (size_t i = 0; i < mix.size(); ++i) {
    long v = std::lround(mix[i] * scale * 32767.0f);
    // A clip.peak above 1 is cut off here; without the clamp the narrowing cast would wrap to the
    // opposite sign.
    pcm.samples[i] = static_cast<std::int16_t>(std::clamp(v, -32767L, 32767L));
  }
  return pcm;
}

// Takes each sample low byte first by shifting, so the result does not depend on the machine's
// byte order. The sample rate is not part of the hash.
std::uint64_t hashSamples(const Pcm& pcm) {
  std::uint64_t h = 1469598103934665603ull;
  auto mixByte = [&h](std::uint8_t b) {
    h ^= b;
    h *= 1099511628211ull;
  };
  for (std::int16_t s : pcm.samples) {
    auto u = static_cast<std::uint16_t>(s);
    mixByte(static_cast<std::uint8_t>(u & 0xFF));
    mixByte(static_cast<std::uint8_t>(u >> 8));
  }
  return h;
}

// Accepts a letter in either case, an optional '#' or 'b', an optional minus and exactly one
// octave digit, so "C10" is refused. hz is written only on success.
bool noteFrequency(const std::string& name, float& hz) {
  static constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2) return false;
  char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  if (letter < 'A' || letter > 'G') return false;
  int semitone = kSemitone[letter - 'A'];
  size_t i = 1;
  if (name[i] == '#') ++semitone, ++i;
  else if (name[i] == 'b') --semitone, ++i;
  if (i >= name.size()) return false;
  bool negative = name[i] == '-';
  if (negative) ++i;
  if (i + 1 != name.size() || !std::isdigit(static_cast<unsigned char>(name[i]))) return false;
  int octave = (name[i] - '0') * (negative ? -1 : 1);
  // Counts semitones with C-1 as 0. "A4" gives 5 * 12 + 9 = 69, the 440 Hz reference, and "C#5"
  // gives 73, about 554.4 Hz. "Cb4" becomes 59, the same as "B3", since the semitone may drop
  // below 0.
  int midi = (octave + 1) * 12 + semitone;
  hz = 440.0f * std::exp2(static_cast<float>(midi - 69) / 12.0f);
  return true;
}

}  // namespace tarvolo::synth
