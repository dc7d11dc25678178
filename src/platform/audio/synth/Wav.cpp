/*
 * Builds a complete WAV image in memory, a 44-byte header and then the samples, and writes it to
 * disk in one call. The helpers append low byte first whatever the machine's own byte order, so
 * the order of the calls is the layout of the file.
 */
#include "platform/audio/synth/Wav.h"

#include <fstream>

namespace tarvolo::synth {

namespace {
void put16(std::vector<std::uint8_t>& out, std::uint16_t v) {
  out.push_back(static_cast<std::uint8_t>(v & 0xFF));
  out.push_back(static_cast<std::uint8_t>(v >> 8));
}
void put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void putTag(std::vector<std::uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(tag[i]));
}
}  // namespace

std::vector<std::uint8_t> encodeWav(const Pcm& pcm) {
  std::vector<std::uint8_t> out;
  const auto dataBytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
  out.reserve(44 + dataBytes);
  putTag(out, "RIFF");
  // Counts everything after this field, so the 8 bytes of tag and size are left out: three samples
  // make 6 data bytes and a value of 42.
  put32(out, 36 + dataBytes);
  putTag(out, "WAVE");
  putTag(out, "fmt ");
  put32(out, 16);
  put16(out, 1);  // PCM
  put16(out, 1);  // mono
  put32(out, static_cast<std::uint32_t>(pcm.sampleRate));
  // Bytes per second: 44100 Hz at two bytes a sample gives 88200.
  put32(out, static_cast<std::uint32_t>(pcm.sampleRate * 2));
  put16(out, 2);
  put16(out, 16);
  putTag(out, "data");
  put32(out, dataBytes);
  for (std::int16_t s : pcm.samples) put16(out, static_cast<std::uint16_t>(s));
  return out;
}

bool writeWav(const std::string& path, const Pcm& pcm) {
  std::ofstream file(path, std::ios::binary);
  if (!file) return false;
  auto image = encodeWav(pcm);
  file.write(reinterpret_cast<const char*>(image.data()), static_cast<std::streamsize>(image.size()));
  return static_cast<bool>(file);
}

}  // namespace tarvolo::synth
