#pragma once
// Audio playback of one engine: named clips (ClipLibrary, assets/sounds/)
// played on sources. A source plays one main clip (once or looping, such as
// music) and any number of one-shots over it; it has a volume, can be muted
// (silenced without stopping anything) and faded; a master volume scales
// every source. Going to the background pauses every sound.
//
// Backends: SDL2_mixer (makeSdlAudio, which falls back to the null backend
// when there is no audio device) and the null backend (makeNullAudio, see
// NullAudio.h) that plays nothing and records every call with its clip name
// so tests can assert on sounds.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio/ClipLibrary.h"

namespace tarvolo {

using AudioSourceId = std::uint32_t;  // 0 is no source

// One call made to the audio system, as the null backend records it.
struct AudioEvent {
  enum class Kind { PlayOneShot, Play, Stop, Volume, Mute, Fade, MasterVolume, Pause };
  Kind kind = Kind::Play;
  AudioSourceId source = 0;
  std::string clip;     // PlayOneShot, Play
  float volume = 0;     // the one-shot scale, the new or target volume
  float seconds = 0;    // Fade
  bool flag = false;    // Play: loop; Mute: muted; Pause: paused; Fade: stop at the end
  bool audible = true;  // Play, PlayOneShot: the sound is not silenced by volume, mute or master
};

const char* audioEventKindName(AudioEvent::Kind kind);

class AudioSystem {
 public:
  AudioSystem();
  virtual ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  // Clips come from this assets folder (the engine sets its own).
  void useAssetRoot(const std::string& root);
  ClipLibrary& clips() { return *clips_; }
  bool hasClip(const std::string& name) { return clips_->has(name); }
  // Makes a clip ready to play at once (rendered and handed to the backend),
  // so its first play does not wait for it; false for an unknown clip.
  // Clips not loaded this way are made the first time they play.
  bool loadClip(const std::string& name);

  // Sources.
  AudioSourceId createSource(float volume = 1, bool muted = false);
  // Stops the source's sounds and forgets it.
  void releaseSource(AudioSourceId source);

  // Plays a clip once over whatever the source plays; volumeScale multiplies
  // the source volume. False (logged once per name) for an unknown clip.
  bool playOneShot(AudioSourceId source, const std::string& clip, float volumeScale = 1);
  // Makes the clip the source's main clip and starts it from the beginning.
  bool play(AudioSourceId source, const std::string& clip, bool loop);
  // Stops the main clip and the one-shots of the source.
  void stop(AudioSourceId source);
  // The main clip or a one-shot is still sounding (muted sounds count).
  bool isPlaying(AudioSourceId source) const;
  std::string currentClip(AudioSourceId source) const;

  // Volume 0..1; setting it ends a fade in progress.
  void setVolume(AudioSourceId source, float volume);
  float volume(AudioSourceId source) const;
  void setMuted(AudioSourceId source, bool muted);
  bool muted(AudioSourceId source) const;
  // Moves the volume to `target` over `seconds` of real time; with
  // stopAtEnd the source stops when it gets there (a fade-out).
  void fadeTo(AudioSourceId source, float target, float seconds, bool stopAtEnd = false);
  bool fading(AudioSourceId source) const;

  void setMasterVolume(float volume);
  float masterVolume() const { return master_; }
  // Going to the background pauses every sound; coming back resumes them.
  void setPaused(bool paused);
  bool paused() const { return paused_; }

  // Advances fades and notices sounds that have ended. The engine calls it
  // once a frame with the real frame time.
  void update(float realSeconds);

 protected:
  using VoiceId = std::uint64_t;  // one sounding clip; 0 is none
  virtual VoiceId startVoice(const std::string& clip, bool loop, float gain) = 0;
  virtual void setVoiceGain(VoiceId voice, float gain) = 0;
  virtual void stopVoice(VoiceId voice) = 0;
  virtual bool voiceActive(VoiceId voice) const = 0;
  virtual void pauseVoices(bool paused) = 0;
  // The backend's clock, for backends that keep time themselves.
  virtual void advance(float /*realSeconds*/) {}
  virtual void record(const AudioEvent& /*event*/) {}
  virtual void clipsChanged() {}
  virtual void prepareClip(const std::string& /*clip*/) {}

 private:
  struct Voice {
    VoiceId id = 0;
    float scale = 1;
    bool main = false;
  };
  struct Fade {
    bool active = false;
    float from = 0, to = 0, duration = 0, elapsed = 0;
    bool stopAtEnd = false;
  };
  struct Source {
    float volume = 1;
    bool muted = false;
    std::string clip;
    std::vector<Voice> voices;
    Fade fade;
  };
  Source* find(AudioSourceId id);
  const Source* find(AudioSourceId id) const;
  float gainOf(const Source& s, float scale) const;
  void applyGains(Source& s);
  void stopVoices(Source& s, bool mainOnly);
  bool knownClip(const std::string& clip);

  std::unique_ptr<ClipLibrary> clips_;
  std::map<AudioSourceId, Source> sources_;
  std::vector<std::string> reportedMissing_;
  AudioSourceId nextSource_ = 1;
  float master_ = 1;
  bool paused_ = false;
};

std::unique_ptr<AudioSystem> makeNullAudio();
// SDL2_mixer playback on the default audio device; the null backend (with a
// log line) when no device can be opened.
std::unique_ptr<AudioSystem> makeSdlAudio();

}  // namespace tarvolo
