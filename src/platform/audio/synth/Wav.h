#pragma once
// Mono 16-bit PCM as a WAV file image (for the mixer and for tools).
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/synth/SynthParams.h"

namespace tarvolo::synth {

std::vector<std::uint8_t> encodeWav(const Pcm& pcm);
bool writeWav(const std::string& path, const Pcm& pcm);

}  // namespace tarvolo::synth
