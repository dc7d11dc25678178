#pragma once
// Plays sounds from its object: a main clip (`clip`, once or looping, such
// as music), started on enable when playOnAwake is set, and one-shots over
// it. Disabling the component or its object silences the source without
// stopping or rewinding anything; enabling it makes it heard again.
// Destroying it stops its sounds.
#include <string>

#include "platform/Component.h"
#include "platform/audio/AudioClipRef.h"
#include "platform/audio/AudioSystem.h"

namespace tarvolo {

class AudioSource : public Component {
 public:
  AudioClipRef clip;
  float volume = 1;
  bool loop = false;
  bool playOnAwake = true;

  // Plays `clipName` once at volume × volumeScale. False for an unknown clip.
  bool playOneShot(const std::string& clipName, float volumeScale = 1);
  // Starts the main clip from the beginning (looping when `loop` is set).
  void play();
  void setClip(const std::string& clipName) { clip.name = clipName; }
  // Stops the main clip and the one-shots.
  void stop();
  bool isPlaying() const;
  // Sets the volume now (ending a fade); 0..1.
  void setVolume(float v);
  float currentVolume() const;
  // Moves the volume to `target` over `seconds` of real time.
  void fadeTo(float target, float seconds);
  // From silence up to `volume` (the field) over `seconds`, starting the
  // main clip if it is not playing.
  void fadeIn(float seconds);
  // Down to silence over `seconds`, then stops.
  void fadeOut(float seconds);
  bool isFading() const;
  AudioSourceId sourceId() const { return source_; }

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

  static void reflect(TypeBuilder<AudioSource>& t) {
    t.field("clip", &AudioSource::clip)
        .field("volume", &AudioSource::volume)
        .field("loop", &AudioSource::loop)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .op("play", &AudioSource::play)
        .op("stop", &AudioSource::stop);
  }

 private:
  AudioSystem& audio() const;
  // The source in the audio system, made on first use.
  AudioSourceId ensureSource();
  AudioSourceId source_ = 0;
  bool startedOnce_ = false;
};

}  // namespace tarvolo
