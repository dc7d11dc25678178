/*
 * Simulates playback with a countdown per voice: startVoice() takes the clip's length, advance()
 * runs it down, and the recorded events answer the queries.
 */
#include "platform/audio/NullAudio.h"

#include <iterator>

namespace tarvolo {

std::unique_ptr<AudioSystem> makeNullAudio() { return std::make_unique<NullAudio>(); }

AudioSystem::VoiceId NullAudio::startVoice(const std::string& clip, bool loop, float) {
  VoiceId id = nextVoice_++;
  voices_[id] = {clips().seconds(clip), loop};
  return id;
}

void NullAudio::advance(float realSeconds) {
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (!it->second.loop) it->second.remaining -= realSeconds;
    // With 0.5 s left, steps of 0.2 s leave 0.3, 0.1 and then -0.1, so the third erases the voice.
    if (!it->second.loop && it->second.remaining <= 0) it = voices_.erase(it);
    else ++it;
  }
}

std::vector<std::string> NullAudio::playedClips(bool audibleOnly) const {
  std::vector<std::string> out;
  for (const auto& e : events_) {
    bool started = e.kind == AudioEvent::Kind::Play || e.kind == AudioEvent::Kind::PlayOneShot;
    if (started && (e.audible || !audibleOnly)) out.push_back(e.clip);
  }
  return out;
}

size_t NullAudio::countPlays(const std::string& clip, bool audibleOnly) const {
  size_t n = 0;
  for (const auto& c : playedClips(audibleOnly)) n += c == clip;
  return n;
}

const AudioEvent* NullAudio::last(AudioEvent::Kind kind) const {
  for (auto it = events_.rbegin(); it != events_.rend(); ++it) {
    // The pointer leads into events_ and holds only until the next event is recorded or the list
    // is cleared.
    if (it->kind == kind) return &*it;
  }
  return nullptr;
}

}  // namespace tarvolo
