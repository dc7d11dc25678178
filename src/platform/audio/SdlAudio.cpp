// SDL2_mixer backend: every sounding clip is one mixer channel; clips are
// turned into mixer chunks (converted to the device's format) the first time
// they play and kept.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/synth/Wav.h"

namespace tarvolo {

namespace {

constexpr int kChannels = 32;
constexpr int kChunkSize = 1024;  // samples per mix: about 23 ms at 44.1 kHz

class SdlAudio final : public AudioSystem {
 public:
  SdlAudio() : channelVoice_(kChannels, 0) { Mix_AllocateChannels(kChannels); }

  ~SdlAudio() override {
    // Playback stops before the chunks are freed, because the mixer reads their samples while a
    // channel plays.
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) {
      if (chunk) Mix_FreeChunk(chunk);
    }
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

 protected:
  VoiceId startVoice(const std::string& clip, bool loop, float gain) override {
    Mix_Chunk* chunk = chunkFor(clip);
    if (!chunk) return 0;
    int channel = -1;
    // Takes the lowest free channel; when all 32 are playing, the new sound is dropped and no
    // running one is cut off.
    for (int c = 0; c < kChannels && channel < 0; ++c) {
      if (!Mix_Playing(c)) channel = c;
    }
    if (channel < 0) {
      log::debug("Every audio channel is busy; '{}' is not played", clip);
      return 0;
    }
    // A channel keeps the volume of its last sound, so the gain is set before the new one starts.
    Mix_Volume(channel, toMixerVolume(gain));
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
      log::warn("Sound '{}' could not start: {}", clip, Mix_GetError());
      return 0;
    }
    // The low 8 bits hold the channel, the rest a running number: number 5 on channel 3 gives 5 *
    // 256 + 3 = 1283. Numbers start at 1, which keeps ids apart from 0, the result for a sound
    // that did not start.
    VoiceId id = (nextGeneration_++ << 8) | static_cast<VoiceId>(channel);
    channelVoice_[static_cast<size_t>(channel)] = id;
    return id;
  }

  void setVoiceGain(VoiceId voice, float gain) override {
    if (int c = channelOf(voice); c >= 0) Mix_Volume(c, toMixerVolume(gain));
  }

  void stopVoice(VoiceId voice) override {
    if (int c = channelOf(voice); c >= 0) {
      Mix_HaltChannel(c);
      channelVoice_[static_cast<size_t>(c)] = 0;
    }
  }

  bool voiceActive(VoiceId voice) const override {
    int c = channelOf(voice);
    // A sound that ends by itself leaves its id in channelVoice_, so the mixer has to be asked as
    // well.
    return c >= 0 && Mix_Playing(c);
  }

  void pauseVoices(bool paused) override {
    if (paused) Mix_Pause(-1);
    else Mix_Resume(-1);
  }

  void prepareClip(const std::string& clip) override { chunkFor(clip); }

  void clipsChanged() override {
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) {
      if (chunk) Mix_FreeChunk(chunk);
    }
    chunks_.clear();
    // nextGeneration_ keeps counting, so ids handed out earlier match no channel even after new
    // sounds start.
    std::fill(channelVoice_.begin(), channelVoice_.end(), 0);
  }

 private:
  static int toMixerVolume(float gain) { return static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

  int channelOf(VoiceId voice) const {
    if (!voice) return -1;
    int c = static_cast<int>(voice & 0xFF);
    // Once a channel has gone to another sound, the old id no longer matches, so a late stop or
    // gain change does not touch the newer sound.
    return c < kChannels && channelVoice_[static_cast<size_t>(c)] == voice ? c : -1;
  }

  Mix_Chunk* chunkFor(const std::string& clip) {
    if (auto it = chunks_.find(clip); it != chunks_.end()) return it->second;
    Mix_Chunk* chunk = nullptr;
    if (auto pcm = clips().pcm(clip); pcm && !pcm->samples.empty()) {
      std::vector<std::uint8_t> image = synth::encodeWav(*pcm);
      // The chunk gets its own samples, so image may go at the end of the block; the 1 makes the
      // mixer close the SDL_RWops.
      chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(image.data(), static_cast<int>(image.size())), 1);
      if (!chunk) log::warn("Sound '{}' could not be prepared for the mixer: {}", clip, Mix_GetError());
    }
    // A null is kept too, so a clip that cannot be prepared is tried and reported once.
    chunks_[clip] = chunk;
    return chunk;
  }

  std::vector<VoiceId> channelVoice_;
  std::map<std::string, Mix_Chunk*> chunks_;
  VoiceId nextGeneration_ = 1;
};

}  // namespace

std::unique_ptr<AudioSystem> makeSdlAudio() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    log::warn("No audio ({}); the game runs silent", SDL_GetError());
    return makeNullAudio();
  }
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, kChunkSize) != 0) {
    log::warn("No audio device could be opened ({}); the game runs silent", Mix_GetError());
    // Undoes the SDL_InitSubSystem() above, since no SdlAudio exists whose destructor would do it.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return makeNullAudio();
  }
  return std::make_unique<SdlAudio>();
}

}  // namespace tarvolo
