/*
 * Keeps a table of sources, each with a volume, a mute flag, a fade and the voices it has
 * sounding, and drives a backend through virtual calls. Playing checks the clip name, works out a
 * gain, records an event and starts a voice. Changes to volume, mute or master recompute the gain
 * of the voices already sounding. The update call, made once a frame, moves fades along and drops
 * voices that have ended.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>

#include "platform/Log.h"

namespace tarvolo {

const char* audioEventKindName(AudioEvent::Kind kind) {
  switch (kind) {
    case AudioEvent::Kind::PlayOneShot: return "playOneShot";
    case AudioEvent::Kind::Play: return "play";
    case AudioEvent::Kind::Stop: return "stop";
    case AudioEvent::Kind::Volume: return "volume";
    case AudioEvent::Kind::Mute: return "mute";
    case AudioEvent::Kind::Fade: return "fade";
    case AudioEvent::Kind::MasterVolume: return "masterVolume";
    case AudioEvent::Kind::Pause: return "pause";
  }
  return "?";
}

AudioSystem::AudioSystem() : clips_(std::make_unique<ClipLibrary>()) {}

AudioSystem::~AudioSystem() = default;

void AudioSystem::useAssetRoot(const std::string& root) {
  clips_ = std::make_unique<ClipLibrary>(root);
  // Names missing from the old library may be reported again for the new one.
  reportedMissing_.clear();
  clipsChanged();
}

bool AudioSystem::loadClip(const std::string& name) {
  if (!knownClip(name)) return false;
  prepareClip(name);
  return true;
}

AudioSystem::Source* AudioSystem::find(AudioSourceId id) {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

const AudioSystem::Source* AudioSystem::find(AudioSourceId id) const {
  auto it = sources_.find(id);
  return it == sources_.end() ? nullptr : &it->second;
}

AudioSourceId AudioSystem::createSource(float volume, bool muted) {
  AudioSourceId id = nextSource_++;
  Source s;
  s.volume = std::clamp(volume, 0.0f, 1.0f);
  s.muted = muted;
  sources_[id] = std::move(s);
  return id;
}

void AudioSystem::releaseSource(AudioSourceId id) {
  if (Source* s = find(id)) {
    // The voices have to stop before the erase, which discards the ids needed to reach them.
    stopVoices(*s, false);
    sources_.erase(id);
  }
}

float AudioSystem::gainOf(const Source& s, float scale) const {
  if (s.muted) return 0;
  // Scale 2, volume 0.4 and master 0.5 give 0.4; with volume 0.8 and master 1 the product 1.6 is
  // capped at 1.
  return std::clamp(scale * s.volume * master_, 0.0f, 1.0f);
}

void AudioSystem::applyGains(Source& s) {
  for (const Voice& v : s.voices) setVoiceGain(v.id, gainOf(s, v.scale));
}

void AudioSystem::stopVoices(Source& s, bool mainOnly) {
  for (const Voice& v : s.voices) {
    if (!mainOnly || v.main) stopVoice(v.id);
  }
  // Removes exactly the voices stopped above; with mainOnly the one-shots stay in the list and
  // keep sounding.
  std::erase_if(s.voices, [mainOnly](const Voice& v) { return !mainOnly || v.main; });
}

bool AudioSystem::knownClip(const std::string& clip) {
  if (clips_->has(clip)) return true;
  if (std::find(reportedMissing_.begin(), reportedMissing_.end(), clip) == reportedMissing_.end()) {
    reportedMissing_.push_back(clip);
    log::warn("No sound clip named '{}' (clips are named in assets/{} or are .wav files in assets/{}/)", clip,
              ClipLibrary::kBankFile, ClipLibrary::kFolder);
  }
  return false;
}

bool AudioSystem::playOneShot(AudioSourceId id, const std::string& clip, float volumeScale) {
  Source* s = find(id);
  if (!s || !knownClip(clip)) return false;
  volumeScale = std::max(0.0f, volumeScale);
  float gain = gainOf(*s, volumeScale);
  record({AudioEvent::Kind::PlayOneShot, id, clip, volumeScale, 0, false, gain > 0});
  VoiceId v = startVoice(clip, false, gain);
  // A zero id means the backend started no voice, so nothing is tracked, yet the call still
  // returns true because the clip is known.
  if (v) s->voices.push_back({v, volumeScale, false});
  return true;
}

bool AudioSystem::play(AudioSourceId id, const std::string& clip, bool loop) {
  Source* s = find(id);
  if (!s || !knownClip(clip)) return false;
  // Only the main voice is replaced. One-shots and a fade in progress continue.
  stopVoices(*s, true);
  s->clip = clip;
  float gain = gainOf(*s, 1);
  record({AudioEvent::Kind::Play, id, clip, s->volume, 0, loop, gain > 0});
  VoiceId v = startVoice(clip, loop, gain);
  if (v) s->voices.push_back({v, 1, true});
  return true;
}

void AudioSystem::stop(AudioSourceId id) {
  Source* s = find(id);
  if (!s) return;
  record({AudioEvent::Kind::Stop, id, s->clip, 0, 0, false, true});
  stopVoices(*s, false);
  // The volume stays wherever the fade had brought it.
  s->fade.active = false;
}

bool AudioSystem::isPlaying(AudioSourceId id) const {
  const Source* s = find(id);
  if (!s) return false;
  for (const Voice& v : s->voices) {
    if (voiceActive(v.id)) return true;
  }
  return false;
}

std::string AudioSystem::currentClip(AudioSourceId id) const {
  const Source* s = find(id);
  return s ? s->clip : std::string();
}

void AudioSystem::setVolume(AudioSourceId id, float volume) {
  Source* s = find(id);
  if (!s) return;
  s->volume = std::clamp(volume, 0.0f, 1.0f);
  s->fade.active = false;
  record({AudioEvent::Kind::Volume, id, s->clip, s->volume, 0, false, true});
  applyGains(*s);
}

float AudioSystem::volume(AudioSourceId id) const {
  const Source* s = find(id);
  return s ? s->volume : 0;
}

void AudioSystem::setMuted(AudioSourceId id, bool muted) {
  Source* s = find(id);
  // Setting the same state again records no event and leaves the gains alone.
  if (!s || s->muted == muted) return;
  s->muted = muted;
  record({AudioEvent::Kind::Mute, id, s->clip, s->volume, 0, muted, true});
  applyGains(*s);
}

bool AudioSystem::muted(AudioSourceId id) const {
  const Source* s = find(id);
  return s && s->muted;
}

void AudioSystem::fadeTo(AudioSourceId id, float target, float seconds, bool stopAtEnd) {
  Source* s = find(id);
  if (!s) return;
  target = std::clamp(target, 0.0f, 1.0f);
  record({AudioEvent::Kind::Fade, id, s->clip, target, seconds, stopAtEnd, true});
  // Handling zero or negative durations here also means update never divides by zero.
  if (seconds <= 0) {
    s->volume = target;
    s->fade.active = false;
    applyGains(*s);
    if (stopAtEnd) stopVoices(*s, false);
    return;
  }
  // Starting from the current volume lets a new fade replace one midway without a jump.
  s->fade = {true, s->volume, target, seconds, 0, stopAtEnd};
}

bool AudioSystem::fading(AudioSourceId id) const {
  const Source* s = find(id);
  return s && s->fade.active;
}

void AudioSystem::setMasterVolume(float volume) {
  master_ = std::clamp(volume, 0.0f, 1.0f);
  record({AudioEvent::Kind::MasterVolume, 0, {}, master_, 0, false, true});
  for (auto& [id, s] : sources_) applyGains(s);
}

void AudioSystem::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  record({AudioEvent::Kind::Pause, 0, {}, 0, 0, paused, true});
  pauseVoices(paused);
}

void AudioSystem::update(float realSeconds) {
  // While paused, fades hold their position and ended voices are not yet removed.
  if (paused_) return;
  realSeconds = std::max(0.0f, realSeconds);
  // The backend clock moves first, so the voiceActive checks below see this frame's time.
  advance(realSeconds);
  for (auto& [id, s] : sources_) {
    if (s.fade.active) {
      Fade& f = s.fade;
      f.elapsed += realSeconds;
      // A fade from 1 to 0 over 2 seconds has t = 0.25 after 0.5 seconds, giving volume 0.75. The
      // cap makes a long last frame land on the target.
      float t = std::min(1.0f, f.elapsed / f.duration);
      s.volume = f.from + (f.to - f.from) * t;
      applyGains(s);
      if (t >= 1.0f) {
        f.active = false;
        if (f.stopAtEnd) stopVoices(s, false);
      }
    }
    // Without this, finished one-shots would pile up in the list.
    std::erase_if(s.voices, [this](const Voice& v) { return !voiceActive(v.id); });
  }
}

}  // namespace tarvolo
