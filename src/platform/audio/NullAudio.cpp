#include "platform/audio/AudioSystem.h"

namespace tarvolo {

namespace {
class NullAudio final : public AudioSystem {
 public:
  void setPaused(bool) override {}
};
}  // namespace

std::unique_ptr<AudioSystem> makeNullAudio() { return std::make_unique<NullAudio>(); }

}  // namespace tarvolo
