/*
 * Forwards a component's sound calls to the engine's audio system through one source id, which is
 * made on first need. The volume field holds the chosen level, while fades move only the audio
 * system's own value, so the two can differ until setVolume brings them together.
 */
#include "platform/audio/AudioSource.h"

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"

namespace tarvolo {

TARVOLO_COMPONENT(AudioSource);

AudioSystem& AudioSource::audio() const { return engine().audio(); }

AudioSourceId AudioSource::ensureSource() {
  // A source first made while the component is inactive must start muted, because onDisable had no
  // id to mute.
  if (!source_) source_ = audio().createSource(volume, !isActiveAndEnabled());
  return source_;
}

bool AudioSource::playOneShot(const std::string& clipName, float volumeScale) {
  return audio().playOneShot(ensureSource(), clipName, volumeScale);
}

void AudioSource::play() {
  if (clip.empty()) {
    log::warn("AudioSource on '{}' has no clip to play", gameObject().name());
    return;
  }
  audio().play(ensureSource(), clip.name, loop);
}

void AudioSource::stop() {
  if (source_) audio().stop(source_);
}

bool AudioSource::isPlaying() const { return source_ && audio().isPlaying(source_); }

void AudioSource::setVolume(float v) {
  volume = std::clamp(v, 0.0f, 1.0f);
  audio().setVolume(ensureSource(), volume);
}

float AudioSource::currentVolume() const { return source_ ? audio().volume(source_) : volume; }

void AudioSource::fadeTo(float target, float seconds) { audio().fadeTo(ensureSource(), target, seconds, false); }

void AudioSource::fadeIn(float seconds) {
  AudioSourceId id = ensureSource();
  const float target = volume;
  // Silencing first keeps a newly started clip from sounding at full level before the fade begins.
  // The field itself is unchanged.
  audio().setVolume(id, 0);
  if (!isPlaying() && !clip.empty()) audio().play(id, clip.name, loop);
  audio().fadeTo(id, target, seconds, false);
}

void AudioSource::fadeOut(float seconds) {
  if (source_) audio().fadeTo(source_, 0, seconds, true);
}

bool AudioSource::isFading() const { return source_ && audio().fading(source_); }

void AudioSource::onEnable() {
  if (source_) audio().setMuted(source_, false);
  // Later enables only unmute, so music carries on instead of starting again.
  if (!startedOnce_) {
    startedOnce_ = true;
    if (playOnAwake && !clip.empty()) play();
  }
}

void AudioSource::onDisable() {
  if (source_) audio().setMuted(source_, true);
}

void AudioSource::onDestroy() {
  if (source_) audio().releaseSource(source_);
  source_ = 0;
}

}  // namespace tarvolo
