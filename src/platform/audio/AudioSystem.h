#pragma once
// Audio playback of one engine. The null backend plays nothing and records
// what was asked, so tests can assert on sounds.
#include <memory>

namespace tarvolo {

class AudioSystem {
 public:
  virtual ~AudioSystem() = default;
  // Going to the background pauses every source; coming back resumes them.
  virtual void setPaused(bool paused) = 0;
};

std::unique_ptr<AudioSystem> makeNullAudio();

}  // namespace tarvolo
