#pragma once
// The sound data file (assets/sounds/sounds.json): named instruments, named
// clips made of layers and tracks, and named lists of clip names (the order
// in which a player such as the sound manager indexes its clips).
//
//   {"version": 1,
//    "instruments": {"pluck": {voice...}},
//    "clips": {"coin1": {"layers": [layer...], "tracks": [track...],
//                        "tempo": 120, "loop": false, "bars": 4, "peak": 0.8,
//                        "echo": {"delay", "feedback", "mix"},
//                        "reverb": {"mix", "room", "damp"}, "seed": 1,
//                        "like": "otherClip", "transpose": 0}},
//    "lists": {"SoundManager.audioList": ["clipName", "", ...]}}
//
// voice: "wave" (sine|square|triangle|saw|noise), "duty", "gain",
//   "envelope": {"attack", "decay", "sustain", "release"} or "adsr": [a, d, s, r],
//   "sweep": {"to": Hz or note | "semitones": n, "time", "curve": exp|linear},
//   "pitchDrop": {"semitones", "time"}, "vibrato": {"rate", "depth", "delay"},
//   "arpeggio": {"steps": [semitones...], "stepTime", "loop"},
//   "unison": {"voices", "detune"}, "sub": {"octave", "gain"},
//   "filter": {"type": lowpass|highpass|bandpass, "cutoff", "to", "q"},
//   "vowels": "oa", "drive", "tremolo": {"rate", "depth"},
//   "instrument": name (start from that instrument, these keys override it)
// layer: voice keys + "freq" (Hz or note; noise: hold rate, none = white),
//   "delay", "length", "repeat": {"count", "interval", "gain", "semitones"}
// track: voice keys + "notes": "C5:1 E5:0.5 - G5+C6:2 A4:1/a" (pitch or
//   chord, ":beats", "/vowels"; "-" is a rest) or "steps": "x.x.X..." with
//   "stepBeats" and "freq" (drums; X accented), "start" (beat), "transpose",
//   "legato" (share of a note's beats the gate stays open), "velocity".
// "like" starts a clip from another one (keys given here replace its keys);
// "transpose" shifts every pitch of the clip by semitones.
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/audio/synth/SynthParams.h"

namespace tarvolo::synth {

class SoundBank {
 public:
  static constexpr int kVersion = 1;

  // Parses the whole file. On error nothing is kept and `error` names the
  // file, the clip or instrument and the key.
  bool parse(const nlohmann::json& root, const std::string& fileName, std::string& error);

  int sampleRate() const { return sampleRate_; }
  const ClipParams* clip(const std::string& name) const;
  std::vector<std::string> clipNames() const;
  const std::map<std::string, std::vector<std::string>>& lists() const { return lists_; }

 private:
  int sampleRate_ = 44100;
  std::map<std::string, ClipParams> clips_;
  std::map<std::string, std::vector<std::string>> lists_;
};

}  // namespace tarvolo::synth
