/*
 * Converts bytes to Base64 text and back, with one alphabet string serving both directions: encode
 * indexes it, and decode reads a reverse table built from it at compile time. decode checks the
 * length and the characters of the whole text before it writes a byte, so its regrouping loop can
 * look values up without testing for -1. The check on leftover bits has to wait until the last
 * group has been put together.
 */
#include "collectibles/Base64.h"

#include <array>

#include <fmt/format.h>

namespace tarvolo::base64 {

namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Value of each character, -1 for characters outside the alphabet.
constexpr std::array<std::int8_t, 256> makeValues() {
  std::array<std::int8_t, 256> values{};
  values.fill(-1);
  for (int i = 0; i < 64; ++i) values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<std::int8_t>(i);
  return values;
}
constexpr std::array<std::int8_t, 256> kValues = makeValues();

// Names a character for an error message. Spaces, control characters and bytes from 0x7f up are
// given in hex, since they would be invisible or garbled between quotes: a space becomes "byte
// 0x20".
std::string describe(char c) {
  const auto u = static_cast<unsigned char>(c);
  if (u >= 0x21 && u < 0x7f) return fmt::format("'{}'", c);
  return fmt::format("byte 0x{:02x}", u);
}

}  // namespace

std::string encode(std::span<const std::uint8_t> bytes) {
  std::string out;
  out.reserve((bytes.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    // Three bytes become one 24-bit number, cut into four 6-bit indexes from the top. Bytes 77,
    // 97, 110 make 0x4D616E, which gives 19, 22, 5, 46 and so "TWFu".
    const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8) | bytes[i + 2];
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += kAlphabet[n & 63];
  }
  const size_t rest = bytes.size() - i;
  if (rest == 1) {
    // One byte fills the first character and the top two bits of the second. The shift leaves that
    // character's lower four bits zero, which decode insists on.
    const std::uint32_t n = std::uint32_t{bytes[i]} << 16;
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += "==";
  } else if (rest == 2) {
    const std::uint32_t n = (std::uint32_t{bytes[i]} << 16) | (std::uint32_t{bytes[i + 1]} << 8);
    out += kAlphabet[(n >> 18) & 63];
    out += kAlphabet[(n >> 12) & 63];
    out += kAlphabet[(n >> 6) & 63];
    out += '=';
  }
  return out;
}

bool decode(std::string_view text, std::vector<std::uint8_t>& out, std::string& error) {
  out.clear();
  if (text.size() % 4 != 0) {
    error = fmt::format("{} characters is not a multiple of 4", text.size());
    return false;
  }
  size_t padding = 0;
  // At most two '=' count as padding. A third one stays in the body and is refused below, as '='
  // is not in the alphabet.
  if (!text.empty() && text.back() == '=') padding = text.size() >= 2 && text[text.size() - 2] == '=' ? 2 : 1;
  const size_t body = text.size() - padding;
  for (size_t i = 0; i < body; ++i) {
    if (kValues[static_cast<unsigned char>(text[i])] < 0) {
      error = fmt::format("{} at position {} is not a Base64 character", describe(text[i]), i);
      return false;
    }
  }
  out.reserve(text.size() / 4 * 3);
  for (size_t i = 0; i < text.size(); i += 4) {
    const bool last = i + 4 == text.size();
    const size_t have = last ? 4 - padding : 4;  // characters carrying data in this group
    std::uint32_t n = 0;
    // Padding places add zero bits, so the first byte ends up on top of the 24 bits in a short
    // group too. "TQ==" gives 0x4D0000, the single byte 0x4D; "TR==" gives 0x4D1000 and is refused
    // for its leftover bit.
    for (size_t k = 0; k < 4; ++k) n = (n << 6) | (k < have ? static_cast<std::uint32_t>(kValues[static_cast<unsigned char>(text[i + k])]) : 0);
    out.push_back(static_cast<std::uint8_t>(n >> 16));
    if (have >= 3) out.push_back(static_cast<std::uint8_t>(n >> 8));
    if (have == 4) out.push_back(static_cast<std::uint8_t>(n));
    // Bits below the last whole byte must be zero, or two texts would stand for the same bytes.
    if ((have == 2 && (n & 0xFFFF) != 0) || (have == 3 && (n & 0xFF) != 0)) {
      out.clear();
      error = "the last character has bits set beyond the data";
      return false;
    }
  }
  return true;
}

}  // namespace tarvolo::base64
