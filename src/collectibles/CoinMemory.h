#pragma once
// The stored form of a level's coin memory: Base64 text of a type marker byte
// (1: an array of 32-bit integers) followed by each entry as 4 bytes,
// little-endian, two's complement. Five entries make 21 bytes, 28 characters.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace tarvolo::coinmemory {

inline constexpr std::uint8_t kIntArrayMarker = 1;

std::string encode(std::span<const std::int32_t> entries);

struct Decoded {
  std::vector<std::int32_t> entries;
  std::string error;  // empty when the text decoded
  bool ok() const { return error.empty(); }
};

// An empty text is no memory at all: no entries and no error. Text that is
// not canonical Base64, a byte count that is not 1 + 4n, or a first byte
// other than the marker gives no entries and says why.
Decoded decode(std::string_view text);

}  // namespace tarvolo::coinmemory
