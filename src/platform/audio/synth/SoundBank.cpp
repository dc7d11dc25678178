/*
 * Turns the JSON of a sound bank into checked clip parameters for the synthesiser.
 * SoundBank::parse() goes through the instruments, the clips and the lists in that order; a clip
 * first has its "like" chain merged by resolveLike(), then readClip() merges the instrument of
 * each layer or track and passes the result to readLayer() or readTrack(), which share
 * readVoice(). One Reader travels through all these calls and holds the current place and the
 * error. The functions return false on a problem and their callers stop at once, so the bank's own
 * members are set only after everything has been accepted.
 */
#include "platform/audio/synth/SoundBank.h"

#include <cctype>
#include <cmath>
#include <set>
#include <sstream>

#include "platform/JsonNumbers.h"
#include "platform/audio/synth/Synth.h"

namespace tarvolo::synth {

namespace {

using Json = nlohmann::json;

// These sets decide which keys are accepted where: a layer may use the voice and layer keys, a
// track the voice and track keys. A new key has to be added here as well as to the function that
// reads it, or onlyKeys() refuses it.
const std::set<std::string> kVoiceKeys = {"wave",    "duty", "gain",   "envelope", "adsr",   "sweep",  "pitchDrop",
                                          "vibrato", "arpeggio", "unison", "sub", "filter", "vowels", "drive",
                                          "tremolo", "instrument", "comment"};
const std::set<std::string> kLayerKeys = {"freq", "delay", "length", "repeat"};
const std::set<std::string> kTrackKeys = {"notes", "steps", "stepBeats", "freq", "start", "transpose",
                                          "legato", "velocity", "noteBeats"};
const std::set<std::string> kClipKeys = {"layers", "tracks", "tempo", "loop",  "bars", "beatsPerBar", "peak",
                                         "echo",   "reverb", "seed",  "like", "transpose", "comment"};

// Reads values with range checks; the first problem becomes the error,
// prefixed with the file and where in it we are.
class Reader {
 public:
  explicit Reader(std::string file) : file_(std::move(file)) {}
  std::string where;

  // Returns false so that callers can write "return r.fail(...)". With where set to "clip 'hit',
  // layer 2", the message reads: file, "clip 'hit', layer 2", reason, joined by colons.
  bool fail(const std::string& why) {
    if (error_.empty()) error_ = file_ + (where.empty() ? "" : ": " + where) + ": " + why;
    return false;
  }
  const std::string& error() const { return error_; }

  bool object(const Json& j, const std::string& what) {
    return j.is_object() || fail("'" + what + "' must be an object");
  }

  // A key passes when at least one of the sets has it. Refusing the others turns a misspelt key
  // into an error, where it would otherwise go unnoticed and leave a default in force.
  bool onlyKeys(const Json& obj, std::initializer_list<const std::set<std::string>*> sets) {
    for (auto it = obj.begin(); it != obj.end(); ++it) {
      bool known = false;
      for (const auto* s : sets) known = known || s->count(it.key());
      if (!known) return fail("unknown key '" + it.key() + "'");
    }
    return true;
  }
  bool onlyKeys(const Json& obj, const std::set<std::string>& keys) { return onlyKeys(obj, {&keys}); }

  // A missing key is no error and leaves out as it was, so callers put their default there first.
  // A refused value does not reach out either.
  bool number(const Json& obj, const char* key, float& out, float min, float max) {
    if (!obj.contains(key)) return true;
    const Json& v = obj[key];
    if (!v.is_number()) return fail(std::string("'") + key + "' must be a number");
    float f = v.get<float>();
    // Written as "not inside" rather than "below or above", so that a NaN, which fails every
    // comparison, is refused as well.
    if (!(f >= min && f <= max)) {
      std::ostringstream why;
      why << "'" << key << "' is " << f << ", outside " << min << " .. " << max;
      return fail(why.str());
    }
    out = f;
    return true;
  }
  bool integer(const Json& obj, const char* key, int& out, int min, int max) {
    if (!obj.contains(key)) return true;
    const Json& v = obj[key];
    int i = 0;
    // JSON numbers written with a fraction count as floating point, so 3.0 is refused here
    // although its value is whole.
    if (!v.is_number_integer()) return fail(std::string("'") + key + "' must be a whole number");
    // The message prints the JSON value itself, because the conversion to int did not succeed.
    if (!jsonnum::toInteger(v, i)) return fail(std::string("'") + key + "' is " + v.dump() + ", outside " + std::to_string(min) + " .. " + std::to_string(max));
    if (i < min || i > max) {
      return fail(std::string("'") + key + "' is " + std::to_string(i) + ", outside " + std::to_string(min) + " .. " +
                  std::to_string(max));
    }
    out = i;
    return true;
  }
  bool boolean(const Json& obj, const char* key, bool& out) {
    if (!obj.contains(key)) return true;
    if (!obj[key].is_boolean()) return fail(std::string("'") + key + "' must be true or false");
    out = obj[key].get<bool>();
    return true;
  }
  // A frequency in Hz or a note name such as "C5".
  bool pitch(const Json& v, const std::string& what, float& hz) {
    if (v.is_number()) {
      float f = v.get<float>();
      // 0 Hz passes here. Callers that need a real pitch refuse it themselves, as readLayer(), the
      // step tracks and "sweep.to" do.
      if (!(f >= 0 && f <= 20000)) return fail("'" + what + "' must be 0 .. 20000 Hz");
      hz = f;
      return true;
    }
    if (v.is_string() && noteFrequency(v.get<std::string>(), hz)) return true;
    return fail("'" + what + "' must be a frequency in Hz or a note such as \"C5\"");
  }

 private:
  std::string file_;
  std::string error_;
};

bool readWave(Reader& r, const Json& v, Wave& out) {
  static const std::pair<const char*, Wave> kWaves[] = {
      {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle}, {"saw", Wave::Saw}, {"noise", Wave::Noise}};
  if (v.is_string()) {
    for (const auto& [name, w] : kWaves) {
      if (v.get<std::string>() == name) {
        out = w;
        return true;
      }
    }
  }
  return r.fail("unknown wave " + v.dump() + " (sine, square, triangle, saw, noise)");
}

bool readFilter(Reader& r, const Json& j, Filter& f) {
  if (!r.object(j, "filter") || !r.onlyKeys(j, std::set<std::string>{"type", "cutoff", "to", "q"})) return false;
  static const std::pair<const char*, FilterType> kTypes[] = {
      {"lowpass", FilterType::Lowpass}, {"highpass", FilterType::Highpass}, {"bandpass", FilterType::Bandpass}};
  if (!j.contains("type")) return r.fail("a filter needs a 'type' (lowpass, highpass, bandpass)");
  bool found = false;
  for (const auto& [name, t] : kTypes) {
    if (j["type"].is_string() && j["type"].get<std::string>() == name) f.type = t, found = true;
  }
  // A type that is not a string, such as 3, matches no name and ends up here too; dump() can print
  // a value of any kind.
  if (!found) return r.fail("unknown filter type " + j["type"].dump() + " (lowpass, highpass, bandpass)");
  return r.number(j, "cutoff", f.cutoff, 10, 20000) && r.number(j, "to", f.cutoffTo, 10, 20000) &&
         r.number(j, "q", f.q, 0.1f, 30);
}

// Voice keys of `j`. `baseHz` is the tone's own frequency, needed for a
// sweep given as a target frequency (0 where there is none, as in tracks).
bool readVoice(Reader& r, const Json& j, float baseHz, Voice& v) {
  // Keys that are absent leave their fields of v alone, so a caller passing a fresh Voice gets
  // that type's defaults for them.
  if (j.contains("wave") && !readWave(r, j["wave"], v.wave)) return false;
  if (!r.number(j, "duty", v.duty, 0.01f, 0.99f) || !r.number(j, "gain", v.gain, 0, 4) ||
      !r.number(j, "drive", v.drive, 0, 20)) {
    return false;
  }
  Envelope& e = v.envelope;
  if (j.contains("envelope")) {
    const Json& env = j["envelope"];
    if (!r.object(env, "envelope") ||
        !r.onlyKeys(env, std::set<std::string>{"attack", "decay", "sustain", "release"}) ||
        !r.number(env, "attack", e.attack, 0, 10) || !r.number(env, "decay", e.decay, 0, 10) ||
        !r.number(env, "sustain", e.sustain, 0, 1) || !r.number(env, "release", e.release, 0, 10)) {
      return false;
    }
  }
  if (j.contains("adsr")) {
    const Json& a = j["adsr"];
    if (!a.is_array() || a.size() != 4) return r.fail("'adsr' must be [attack, decay, sustain, release]");
    // The short form is turned into an object with the long form's key names, so the same range
    // checks and messages apply. It is read after "envelope", so its four values win when both are
    // given.
    Json obj = {{"attack", a[0]}, {"decay", a[1]}, {"sustain", a[2]}, {"release", a[3]}};
    if (!r.number(obj, "attack", e.attack, 0, 10) || !r.number(obj, "decay", e.decay, 0, 10) ||
        !r.number(obj, "sustain", e.sustain, 0, 1) || !r.number(obj, "release", e.release, 0, 10)) {
      return false;
    }
  }
  if (j.contains("sweep")) {
    const Json& s = j["sweep"];
    if (!r.object(s, "sweep") || !r.onlyKeys(s, std::set<std::string>{"to", "semitones", "time", "curve"})) return false;
    // The two sides are equal when both keys are present or both are missing, so one test refuses
    // either case.
    if (s.contains("to") == s.contains("semitones")) return r.fail("a sweep needs either 'to' or 'semitones'");
    if (s.contains("to")) {
      if (baseHz <= 0) return r.fail("here a sweep is given in 'semitones' (the pitch comes from the notes)");
      float to = 0;
      if (!r.pitch(s["to"], "sweep.to", to)) return false;
      if (to <= 0) return r.fail("'sweep.to' must be above 0 Hz");
      // The sweep is stored as a ratio to the starting pitch: from 440 Hz to 880 Hz gives 2, from
      // 440 Hz to 220 Hz gives 0.5. The check above keeps the divisor over 0.
      v.sweepRatio = to / baseHz;
    } else {
      float st = 0;
      if (!r.number(s, "semitones", st, -96, 96)) return false;
      // Twelve semitones double the frequency: 12 gives a ratio of 2, -12 gives 0.5. No base pitch
      // is needed, which is why tracks can use this form.
      v.sweepRatio = std::exp2(st / 12.0f);
    }
    if (!r.number(s, "time", v.sweepTime, 0, 20)) return false;
    if (s.contains("curve")) {
      if (s["curve"] == "linear") v.sweepLinear = true;
      else if (s["curve"] != "exp") return r.fail("'sweep.curve' must be \"exp\" or \"linear\"");
    }
  }
  if (j.contains("pitchDrop")) {
    const Json& p = j["pitchDrop"];
    if (!r.object(p, "pitchDrop") || !r.onlyKeys(p, std::set<std::string>{"semitones", "time"}) ||
        !r.number(p, "semitones", v.pitchDrop, -48, 48) || !r.number(p, "time", v.pitchDropTime, 0.001f, 5)) {
      return false;
    }
  }
  if (j.contains("vibrato")) {
    const Json& p = j["vibrato"];
    if (!r.object(p, "vibrato") || !r.onlyKeys(p, std::set<std::string>{"rate", "depth", "delay"}) ||
        !r.number(p, "rate", v.vibratoRate, 0, 40) || !r.number(p, "depth", v.vibratoDepth, 0, 12) ||
        !r.number(p, "delay", v.vibratoDelay, 0, 10)) {
      return false;
    }
  }
  if (j.contains("arpeggio")) {
    const Json& p = j["arpeggio"];
    if (!r.object(p, "arpeggio") || !r.onlyKeys(p, std::set<std::string>{"steps", "stepTime", "loop"})) return false;
    if (!p.contains("steps") || !p["steps"].is_array() || p["steps"].empty()) {
      return r.fail("'arpeggio.steps' must be a list of semitone offsets");
    }
    v.arpeggio.clear();
    for (const Json& s : p["steps"]) {
      // The kind is tested before get<float>(), which would throw on a string or a list.
      if (!s.is_number() || std::fabs(s.get<float>()) > 48) return r.fail("'arpeggio.steps' must be numbers -48 .. 48");
      v.arpeggio.push_back(s.get<float>());
    }
    if (!r.number(p, "stepTime", v.arpeggioStep, 0.005f, 5) || !r.boolean(p, "loop", v.arpeggioLoop)) return false;
  }
  if (j.contains("unison")) {
    const Json& p = j["unison"];
    if (!r.object(p, "unison") || !r.onlyKeys(p, std::set<std::string>{"voices", "detune"}) ||
        !r.integer(p, "voices", v.unison, 1, 8) || !r.number(p, "detune", v.detuneCents, 0, 100)) {
      return false;
    }
  }
  if (j.contains("sub")) {
    const Json& p = j["sub"];
    if (!r.object(p, "sub") || !r.onlyKeys(p, std::set<std::string>{"octave", "gain"}) ||
        !r.integer(p, "octave", v.subOctave, 1, 3) || !r.number(p, "gain", v.subGain, 0, 2)) {
      return false;
    }
    // "octave" may not be 0, so a 0 here means the key was left out. A sub given with only a
    // "gain" then lies one octave down.
    if (v.subOctave == 0) v.subOctave = 1;
  }
  if (j.contains("filter") && !readFilter(r, j["filter"], v.filter)) return false;
  if (j.contains("vowels")) {
    if (!j["vowels"].is_string()) return r.fail("'vowels' must be a text of a, e, i, o, u");
    v.vowels = j["vowels"].get<std::string>();
    // An empty text passes, as there is no letter to refuse; the vowels of a single note are
    // stricter and may not be empty.
    for (char c : v.vowels) {
      if (std::string("aeiou").find(c) == std::string::npos) return r.fail("'vowels' must be a text of a, e, i, o, u");
    }
  }
  if (j.contains("tremolo")) {
    const Json& p = j["tremolo"];
    if (!r.object(p, "tremolo") || !r.onlyKeys(p, std::set<std::string>{"rate", "depth"}) ||
        !r.number(p, "rate", v.tremoloRate, 0, 40) || !r.number(p, "depth", v.tremoloDepth, 0, 1)) {
      return false;
    }
  }
  return true;
}

// Parses "C5+E5:2/oa@0.8" into pitches, beats, vowels and velocity.
bool readNoteToken(Reader& r, const std::string& token, std::vector<float>& pitches, float& beats, std::string& vowels,
                   float& velocity) {
  size_t cut = token.find_first_of(":/@");
  std::string head = token.substr(0, cut);
  pitches.clear();
  // "-" and "." are rests: pitches stays empty, but a length is still read, so "-:2" makes
  // readTrack() move on two beats without a note.
  if (head != "-" && head != ".") {
    std::stringstream parts(head);
    std::string p;
    while (std::getline(parts, p, '+')) {
      float hz = 0;
      if (!noteFrequency(p, hz)) return r.fail("'" + token + "' is not a note (such as C5, F#4+A4:2, -:1)");
      pitches.push_back(hz);
    }
  }
  // Markers may come in any order, and a repeated one replaces the earlier value. Without ":" or
  // "@", beats and velocity keep what the caller put in.
  while (cut != std::string::npos) {
    char marker = token[cut];
    size_t next = token.find_first_of(":/@", cut + 1);
    std::string value = token.substr(cut + 1, next == std::string::npos ? std::string::npos : next - cut - 1);
    try {
      size_t used = 0;
      if (marker == ':') {
        beats = std::stof(value, &used);
        // std::stof stops at the first character it cannot use, so "2x" would pass as 2; comparing
        // used with the length refuses it. What stof throws for text without a number lands in the
        // same catch.
        if (used != value.size() || !(beats > 0 && beats <= 64)) throw std::invalid_argument("beats");
      } else if (marker == '@') {
        velocity = std::stof(value, &used);
        if (used != value.size() || !(velocity >= 0 && velocity <= 2)) throw std::invalid_argument("velocity");
      } else {
        vowels = value;
        if (vowels.empty() || vowels.find_first_not_of("aeiou") != std::string::npos) throw std::invalid_argument("vowels");
      }
    } catch (const std::exception&) {
      return r.fail("'" + token + "': bad " + (marker == ':' ? "length in beats" : marker == '@' ? "velocity" : "vowels"));
    }
    cut = next;
  }
  return true;
}

bool readTrack(Reader& r, const Json& j, float clipTranspose, Track& t) {
  if (!r.onlyKeys(j, {&kVoiceKeys, &kTrackKeys})) return false;
  // The 0 says that there is no single base pitch, so readVoice() refuses "sweep.to" and asks for
  // semitones.
  if (!readVoice(r, j, 0, t.voice)) return false;
  float start = 0, transpose = 0, legato = 0.9f, velocity = 1, noteBeats = 1, stepBeats = 0.25f, freq = 0;
  if (!r.number(j, "start", start, 0, 1024) || !r.number(j, "transpose", transpose, -48, 48) ||
      !r.number(j, "legato", legato, 0.05f, 4) || !r.number(j, "velocity", velocity, 0, 2) ||
      !r.number(j, "noteBeats", noteBeats, 0.01f, 64) || !r.number(j, "stepBeats", stepBeats, 0.01f, 16)) {
    return false;
  }
  if (j.contains("freq") && !r.pitch(j["freq"], "freq", freq)) return false;
  // Both transpositions are in semitones, so they add up before becoming one factor: 12 for the
  // track and -5 for the clip make 7, about 1.498 times the frequency.
  const float shift = std::exp2((transpose + clipTranspose) / 12.0f);
  if (j.contains("notes") == j.contains("steps")) return r.fail("a track needs either 'notes' or 'steps'");
  float beat = start;
  if (j.contains("notes")) {
    if (!j["notes"].is_string()) return r.fail("'notes' must be a text such as \"C5:1 E5:0.5 -:0.5\"");
    std::stringstream tokens(j["notes"].get<std::string>());
    std::string token;
    std::vector<float> pitches;
    while (tokens >> token) {
      if (token == "|") continue;  // bar line, for readability
      float beats = noteBeats, vel = velocity;
      std::string vowels;
      if (!readNoteToken(r, token, pitches, beats, vowels, vel)) return false;
      // The notes of a chord start on the same beat. legato changes how long a note sounds, not
      // when the next one starts: 2 beats at 0.9 sound for 1.8, and above 1 notes overlap.
      for (float hz : pitches) t.notes.push_back({beat, beats * legato, hz * shift, vel, vowels});
      beat += beats;
    }
  } else {
    if (!j["steps"].is_string()) return r.fail("'steps' must be a text such as \"x...x...\"");
    // Noise can do without a pitch, so for that wave freq may stay 0.
    if (freq == 0 && t.voice.wave != Wave::Noise) return r.fail("a step track of a pitched wave needs 'freq'");
    for (char c : j["steps"].get<std::string>()) {
      if (c == ' ' || c == '|') continue;
      // A capital X is an accent, a small x plays at 0.7 of the velocity. With the defaults,
      // "x.X." puts notes at beats 0 and 0.5 with velocities 0.7 and 1, each 0.225 beats long, and
      // the track ends at beat 1.
      if (c == 'x' || c == 'X') t.notes.push_back({beat, stepBeats * legato, freq * shift, velocity * (c == 'X' ? 1.0f : 0.7f), {}});
      else if (c != '.' && c != '-') return r.fail(std::string("'steps' may hold only x, X, . and - (found '") + c + "')");
      beat += stepBeats;
    }
  }
  if (t.notes.empty()) return r.fail("the track plays no note");
  // The length counts from beat 0, so it includes "start" and closing rests: a start of 4 and 8
  // beats of notes and rests give 12.
  t.lengthBeats = beat;
  return true;
}

bool readLayer(Reader& r, const Json& j, float clipTranspose, Layer& l) {
  if (!r.onlyKeys(j, {&kVoiceKeys, &kLayerKeys})) return false;
  l.frequency = 0;
  if (j.contains("freq") && !r.pitch(j["freq"], "freq", l.frequency)) return false;
  // The wave is read ahead of the rest because it decides whether a missing "freq" is an error,
  // and readVoice() needs the frequency settled. readVoice() reads it again into l.voice.
  Wave wave = Wave::Sine;
  if (j.contains("wave") && !readWave(r, j["wave"], wave)) return false;
  if (l.frequency <= 0 && wave != Wave::Noise) return r.fail("a tone needs 'freq' (Hz or a note such as \"C5\")");
  // Noise without a frequency passes 1 as its base, so "sweep.to" is still accepted there; a
  // target of 500 is then stored as a ratio of 500.
  if (!readVoice(r, j, l.frequency > 0 ? l.frequency : 1, l.voice)) return false;
  // Transposed only after readVoice(), so that a sweep target is compared with the pitch as
  // written. With 440 Hz, a target of 880 and 12 semitones, the frequency becomes 880 and the
  // ratio stays 2.
  l.frequency *= std::exp2(clipTranspose / 12.0f);
  if (!r.number(j, "delay", l.delay, 0, 30) || !r.number(j, "length", l.length, 0, 30)) return false;
  if (j.contains("repeat")) {
    const Json& p = j["repeat"];
    if (!r.object(p, "repeat") || !r.onlyKeys(p, std::set<std::string>{"count", "interval", "gain", "semitones"}) ||
        !r.integer(p, "count", l.repeat, 1, 64) || !r.number(p, "interval", l.repeatInterval, 0.001f, 10) ||
        !r.number(p, "gain", l.repeatGain, 0, 2) || !r.number(p, "semitones", l.repeatSemitones, -24, 24)) {
      return false;
    }
  }
  return true;
}

// Follows "instrument" (a voice starting from a named one) and returns the
// merged keys.
bool withInstrument(Reader& r, const Json& j, const Json& instruments, Json& out) {
  out = j;
  std::set<std::string> seen;
  while (out.contains("instrument")) {
    const Json& name = out["instrument"];
    if (!name.is_string()) return r.fail("'instrument' must be a name");
    // The name is copied, since name refers into out, which is replaced at the end of the round.
    std::string n = name.get<std::string>();
    if (!seen.insert(n).second) return r.fail("instrument '" + n + "' refers to itself");
    // Checked before the lookup below, because operator[] on a const json must not be given a key
    // that is absent.
    if (!instruments.contains(n)) return r.fail("unknown instrument '" + n + "'");
    Json merged = instruments[n];
    Json own = out;
    // Without this the patch would put the same instrument name back. With it, an "instrument" key
    // of the instrument itself survives and the loop follows it next.
    own.erase("instrument");
    // The nearer keys win. A layer with gain 0.5 on an instrument with gain 1 and wave "sine" ends
    // up with 0.5 and "sine". Nested objects such as "filter" merge key by key, lists are replaced
    // whole, and a null removes the key.
    merged.merge_patch(own);
    out = std::move(merged);
  }
  return true;
}

// A clip's keys after following "like" (keys given replace the base's).
bool resolveLike(Reader& r, const Json& clips, const std::string& name, std::set<std::string>& seen, Json& out) {
  const Json& own = clips[name];
  // A value that is not an object is passed on unchanged; readClip() then reports it.
  if (!own.is_object() || !own.contains("like")) {
    out = own;
    return true;
  }
  if (!own["like"].is_string()) return r.fail("'like' must be a clip name");
  std::string base = own["like"].get<std::string>();
  if (!clips.contains(base)) return r.fail("'like' names an unknown clip '" + base + "'");
  // seen starts with the clip's own name, put there by parse(), so a clip based on itself is
  // caught at once. Each deeper call adds a name not seen before, which also bounds the recursion.
  if (!seen.insert(base).second) return r.fail("'like' goes round in a circle through '" + base + "'");
  Json merged;
  if (!resolveLike(r, clips, base, seen, merged)) return false;
  Json patch = own;
  patch.erase("like");
  // With a base echo of delay 0.2 and mix 0.3, a patch of only mix 0.1 keeps the delay. "layers"
  // and "tracks" are lists, so giving one replaces the base's list entirely.
  merged.merge_patch(patch);
  out = std::move(merged);
  return true;
}

bool readClip(Reader& r, const Json& j, const Json& instruments, ClipParams& c) {
  if (!r.object(j, "clip") || !r.onlyKeys(j, kClipKeys)) return false;
  float transpose = 0, beatsPerBar = 4, bars = 0;
  int seed = 1;
  if (!r.number(j, "tempo", c.tempo, 20, 400) || !r.boolean(j, "loop", c.loop) ||
      !r.number(j, "bars", bars, 0, 256) || !r.number(j, "beatsPerBar", beatsPerBar, 1, 16) ||
      !r.number(j, "peak", c.peak, 0.05f, 1.0f) || !r.number(j, "transpose", transpose, -48, 48) ||
      !r.integer(j, "seed", seed, 0, 1 << 30)) {
    return false;
  }
  c.seed = static_cast<std::uint32_t>(seed);
  // 4 bars of 4 beats make 16. Without "bars" this is 0, which the loop check near the end relies
  // on.
  c.loopBeats = bars * beatsPerBar;
  if (j.contains("echo")) {
    const Json& e = j["echo"];
    if (!r.object(e, "echo") || !r.onlyKeys(e, std::set<std::string>{"delay", "feedback", "mix"}) ||
        !r.number(e, "delay", c.echo.delay, 0.001f, 2) || !r.number(e, "feedback", c.echo.feedback, 0, 0.95f) ||
        !r.number(e, "mix", c.echo.mix, 0, 1)) {
      return false;
    }
  }
  if (j.contains("reverb")) {
    const Json& e = j["reverb"];
    if (!r.object(e, "reverb") || !r.onlyKeys(e, std::set<std::string>{"mix", "room", "damp"}) ||
        !r.number(e, "mix", c.reverb.mix, 0, 1) || !r.number(e, "room", c.reverb.room, 0, 1) ||
        !r.number(e, "damp", c.reverb.damp, 0, 0.95f)) {
      return false;
    }
  }
  // The clip's place is kept because each layer or track adds its own number, counted from 1; it
  // is put back for the checks after the loop.
  const std::string clipWhere = r.where;
  for (const char* part : {"layers", "tracks"}) {
    if (!j.contains(part)) continue;
    if (!j[part].is_array()) return r.fail(std::string("'") + part + "' must be a list");
    const bool layers = std::string(part) == "layers";
    for (size_t i = 0; i < j[part].size(); ++i) {
      r.where = clipWhere + (layers ? ", layer " : ", track ") + std::to_string(i + 1);
      Json merged;
      if (!r.object(j[part][i], layers ? "layer" : "track") || !withInstrument(r, j[part][i], instruments, merged)) return false;
      if (layers) {
        Layer l;
        if (!readLayer(r, merged, transpose, l)) return false;
        c.layers.push_back(std::move(l));
      } else {
        Track t;
        if (!readTrack(r, merged, transpose, t)) return false;
        c.tracks.push_back(std::move(t));
      }
    }
  }
  r.where = clipWhere;
  if (c.layers.empty() && c.tracks.empty()) return r.fail("the clip has neither 'layers' nor 'tracks'");
  // Layers have no length in beats, so without tracks the loop's length has to come from "bars".
  if (c.loop && c.tracks.empty() && c.loopBeats <= 0) return r.fail("a looping clip needs 'tracks' or 'bars'");
  // This comes last because the length depends on the tempo, layers and tracks read above. At
  // 44100 samples a second, 60 seconds are 2646000 samples.
  if (clipSeconds(c) > 60) return r.fail("the clip would be longer than 60 seconds");
  return true;
}

}  // namespace

bool SoundBank::parse(const Json& root, const std::string& fileName, std::string& error) {
  Reader r(fileName);
  // Copies the reader's message to the caller on failure; on success error is left untouched.
  auto done = [&](bool ok) {
    if (!ok) error = r.error();
    return ok;
  };
  if (!root.is_object()) return done(r.fail("the file must hold an object"));
  if (!r.onlyKeys(root, std::set<std::string>{"version", "sampleRate", "instruments", "clips", "lists", "comment"})) {
    return done(false);
  }
  if (!root.contains("version") || root["version"] != kVersion) {
    return done(r.fail("'version' must be " + std::to_string(kVersion)));
  }
  int rate = 44100;
  if (!r.integer(root, "sampleRate", rate, 8000, 96000)) return done(false);

  Json instruments = root.value("instruments", Json::object());
  if (!r.object(instruments, "instruments")) return done(false);
  // Instruments are checked even when no clip uses them, so a mistake is reported under the
  // instrument's name and not under the first clip that refers to it.
  for (auto it = instruments.begin(); it != instruments.end(); ++it) {
    r.where = "instrument '" + it.key() + "'";
    Json merged;
    if (!r.object(it.value(), it.key()) || !withInstrument(r, it.value(), instruments, merged)) return done(false);
    // An instrument may carry a "freq", which the layers and tracks built on it inherit through
    // the merge. Its value is not looked at here, only when such a layer or track is read.
    std::set<std::string> freq = {"freq"};
    if (!r.onlyKeys(merged, {&kVoiceKeys, &freq})) return done(false);
    Voice probe;
    // The 440 only stands for some pitch above 0, and probe is thrown away. An instrument with
    // "sweep.to" passes here but is refused once a track uses it, as readTrack() has no base pitch
    // to offer.
    if (!readVoice(r, merged, 440, probe)) return done(false);
  }

  if (!root.contains("clips") || !root["clips"].is_object()) return done(r.fail("'clips' must be an object of named clips"));
  const Json& clips = root["clips"];
  std::map<std::string, ClipParams> parsed;
  for (auto it = clips.begin(); it != clips.end(); ++it) {
    r.where = "clip '" + it.key() + "'";
    if (it.key().empty()) return done(r.fail("a clip needs a name"));
    Json resolved;
    ClipParams c;
    c.name = it.key();
    std::set<std::string> seen = {it.key()};
    // The merged JSON is used for this clip alone; a clip named by "like" is still parsed on its
    // own turn under its own name.
    if (!resolveLike(r, clips, it.key(), seen, resolved) || !readClip(r, resolved, instruments, c)) return done(false);
    parsed[it.key()] = std::move(c);
  }

  std::map<std::string, std::vector<std::string>> lists;
  if (root.contains("lists")) {
    r.where.clear();
    if (!r.object(root["lists"], "lists")) return done(false);
    for (auto it = root["lists"].begin(); it != root["lists"].end(); ++it) {
      r.where = "list '" + it.key() + "'";
      if (!it.value().is_array()) return done(r.fail("must be a list of clip names"));
      // Creates the entry before any name is read, so an empty list is still found by its name.
      auto& names = lists[it.key()];
      for (const Json& n : it.value()) {
        if (!n.is_string()) return done(r.fail("must be a list of clip names (\"\" for an unused place)"));
        // Names without a clip are accepted here, because a WAV file may supply the sound;
        // ClipLibrary warns about those that neither source knows.
        names.push_back(n.get<std::string>());
      }
    }
  }

  // From here on nothing can be refused. Earlier returns leave the rate, clips and lists as they
  // were before the call.
  sampleRate_ = rate;
  clips_ = std::move(parsed);
  lists_ = std::move(lists);
  return true;
}

const ClipParams* SoundBank::clip(const std::string& name) const {
  auto it = clips_.find(name);
  // The pointer leads into clips_, so it must not be kept across another successful parse().
  return it == clips_.end() ? nullptr : &it->second;
}

std::vector<std::string> SoundBank::clipNames() const {
  std::vector<std::string> out;
  // The map is ordered by key, so the names come out sorted and not in the order of the JSON text.
  for (const auto& [name, c] : clips_) out.push_back(name);
  return out;
}

}  // namespace tarvolo::synth
