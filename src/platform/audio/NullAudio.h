#pragma once
// The audio backend of tests and headless runs: plays nothing, keeps time
// like a real one (a one-shot sounds for its clip's length, a loop until
// stopped) and records every call with its clip name.
#include <map>
#include <string>
#include <vector>

#include "platform/audio/AudioSystem.h"

namespace tarvolo {

class NullAudio final : public AudioSystem {
 public:
  // The null backend behind an engine's audio, or null for another backend.
  static NullAudio* of(AudioSystem& audio) { return dynamic_cast<NullAudio*>(&audio); }

  const std::vector<AudioEvent>& events() const { return events_; }
  void clearEvents() { events_.clear(); }
  // Clip names of the one-shots and main clips started, in order; by
  // default only those that could be heard (not muted, volume above 0).
  std::vector<std::string> playedClips(bool audibleOnly = true) const;
  size_t countPlays(const std::string& clip, bool audibleOnly = true) const;
  // The last recorded event of a kind, or null.
  const AudioEvent* last(AudioEvent::Kind kind) const;

 protected:
  VoiceId startVoice(const std::string& clip, bool loop, float gain) override;
  void setVoiceGain(VoiceId, float) override {}
  void stopVoice(VoiceId voice) override { voices_.erase(voice); }
  bool voiceActive(VoiceId voice) const override { return voices_.count(voice) > 0; }
  void pauseVoices(bool) override {}
  void advance(float realSeconds) override;
  void record(const AudioEvent& event) override { events_.push_back(event); }

 private:
  struct SimVoice {
    double remaining = 0;
    bool loop = false;
  };
  std::map<VoiceId, SimVoice> voices_;
  std::vector<AudioEvent> events_;
  VoiceId nextVoice_ = 1;
};

}  // namespace tarvolo
