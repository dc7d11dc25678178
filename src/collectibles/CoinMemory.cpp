/*
 * Packs 32-bit integers behind a marker byte and lets base64 make the text, then undoes the two
 * steps in reverse order. decode fills the entries after its checks have passed, so a failed
 * result carries a reason and no partial list.
 */
#include "collectibles/CoinMemory.h"

#include <fmt/format.h>

#include "collectibles/Base64.h"

namespace tarvolo::coinmemory {

std::string encode(std::span<const std::int32_t> entries) {
  std::vector<std::uint8_t> bytes;
  bytes.reserve(1 + entries.size() * 4);
  bytes.push_back(kIntArrayMarker);
  for (std::int32_t entry : entries) {
    const auto u = static_cast<std::uint32_t>(entry);
    // Shifting puts the low byte first whatever the machine's own byte order: 258 is stored as 2,
    // 1, 0, 0.
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<std::uint8_t>(u >> shift));
  }
  return base64::encode(bytes);
}

Decoded decode(std::string_view text) {
  Decoded result;
  if (text.empty()) return result;
  std::vector<std::uint8_t> bytes;
  if (!base64::decode(text, bytes, result.error)) {
    result.error = "not Base64 text: " + result.error;
    return result;
  }
  // The loop below reads four bytes at a time and relies on this check. 21 bytes pass, since 20 %
  // 4 is 0; 20 bytes fail. A lone marker passes as an empty list.
  if (bytes.empty() || (bytes.size() - 1) % 4 != 0) {
    result.error = fmt::format("{} bytes is not a type marker followed by whole 4-byte entries", bytes.size());
    return result;
  }
  if (bytes[0] != kIntArrayMarker) {
    result.error = fmt::format("type marker {} where {} (an integer array) was expected", bytes[0], kIntArrayMarker);
    return result;
  }
  result.entries.reserve((bytes.size() - 1) / 4);
  for (size_t i = 1; i < bytes.size(); i += 4) {
    const std::uint32_t u = std::uint32_t{bytes[i]} | (std::uint32_t{bytes[i + 1]} << 8) | (std::uint32_t{bytes[i + 2]} << 16) |
                            (std::uint32_t{bytes[i + 3]} << 24);
    result.entries.push_back(static_cast<std::int32_t>(u));
  }
  return result;
}

}  // namespace tarvolo::coinmemory
